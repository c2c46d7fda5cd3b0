/*
 * Checks that the used and free markers of a log agree with its next free row, and shows the
 * operator the outcome. CheckLog leaves early for a log without rows; otherwise FindMarkerFault
 * decides whether a fault is reported alone, or the first two rows are shown and followed by a
 * verdict on size and room. The result tells only whether the log has rows, so a log with a fault
 * gives true as well.
 */
#include "contest/upkeep/log_check.h"

#include "contest/console.h"
#include "contest/data_files.h"

namespace vesk::contest {
namespace {

constexpr int FewestFreeRows = 5;

void ShowRow(Screen& screen, std::string_view heading, const LogRow& row, const Lines& legend) {
    screen.PrintLine(heading);
    screen.PrintLine("1...:....10...:....20...:....30...:....40...:....50...:....60...:....70...:.....");
    screen.PrintLine(row.Text(), colour::Warning);
    screen.PrintLines(legend);
}

void ShowFirstRows(Screen& screen, const LogFile& log, std::string_view name) {
    const LogRow header = log.Header();
    screen.PrintLine(Concat(" Last QSO  = ", Printed(log.NextFreeRow() - 1),
                            "       free space =", Printed(log.RecordCount() - log.NextFreeRow()),
                            "         Test-Nr = ", header[header_row::ContestChar]),
                     colour::Bright);
    screen.PrintLine(" Name = " + header[header_row::Title], colour::Bright);
    ShowRow(screen, Concat("==================FIRST LINE OF ", name, " ======================================"), header,
            {"nnnnnn  bb    <--call-->xxxyyyyzzztttt      <--Contest/QSO name--->ooooo     *CR", "",
             "nn= last QSO-2     b= contest nr    xx= age or zone   yy= next QTC group",
             "zz= next QTC nr   tt= time of update    ooooo = name (only OH-CONTEST(s)", ""});
    ShowRow(screen,
            "=================LINE 2 TO THE END============================================", log.Row(FirstQsoRow),
            {"ddmmyyTimeTime---Call---RST++++<-rec->BMQpp<-received msg.-->Zzz ssssCcccnnnn*CR", "",
             "B= Bamd,   M= Mode,   Q= QSL,   p= Point,  += extencion of Call",
             "z= Zone,   n= QSO Nr  c= New Country       s= State/province/call area ",
             "received message,   Name / QTH (36 characters) in normal QSO", ""});
}

void ShowVerdict(Pc& pc, const LogFile& log, std::string_view name) {
    // Size is judged first, so a short log gets this message even when it is nearly full too.
    if (log.RecordCount() < LoggerDemands.fewest_records) {
        WarnUntilEnter(pc, Concat(" ERROR !!!  SIZE OF FILE ", name, " < 500    SELECT ADD FUNCTION"));
    } else if (log.RecordCount() - FewestFreeRows < log.NextFreeRow()) {
        // With 600 records a next free row of 595 still passes, as 600 - 5 is not below it; 596
        // brings this message.
        WarnUntilEnter(pc, " ERROR !!!  SELECT ADD FUNCTION");
    } else {
        pc.screen.PrintLines({"", Concat("Done thanks. No error found in file: ", name, "      !!!!! [Enter key!!]")});
        pc.keyboard.WaitForKey();
    }
}

}  // namespace

std::optional<MarkerFault> FindMarkerFault(const LogFile& log) {
    for (int row = HeaderRowNumber; row <= log.RecordCount(); ++row) {
        // With a next free row of 4, the rows from the header to 3 must have UsedMarker, and those
        // from 4 to the last record FreeMarker.
        const char expected = row < log.NextFreeRow() ? UsedMarker : FreeMarker;
        if (log.Row(row).At(qso_row::Marker) != expected) return MarkerFault{row, expected};
    }
    return std::nullopt;
}

bool CheckLog(Pc& pc, std::string_view name) {
    const LogFile log = OpenUtilityLog(pc.drives, name);
    ClearScreen(pc);
    pc.screen.PrintLine(Concat("---------------File #1 ", name, " verify--------------"), colour::Bright);
    pc.screen.PrintLine("----- WAIT -----", colour::Bright);
    pc.screen.MoveTo(2, 1);
    // RunLogUtility offers a new log on false, so a file that exists but holds no row is treated
    // like a missing one.
    if (log.RecordCount() == 0) {
        pc.screen.Beep();
        return false;
    }
    if (const std::optional<MarkerFault> fault = FindMarkerFault(log)) {
        WarnUntilEnter(
            pc, Concat("ERROR IN QSO Nr ", Printed(fault->row), "   COLUMN 78   ", fault->expected, " EXCEPTED"));
    } else {
        ShowFirstRows(pc.screen, log, name);
        ShowVerdict(pc, log, name);
    }
    return true;
}

}  // namespace vesk::contest

/*
 * Leads the operator through turns of check, menu and action on one log. In RunLogUtility a log
 * with rows goes on to the menu, and one without rows to OfferEverydayLog, which either writes a
 * new log for the next turn to check or ends the loop. The actions get the log's name and open the
 * file themselves, so the name is all that one turn hands to the next.
 */
#include "contest/upkeep/log_utility.h"

#include "contest/console.h"
#include "contest/data_files.h"
#include "contest/upkeep/log_check.h"
#include "contest/upkeep/log_editor.h"
#include "contest/upkeep/log_merge.h"
#include "logger/records/station_config.h"

namespace vesk::contest {
namespace {

constexpr int MenuRow = 12;
constexpr int AddPromptRow = 16;

constexpr int MostRecordsToExtend = 9'990;

/// Nothing, after a message, when the log would grow too long.
std::optional<int> AskRowsToAdd(Pc& pc, const LogFile& log, std::string_view name) {
    ClearScreen(pc);
    pc.screen.MoveTo(AddPromptRow, 1);
    const bool limited = name == LogFileName;
    if (limited && log.RecordCount() > MostRecordsToExtend) {
        Warn(pc, " WARNING!!!  SIZE OF FILE-1 > 9990 LINES", Blinking(colour::Bright));
        PromptOneKey(pc);
        return std::nullopt;
    }
    // The next free row counts too: 600 records with 595 as next free row leave 600 - 595 + 1 = 6.
    const int free_rows = log.RecordCount() == 0 ? 0 : log.RecordCount() - log.NextFreeRow() + 1;
    // The number passed is what the free rows lack of fewest_records; it is zero or negative in a
    // log with plenty of room.
    const int rows = AskFreeRowCount(pc, LoggerDemands.fewest_records - free_rows);
    // Only the log named LogFileName has an upper limit; for other names the answer is returned as
    // it is.
    if (!limited || log.RecordCount() + rows <= MostLogRecords) return rows;
    WarnUntilEnter(pc, "ERROR!!!! TOO MANY LINES TO INSERT");
    return std::nullopt;
}

void AddFreeRows(Pc& pc, std::string_view name) {
    LogFile log = OpenUtilityLog(pc.drives, name);
    // A refusal counts as 0 rows, so nothing is appended. The number is asked once, before the
    // first turn of the loop.
    for (int rows = AskRowsToAdd(pc, log, name).value_or(0); rows > 0; --rows)
        log.Put(log.RecordCount() + 1, FreeRow());
    log.SaveWhole();
}

/// Nothing when the operator leaves, or when the station has no call yet.
std::optional<LogRow> AskEverydayHeader(Pc& pc) {
    pc.screen.PrintLine();
    Warn(pc, "Writing log file for normal QSO  (5* in column 9 - 10)");
    pc.screen.SetColour(colour::Bright);
    pc.screen.PrintLines({"", "----MENU-----", "0...DIGITAL", "1...CW", "2...SSB", "Q...EXIT", ""});
    const char mode_char = PromptOneKey(pc);
    // A key is accepted only if the mode it is turned into has that very character, so Q and keys
    // outside the menu leave here.
    if (static_cast<char>(ContestModeOf(mode_char)) != mode_char) return std::nullopt;

    const std::optional<std::string> own_call = OwnCallIn(ReadConfigurationLine(pc.drives).value_or(""));
    if (!own_call) {
        Warn(pc, "VESKTNC0.HAM missing,  run VESKSUB TNC");
        return std::nullopt;
    }
    // Columns matter here: the first literal is nine characters long, which puts the 5 in column
    // 9, the mode in column 10 and, after four spaces, the call in column 15. The call is padded
    // to its full width to keep the text behind it in place.
    return LogRow{Concat(" 2      5", mode_char, "    ", LeftJustified(*own_call, header_row::OwnCall.Width()),
                         " 15 1   1 2021        Log file for normal QSO        *")};
}

/// How a log that holds no row stands, to be asked before the check leaves a missing one behind empty.
std::string AbsentLogText(const Drives& drives, std::string_view name) {
    if (!drives.Exists(name)) return Concat("File  ", name, "  missing");
    return Concat("File  ", name, drives.TestLength(name) == 0 ? "  is empty" : "  holds no whole row");
}

/// In place of a log that holds no row. False when none is written.
bool OfferEverydayLog(Pc& pc, std::string_view name, std::string_view absent) {
    pc.screen.SetColour(colour::Bright);
    pc.screen.MoveTo(21, 1);
    pc.screen.PrintLines({std::string{absent}, Concat("Write a new log for normal QSO (", name, ')'),
                          "Note!!  use  'VESKUTIL INSTALL'  for Contest or pileup-QSO"});
    if (!PromptContinueOrExit(pc)) {
        pc.screen.PrintLine("---Program END---");
        return false;
    }
    const std::optional<int> rows = AskRowsToAdd(pc, LogFile{pc.drives, name}, name);
    const std::optional<LogRow> header = AskEverydayHeader(pc);
    // Both questions come before WriteNewLog, so giving up at either one writes no new log, and
    // false then ends the program's loop.
    if (!rows || !header) {
        Ask(pc, "---Program END---");
        return false;
    }
    WriteNewLog(pc.drives, name, *header, *rows);
    return true;
}

/// One of the keys that the menu offers.
char AskAction(Pc& pc, std::string_view name) {
    for (;;) {
        pc.screen.SetColour(colour::Bright);
        pc.screen.ClearRows(MenuRow, LastTextRow);
        pc.screen.MoveTo(MenuRow, 1);
        pc.screen.PrintLines({"-- UTILITY PROGRAM FOR LOGI.ASC --", "A...Add line(S)", "M...Merge two log files",
                              Concat("E...Edit file  ", name), "F...Edit file  LOGI.111", "C...Check the log file",
                              "Q...Exit", "----------------------------------"});
        const char key = PromptMenuKey(pc);
        if (key == ascii::Enter) return 'Q';
        pc.screen.PrintLine(Chr(key));
        if (Contains("AMEFCQ", key)) return key;
    }
}

}  // namespace

std::string SelectLogFile(Pc& pc) {
    pc.screen.MoveTo(3, 1);
    pc.screen.PrintLines({"Utility program for  LOGI.ASC", ""});
    return Upper(AskOr(pc, "Select file #1   (Enter  only =  LOGI.ASC)  ????", LogFileName));
}

void RunLogUtility(Pc& pc, std::string name) {
    // Every turn begins with a check of the file as the last one has left it.
    for (bool goes_on = true; goes_on;) {
        const std::string absent = AbsentLogText(pc.drives, name);
        if (!CheckLog(pc, name)) {
            goes_on = OfferEverydayLog(pc, name, absent);
            continue;
        }
        switch (AskAction(pc, name)) {
            case 'A': AddFreeRows(pc, name); break;
            case 'M': MergeLogs(pc, name); break;
            // The new name stays for the following turns, so later checks, additions and merges
            // work on LOGI.111 as well.
            case 'F': name = "LOGI.111"; [[fallthrough]];
            case 'E': EditLogFile(pc, name); break;
            case 'Q': goes_on = false; break;
            // Reached by C, which needs no action of its own: the next turn begins with the check.
            default: break;
        }
    }
    ClearScreen(pc);
}

}  // namespace vesk::contest

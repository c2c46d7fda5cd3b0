/*
 * Turns log records into screen lines, and edited screen lines back into records. Both directions
 * use the same table of field pairs, so a field that ListedRow prints returns to its own place in
 * EditedRow. An OpenedLog carries the contest along with the file, because the contest decides the
 * headings and what the points column means.
 */
#include "tools/log_view.h"

#include <algorithm>

#include "logger/records/suite_error.h"
#include "tools/console.h"

namespace vesk::tools {
namespace {

using ScreenLine = Record<ScreenColumns>;

struct Column {
    Field in_log;
    Field on_screen;
};

// Has a name of its own because ListedRow clears it again when the call does not fill the call
// field.
constexpr Column CallOverflowColumn{qso_row::CallOverflow, {23, 26}};
constexpr Column Columns[] = {
    {qso_row::Date, {1, 6}},
    {qso_row::StartTime, {8, 11}},
    {qso_row::Call, {13, 22}},
    CallOverflowColumn,
    {qso_row::RstSent, {28, 30}},
    {qso_row::RstReceived, {32, 34}},
    {qso_row::ReceivedNumber, {35, 38}},
    {qso_row::Exchange, listed_row::Exchange},
    {qso_row::BandDigit, {74, 74}},
    {qso_row::ModeDigit, {75, 75}},
};

constexpr Field PointsOrQslFlag{71, 72};

// In a contest these screen columns show the points, otherwise the QSL flag. Printing and saving
// both ask here, so an edit lands in the field that was shown.
constexpr Column PointsColumn(Contest contest) {
    return {IsContest(contest) ? qso_row::Points : qso_row::QslFlag, PointsOrQslFlag};
}

std::string_view ExchangeLabel(Contest contest) {
    switch (contest) {
        case Contest::CqRjWw:
        case Contest::Scc:
        case Contest::ArrlRoundup: return "Nr. sta. note";
        case Contest::BartgSpring: return "Nr..time note";
        case Contest::EaRtty:
        case Contest::SpDx: return "Zo--prov note";
        case Contest::Anarts: return "Zo--time note";
        case Contest::Volta: return "Zo------ note";
        default: return "Nr..---- note";
    }
}

ScreenLine ListedRow(const LogRow& row, int number, Contest contest) {
    constexpr int NumberPlaces = 4;
    ScreenLine line{"      │    │              │   │       │                              │  │  │"_cp};
    for (const Column& column : Columns) line.Set(column.on_screen, row[column.in_log]);
    line.Set(PointsOrQslFlag, row[PointsColumn(contest).in_log]);
    if (!FillsCallField(row)) line.Clear(CallOverflowColumn.on_screen);
    const std::string qso_number = InPlaces(number - 1, NumberPlaces);
    // Row 101 shows as QSO 100. Four places take columns 77 to 80 of an 80-column line.
    line.Set({ScreenColumns - Length(qso_number) + 1, ScreenColumns}, qso_number);
    return line;
}

/// A log that is not there is not left behind empty. Error 1002 tells of a missing LOGI.ASC by its name.
LogFile OpenExisting(const Drives& drives, std::string_view name) {
    RefuseMistypedName(drives, name, LogFileName);
    // A folder of that name passes this test and is left to OpenLog.
    if (!drives.Exists(name) && !drives.IsFolder(name)) throw SuiteError{ErrorNumber::LogDamaged};
    return OpenLog(drives, name, ToolDemands);
}

}  // namespace

OpenedLog::OpenedLog(const Drives& drives, std::string_view file_name)
    : name(file_name), file(OpenExisting(drives, file_name)), contest(file.HeaderContest().value()) {}

// The row comes in with its old contents, and fields without a screen column, such as the end
// time, keep them. The QSO number is not read back.
LogRow EditedRow(LogRow row, std::string_view screen_line, Contest contest) {
    for (const Column& column : Columns) row.Set(column.in_log, column.on_screen.In(screen_line));
    row.Set(PointsColumn(contest).in_log, PointsOrQslFlag.In(screen_line));
    return row;
}

void PrintLogHeaderLines(Screen& screen, Contest contest) {
    ScreenLine titles{"DDMMYY│HHMM│ CALL         │RST│RST/Nr │<-name-/-qth------z---s---Cnnn│Po│FM│ Nr "_cp};
    if (IsContest(contest)) {
        const std::string_view label = ExchangeLabel(contest);
        // The label covers only its own length, and the rest of the everyday heading stays behind
        // it.
        titles.Set({listed_row::Exchange.first, listed_row::Exchange.first + Length(label) - 1}, label);
    } else {
        titles.Set(PointsOrQslFlag, "QS");
    }
    screen.PrintLine("──────┬────┬──────────────┬───┬───────┬──────────────────────────────┬──┬──┬────"_cp);
    screen.PrintLine(titles.Text());
}

void PrintLogRow(Screen& screen, const OpenedLog& log, int number) {
    screen.PrintLine(ListedRow(log.file.Row(number), number, log.contest).Text());
}

void PrintBrowserHeader(Screen& screen, Contest contest) {
    screen.SetColour(colour::Bright);
    screen.Clear();
    PrintLogHeaderLines(screen, contest);
    screen.SetColour(colour::Normal);
}

void StartListing(Screen& screen, const OpenedLog& log) {
    PrintBrowserHeader(screen, log.contest);
    // A listing that reaches row 22 prints over this line.
    screen.PrintAt(22, 1, " VESKSUB SEEK   File= " + log.name + " ");
    screen.MoveTo(FirstListRow, 1);
}

int ShowLastRows(Screen& screen, const OpenedLog& log, int start, int count) {
    // Start 95 with count 20 and next free row 100 becomes 80, and rows 80 to 100 are printed, one
    // more than count. In a log shorter than a page the lower bound wins, and the listing runs
    // past the next free row.
    const int first = std::max(std::min(start, log.file.NextFreeRow() - count), FirstQsoRow);
    StartListing(screen, log);
    for (int number = first; number <= first + count; ++number) PrintLogRow(screen, log, number);
    return first;
}

}  // namespace vesk::tools

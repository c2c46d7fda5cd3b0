/*
 * Opens the log with checks for damage, and makes new logs of a size the operator chooses. Damage
 * is thrown as an error with its row number, while a missing band digit or name file is reported
 * on the screen.
 */
#include "contest/data_files.h"

#include <algorithm>

#include "contest/console.h"
#include "logger/records/call_index.h"
#include "logger/records/suite_error.h"

namespace vesk::contest {

LogFile OpenUtilityLog(const Drives& drives, std::string_view name) {
    drives.RefuseFolder(name);
    LogFile log{drives, name};
    if (const std::optional<int> row = log.DamagedRow()) throw SuiteError{ErrorNumber::LogDamaged, *row};

    // A single byte behind the last record is an editor's end-of-file mark; more may be what is left of a QSO.
    const bool cut_off = log.ByteCount() % (LogRow::Width + Length(CrLf)) > 1;
    // A remnant matters only when no whole record is free, for then it may belong to a QSO. With
    // 50 whole records and a next free row of 51, the error names row 51.
    if (cut_off && log.RecordCount() >= HeaderRowNumber && log.NextFreeRow() > log.RecordCount()) {
        throw SuiteError{ErrorNumber::LogDamaged, log.RecordCount() + 1};
    }
    return log;
}

void CheckBandDigits(Pc& pc, const LogFile& log) {
    for (int number = FirstQsoRow; number < log.NextFreeRow(); ++number) {
        if (BandOf(log.Row(number))) continue;
        Warn(pc, "ERROR!!!!  in LOGI.ASC column 39, line " + Printed(number), pc.screen.CurrentColour());
        throw EndOfRun{FailAfter([&] { Ask(pc, "Enter key!!"); })};
    }
}

int AskFreeRowCount(Pc& pc, int suggested, int raised_to) {
    constexpr int MostRows = 9999;
    for (;;) {
        pc.screen.Print(Concat("How many lines (QSOs) for LOGI.ASC  (", Printed(suggested), " TO 9999)"));
        // Raised before the range is checked: with `raised_to` at 200, an answer of 50 gives 200,
        // but 10000 is asked again.
        const int rows = std::max(WholeVal(Ask(pc, "   ???")), raised_to);
        if (rows >= 1 && rows <= MostRows) return rows;
        pc.screen.Beep();
    }
}

void WriteNewLog(const Drives& drives, std::string_view name, const LogRow& header, int free_rows) {
    Lines rows(static_cast<std::size_t>(HeaderRowNumber + free_rows), std::string{FreeRow().Text()});
    rows.front() = header.Text();
    // Done before the write, so that an interruption between the two cannot leave the new log with
    // the old index.
    VoidIndexOf(drives, name);
    drives.WriteLines(name, rows);
}

NameFile OpenNameFile(Pc& pc) {
    NameFile names{pc.drives};
    if (names.IsMissing()) Warn(pc, "Warning  error#5, --NAME7.HAM-- missing", pc.screen.CurrentColour());
    return names;
}

}  // namespace vesk::contest

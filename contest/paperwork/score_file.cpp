/*
 * Builds SCORE.LST in steps and joins it with the other lists into the summary. WriteScoreTable
 * begins the file and WriteQsoRate adds to its end, so the table has to come first. WriteSummary
 * adds the rate itself before it joins the files, so a caller must have written the table and the
 * statistics by then. Messages about errors in the log wait for a key before the run goes on.
 */
#include "contest/paperwork/score_file.h"

#include <algorithm>

#include "contest/console.h"
#include "contest/paperwork/file_set.h"
#include "contest/paperwork/qso_rate.h"
#include "contest/paperwork/score_table.h"

namespace vesk::contest {
namespace {

/// Each note is held until a key, so that it is read before the score is sent off.
Lines ShowNotes(Pc& pc, const ContestLog& log) {
    Lines notes;
    if (const std::string_view note = NotCountedNote(log.contest); !note.empty()) {
        pc.screen.PrintLines({notes.emplace_back(note), ""});
        PromptOneKey(pc);
    }
    if (HasAmbiguousCountries(log)) {
        notes.emplace_back("Note !!!  error(s) in LOGI.ASC, column 70, C or blank assumed.");
        pc.screen.PrintLine(notes.back(), colour::Warning);
        pc.screen.PrintLine("Run:  VESKSUB POINTERS to write prefix pointers to LOGI.ASC and PREFIX.ASC",
                            colour::Warning);
        pc.screen.PrintLine();
        PromptOneKey(pc);
    }
    return notes;
}

}  // namespace

bool CheckModeDigits(Pc& pc, const ContestLog& log) {
    // The message counts rows from 1: if the third row is the first without a mode, its offset is
    // 2 and the message says 3.
    const auto wrong = std::ranges::find_if_not(log.qsos, HasMode);
    if (wrong == log.qsos.end()) return true;
    Warn(pc, "WRONG MODE IN LOGI.ASC   QSO NR.=" + Printed(wrong - log.qsos.begin() + 1));
    PromptOneKey(pc);
    return false;
}

void WriteScoreTable(Pc& pc, const ContestLog& log, const ContestRules& rules, int continents, Lines first_lines) {
    ClearScreen(pc);
    pc.screen.MoveTo(LastTextRow, 1);
    Lines table = ContactsTable(log, rules, pc.clock.ClockDate(), continents);
    pc.screen.PrintLines(table);
    if (IsContest(log.contest)) {
        // ShowNotes has already printed its notes, so they are only added to the table for the
        // file. The grid is built apart and printed after them, which keeps screen and file in the
        // same order.
        Append(table, ShowNotes(pc, log));
        Lines grid = {""};
        Append(grid, ZoneGrid(log, rules));
        pc.screen.PrintLines(grid);
        Append(table, grid);
    }
    for (const std::string& line : table) first_lines.push_back(LeftJustified(line, ScreenColumns));
    pc.drives.WriteLines(ScoreFileName, first_lines);
}

void WriteQsoRate(Pc& pc, const ContestLog& log, const ContestRules& rules) {
    // A log without rows gives an empty rate, so nothing is added to the file and the warning
    // below names no time.
    const QsoRate rate = log.has_rows ? QsoRateOf(log, rules) : QsoRate{};
    pc.screen.PrintLines(rate.lines);
    pc.drives.Append(ScoreFileName, JoinLines(rate.lines));
    if (log.has_rows && !rate.wrong_hour) return;
    Warn(pc, Concat("ERROR IN LOGI.ASC", rate.wrong_hour ? "   WRONG TIME =" + Printed(*rate.wrong_hour) : ""));
    PromptOneKey(pc);
}

void WriteSummary(Pc& pc, const ContestLog& log, const ContestRules& rules, std::int64_t score) {
    const std::string summary{list_file::Summary.name};
    pc.drives.WriteLines(summary, {"       --------------- SUMMARY ---------------", " ", "Contest:  " + log.name, " ",
                                   "Date:     " + pc.clock.ClockDate(), " ", "Call:     " + log.OwnCall(), " ",
                                   "Score:   " + Printed(score), " "});
    ClearScreen(pc);
    WriteQsoRate(pc, log, rules);

    // The head just written is the first piece, and the joined text goes back under the same name.
    // A list that does not exist is left out, so the operator's own text is optional.
    Lines pieces = {summary};
    for (const std::string_view name : {OwnSummaryTextName, ScoreFileName, StatisticsFileName}) {
        if (pc.drives.Exists(name)) pieces.emplace_back(name);
    }
    JoinFiles(pc, pieces, summary);
}

void ShowDone(Pc& pc, const ContestLog& log, std::string_view files) {
    if (HasAmbiguousCountries(log)) {
        pc.screen.PrintLine("Note !!!!!  Run VESKSUB POINTERS and then rerun this", colour::Warning);
        pc.screen.PrintLine();
    }
    pc.screen.PrintLines({"--DONE TU--", "Output files:", std::string{files}, ""});
}

}  // namespace vesk::contest

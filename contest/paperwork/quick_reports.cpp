/*
 * Runs that need no answers beyond a key press: each reads the log and its rules afresh, hands
 * them to the writers of the list files, and waits for a key. In the score table run the order
 * matters, since the QSO rate and the mail's closing line are added behind a table that begins
 * SCORE.LST. The summary run takes the statistics first, because their totals supply the
 * continents and the score.
 */
#include "contest/paperwork/quick_reports.h"

#include "contest/console.h"
#include "contest/paperwork/file_set.h"
#include "contest/paperwork/score_file.h"
#include "contest/paperwork/statistics.h"

namespace vesk::contest {

void RunScoreTable(Pc& pc, Framing framing) {
    const ContestLog log = ReadContestLog(pc);
    const ContestRules rules = ReadRules(pc, log.contest);
    const bool mail = framing == Framing::ClusterMail;
    // The logger may send the file next, and must not find an older table there.
    pc.drives.Write(ScoreFileName, "");
    if (!CheckModeDigits(pc, log)) throw EndOfRun{ExitStatus::Failed};

    // No totals are counted in this run, so continents stays 0 and the table has no row for them.
    WriteScoreTable(pc, log, rules, 0, mail ? Lines{"SEND " + log.OwnCall(), std::string{ScoreFileName}} : Lines{});
    WaitAnyKey(pc);
    pc.screen.MoveTo(LastTextRow, 1);
    if (log.header.At(header_row::ContestChar) != ContestChar(Contest::Everyday)) WriteQsoRate(pc, log, rules);
    if (mail) pc.drives.AppendLine(ScoreFileName, "/EXIT");
    WaitAnyKey(pc);
}

void RunStatistics(Pc& pc, Framing framing) {
    const ContestLog log = ReadContestLog(pc);
    WritePutStatistics(pc, log, ReadRules(pc, log.contest),
                       framing == Framing::ClusterMail ? Readers::Cluster : Readers::Operator);
    WaitAnyKey(pc);
}

void RunSummary(Pc& pc) {
    const ContestLog log = ReadContestLog(pc);
    const ContestRules rules = ReadRules(pc, log.contest);
    const Totals totals = WritePutStatistics(pc, log, rules, Readers::Summary);
    if (!CheckModeDigits(pc, log)) throw EndOfRun{ExitStatus::Failed};
    WriteScoreTable(pc, log, rules, static_cast<int>(totals.continents));
    WriteSummary(pc, log, rules, totals.score);
    ShowDone(pc, log, list_file::Summary.name);
    PromptOneKey(pc);
}

}  // namespace vesk::contest

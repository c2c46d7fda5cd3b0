/*
 * Makes repeatable contest data for the benchmarks. The QSOs are drawn from a list of calls with a
 * fixed seed, and each one then passes through the live scorer, which must score it before
 * counting it. The scorer's files are saved from the same run that fills the log, so the two
 * belong together.
 */
#include "bench/realistic_log.h"

#include <random>

#include "logger/scoring/scorer.h"
#include "tests/support/samples.h"
#include "tests/support/station.h"

namespace vesk::test {

std::vector<LogRow> RealisticQsos(int count) {
    Lines calls = SplitLines(ReadFile("/usr/share/hamradio-files/MASTER.SCP"));
    std::erase_if(calls, [](const std::string& line) { return line.empty() || line.starts_with('#'); });

    constexpr int ContestMinutes = 48 * 60;
    std::mt19937 random{73};
    std::vector<LogRow> qsos;
    // The first repeat comes at n = 2, when `qsos` already holds two rows to draw from.
    for (int n = 0; n < count; ++n) {
        // Every third station has been worked before, mostly on another band.
        const std::string call = n % 3 == 2 ? FullCall(qsos[random() % qsos.size()]) : calls[random() % calls.size()];
        // Spreads the QSOs evenly: of 1000, number 500 falls on minute 1440, which becomes 0000 on
        // day 15.
        const int minute = n * ContestMinutes / count;
        LogRow qso = Qso(call, ContestBands.at(1 + random() % 5), ZeroPadded(1 + random() % 2000, 3),
                         ZeroPadded(minute / 60 % 24, 2) + ZeroPadded(minute % 60, 2));
        qso.SetNumber(qso_row::Day, 14 + minute / (24 * 60));
        qsos.push_back(qso);
    }
    return qsos;
}

void WriteRealisticFolder(const Drives& drives, int count) {
    for (const std::string& file : drives.List(DistFolder().native() + "/*")) drives.Copy(file, BaseName(file));
    WriteSampleFolder(drives, "H0", "WOD");
    drives.Copy("PREFIX.WAE", DefaultPrefixFileName);

    Scorer scorer{ScoringPass::Live, LoadMessageLines(drives, CurrentMessageFileName, LoggerBuild::Vesko).rules,
                  SampleOwnCall,     PrefixFile{drives},
                  CallIndex{drives}, WpxFile{drives, ShortestWpxFileForLogger}};
    scorer.Index().Recreate();
    std::vector<LogRow> scored;
    for (const LogRow& qso : RealisticQsos(count)) {
        const Score score = scorer.ScoreExchange(qso);
        if (score.countries.matches.size() != 1) continue;  // a re-score run would stop and ask
        // Skipped QSOs leave no gap, so this is the row the QSO gets in the log.
        scorer.Count(score, FirstQsoRow + Length(scored));
        scored.push_back(score.row);
    }
    while (Length(scored) < count) scored.push_back(scorer.ScoreExchange(scored.back()).row);
    scorer.Save();
    WriteLog(drives, "H0", scored, 10'000);
}

}  // namespace vesk::test

/*
 * Times a complete re-scoring without any screen. Each iteration opens the log afresh, rebuilds
 * the call index, scores and counts the rows in order, and saves the result.
 */
#include <benchmark/benchmark.h>

#include "bench/realistic_log.h"
#include "logger/scoring/scorer.h"
#include "tests/support/samples.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

/// From the files on disk to the files on disk.
void IndexAndScore(benchmark::State& state) {
    const Station station;
    const Drives& drives = station.drives;
    WriteRealisticFolder(drives, static_cast<int>(state.range()));
    for ([[maybe_unused]] auto run : state) {
        const LogFile log = OpenLog(drives, LogFileName, ToolDemands);
        PrefixFile prefixes{drives};
        // The folder was scored when it was made, so the marks are cleared first, and before the
        // move, which hands `prefixes` to the scorer.
        prefixes.ClearWorkedMarks();
        Scorer scorer{ScoringPass::Rescore, LoadCw0(drives, log), SampleOwnCall,
                      std::move(prefixes),  CallIndex{drives},    WpxFile{drives, ShortestWpxFileForTools}};
        scorer.Index().Recreate();
        // The free rows behind the last QSO are left out.
        for (int row = FirstQsoRow; row < log.NextFreeRow(); ++row) {
            scorer.Count(scorer.ScoreExchange(log.Row(row)), row);
        }
        scorer.Save();
    }
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(IndexAndScore)->Arg(1000)->Arg(9990)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk::test

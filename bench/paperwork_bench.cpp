#include <benchmark/benchmark.h>

#include "bench/realistic_log.h"
#include "tests/support/pty.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

/// The real program in a terminal window, from its start to its end: six band lists, the country list, the statistics,
/// the dupe sheet, the score table and the summary, and then their archive.
void WholePaperwork(benchmark::State& state) {
    const Station station;
    WriteRealisticFolder(station.drives, static_cast<int>(state.range()));
    for ([[maybe_unused]] auto run : state) {
        station.drives.Remove("OH2XYZ.ZIP");
        Window window{{DistFolder() / "VESKUTIL.EXE", "LST"}, station.drives.CurrentFolder(), station.drives.Home()};
        window.Shows("Homecall");
        window.Type("OH2XYZ\rEYYY0HWPX RTTY\r1\r\rYFY Q");
        if (window.WaitForEnd() != 0 || !station.drives.Exists("OH2XYZ.ZIP")) {
            state.SkipWithError(window.Text().c_str());
            break;
        }
    }
}
BENCHMARK(WholePaperwork)->Arg(1000)->Arg(9990)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk::test

#include <benchmark/benchmark.h>

#include "bench/realistic_log.h"
#include "tests/support/pty.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

/// The real program in a terminal, from the key that starts the run to the program's end.
void RescoreInTerminal(benchmark::State& state) {
    const Station station;
    WriteRealisticFolder(station.drives, static_cast<int>(state.range()));
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        Window window{
            {DistFolder() / "VESKSUB.EXE", "POINTERS"}, station.drives.CurrentFolder(), station.drives.Home()};
        window.Shows("LOG FILE");
        window.Type("\r\r");
        window.Shows("Y......Cont.");
        state.ResumeTiming();
        window.Type("Y");
        if (window.WaitForEnd() != 0) {
            state.SkipWithError("the run did not come to its end");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(RescoreInTerminal)->Arg(1000)->Arg(9990)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk::test

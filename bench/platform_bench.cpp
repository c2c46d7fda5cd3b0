/*
 * Measures a probe program in a terminal window: how long it takes to answer a key, and how often
 * it wakes while nobody types. Both wait for the text "last" before they measure, so that the
 * start of the program stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <thread>

#include "bench/process_figures.h"
#include "tests/support/pty.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

/// From a key's byte on the terminal line to the program's answer on it.
void KeyToTerminal(benchmark::State& state) {
    const Station station;
    Window window{{VESK_PROBE}, station.drives.CurrentFolder(), station.drives.Home()};
    window.Shows("last");
    for ([[maybe_unused]] auto run : state) {
        window.Type("k");
        window.Update(Patience);
    }
}
BENCHMARK(KeyToTerminal)->UseRealTime()->Unit(benchmark::kMillisecond);

void WaitingForAKey(benchmark::State& state) {
    const Station station;
    Window window{{VESK_PROBE}, station.drives.CurrentFolder(), station.drives.Home()};
    window.Shows("last");
    std::this_thread::sleep_for(100ms);
    const double before = ProcessFigure(window.Process(), "voluntary_ctxt_switches");
    for ([[maybe_unused]] auto run : state) std::this_thread::sleep_for(2s);
    // A total over the single two-second iteration, not a rate, so more iterations would raise it.
    state.counters["wake-ups"] = ProcessFigure(window.Process(), "voluntary_ctxt_switches") - before;
}
BENCHMARK(WaitingForAKey)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vesk::test

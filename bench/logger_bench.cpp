// The real VESKO on a long log, with a pseudo-terminal as a TNC that needs no pauses.
#include <benchmark/benchmark.h>

#include <thread>

#include "bench/process_figures.h"
#include "bench/realistic_log.h"
#include "tests/support/pty.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

class FullStation : public Station {
public:
    explicit FullStation(const benchmark::State& state) : qsos_(static_cast<int>(state.range())) {
        WriteRealisticFolder(drives, qsos_);
        drives.Write(drives.Home().native() + "/host.conf", Concat("COM1 = ", tnc.Device(), '\n'));
    }

    /// From the start of the process to the QSO screen, rebuilding the call index.
    void Start() {
        window.emplace(Lines{DistFolder() / "VESKO.EXE"}, drives.CurrentFolder(), drives.Home());
        window->Shows("LOAD-MENU");
        window->Type("d");
        if (!window->Shows("QSO Nr..." + InPlaces(qsos_ + 1, 4))) throw std::runtime_error(window->Text());
        tnc.TakeUntil("<START>");
    }

    /// Lets the logger finish what it is doing, and takes in its output.
    void Settle() {
        std::this_thread::sleep_for(5ms);
        window->Update();
        tnc.Take();
    }

    Pty tnc;
    std::optional<Window> window;

private:
    int qsos_;
};

template <class Action>
void Time(benchmark::State& state, Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void LoggerStart(benchmark::State& state) {
    FullStation station{state};
    for ([[maybe_unused]] auto run : state) {
        Time(state, [&] { station.Start(); });
        station.window->Type(keys::Alt('q') + "q");
        station.window->WaitForEnd();
    }
}
BENCHMARK(LoggerStart)->Arg(1000)->Arg(9990)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The first key of a call, which also clears the screen for the new QSO.
void LoggerKeyToEcho(benchmark::State& state) {
    FullStation station{state};
    station.Start();
    for ([[maybe_unused]] auto run : state) {
        station.window->Type(keys::ShiftF(1));
        station.Settle();
        Time(state, [&] {
            station.window->Type("k");
            station.window->Update(Patience);
        });
    }
}
BENCHMARK(LoggerKeyToEcho)->Arg(1000)->Arg(9990)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

void LoggerEnterToTnc(benchmark::State& state) {
    FullStation station{state};
    station.Start();
    for ([[maybe_unused]] auto run : state) {
        station.window->Type(keys::ShiftF(1) + "k1zzzz");
        station.Settle();
        Time(state, [&] {
            station.window->Type("\r");
            station.tnc.Take(Patience);
        });
    }
}
BENCHMARK(LoggerEnterToTnc)->Arg(1000)->Arg(9990)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

/// After a QSO, an edit of it and a reload, which is when it holds the most memory.
void LoggerIdle(benchmark::State& state) {
    constexpr auto Watched = 5s;
    FullStation station{state};
    station.Start();
    station.window->Type("k1zzzz\r001\r\r" + keys::ShiftF(2) + Repeat('\b', 13) + "\r\r" + keys::Alt('q') + "\rk1end");
    station.window->Shows("K1END");
    station.Settle();
    const pid_t process = station.window->Process();
    const double before = ProcessFigure(process, "voluntary_ctxt_switches");
    for ([[maybe_unused]] auto run : state) std::this_thread::sleep_for(Watched);
    state.counters["wake-ups/s"] = (ProcessFigure(process, "voluntary_ctxt_switches") - before) / Watched.count();
    state.counters["peak MB"] = ProcessFigure(process, "VmHWM") / 1024;
}
BENCHMARK(LoggerIdle)->Arg(1000)->Arg(9990)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vesk::test

// A PC for dialogue tests. The program runs until it waits, then the test looks and types, and so on in turn:
//
//     TestPc pc;
//     pc.Start(RunVesksub, "SEEK");
//     pc.Type("K1A\r");
//     EXPECT_THAT(pc.Row(3), HasSubstr("K1ABC"));
//     pc.Press(Scan::F1);
//     EXPECT_TRUE(pc.HasEnded());
//
// Texts that are typed or read from the screen are UTF-8, like the test's own source. Files and ports hold bytes.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/pc.h"
#include "tests/support/station.h"

namespace vesk::test {

/// The far end of a serial port.
struct FarEnd {
    std::string sent;      ///< what the program has written
    std::string incoming;  ///< what it has yet to read
    std::string busy;      ///< joins `incoming` one byte for each byte written, like a TNC that talks meanwhile
    std::optional<SerialSettings> settings;  ///< of the last opening
    bool missing = false;                    ///< it cannot be opened
    bool unplugged = false;                  ///< reading and writing fail

    std::string TakeSent() { return std::exchange(sent, {}); }
};

class TestPc : public Station, private Host {
public:
    /// The clock stands at 12:34:00 on 14 November 2026, and moves only in pauses and in `Wait`.
    TestPc();
    ~TestPc() override;

    // Each of these returns when the program waits again or has ended. Whatever the program leaves uncaught is
    // thrown here, and so is a complaint about a key for a program that has ended.
    void Start(Program program, std::string_view tail = {});
    void Type(std::string_view text);
    void Press(Key key);
    void ClickAt(int row, int column, Button button = Button::Left);
    /// Lets time pass, waking the program whenever it has asked for that.
    void Wait(Duration length);
    void Receive(const std::string& port, std::string_view bytes);
    void HangUpNow();

    /// Keys that are waiting already when the program next looks, after whatever key it is given first.
    void TypeAhead(std::string_view text);
    void SetClock(Instant now) { now_ = now; }
    void SetTimeOfDay(Duration since_midnight);
    /// COM1 to COM4 or FOSSIL.
    FarEnd& Far(const std::string& port) { return ports_[port]; }

    /// Children are noted but not started, unless they have a stand-in: "VESKSUB.EXE" is then run on the same screen.
    void StandIn(const std::string& file, Program program) { stand_ins_[file] = std::move(program); }
    /// The stand-in for the editor and the shell. It gets their arguments.
    void OnTerminalProgram(std::function<void(const Lines&)> action) { terminal_program_ = std::move(action); }
    /// The children since the last call, each as its arguments joined by blanks: "VESKSUB.EXE SEEK/K1ABC".
    Lines TakeLaunches() { return std::exchange(launches_, {}); }

    bool HasEnded() const { return status_.has_value(); }
    std::optional<ExitStatus> Status() const { return status_; }
    /// Without trailing blanks.
    std::string Row(int row) const;
    std::string TextAt(int row, int column, int count) const;
    /// All rows, one to a line.
    std::string Text() const { return PlainText(video_); }
    Colour ColourAt(int row, int column) const { return video_[{row, column}].colour; }
    Position Cursor() const { return video_.cursor; }
    /// The beeps since the last call.
    int TakeBeeps() { return std::exchange(video_.beeps, 0); }
    Duration Uptime() const override { return uptime_; }

private:
    Video& VideoMemory() override { return video_; }
    void ShowProgress() override {}
    std::optional<Input> PollInput() override;
    std::optional<Input> WaitForInput(std::optional<Duration> limit) override;
    void Sleep(Duration length) override;
    Instant Now() const override { return now_; }
    std::unique_ptr<Port> OpenPort(const std::string& name, const SerialSettings& settings) override;
    bool SendToPrinter(std::string_view /*bytes*/) override { return false; }
    Outcome Run(const Launch& launch, const Drives& parents_drives) override;

    enum class Turn { Test, Program };

    void GiveTurn(Turn turn);
    void AwaitTurn(Turn turn);
    void Resume(std::optional<Input> input = std::nullopt);

    Video video_;
    Instant now_;
    Duration uptime_{};
    std::map<std::string, FarEnd> ports_;
    std::map<std::string, Program> stand_ins_;
    std::function<void(const Lines&)> terminal_program_;
    Lines launches_;

    // The program has a thread of its own, but it and the test never run at the same time.
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Turn turn_ = Turn::Test;
    std::optional<Input> input_;
    std::string typed_ahead_;
    std::optional<Duration> wake_at_;
    bool hung_up_ = false;
    std::optional<ExitStatus> status_;
    std::exception_ptr uncaught_;
};

}  // namespace vesk::test

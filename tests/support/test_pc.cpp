/*
 * Plays the PC on which a program under test runs, with the test as its user. The program has a
 * thread of its own, and turn_ passes control to and fro: Resume hands over at most one input and
 * blocks until the program waits in WaitForInput or ends. The mutex guards just turn_; the screen,
 * ports, clock and input need no lock because the two threads alternate. Uptime is simulated and
 * advances in Sleep.
 */
#include "tests/support/test_pc.h"

#include <stdexcept>

#include "platform/linux/process.h"

namespace vesk::test {
namespace {

using namespace std::chrono;

class TestPort final : public Port {
public:
    explicit TestPort(FarEnd& far) : far_(far) {}

    void Write(std::string_view bytes) override {
        FailIfUnplugged();
        far_.sent += bytes;
        // With "ABCDE" in busy, a write of two bytes moves "AB" to incoming and leaves "CDE"; Mid
        // counts from 1, hence the + 1.
        far_.incoming += Left(far_.busy, Length(bytes));
        far_.busy = Mid(far_.busy, Length(bytes) + 1);
    }

    std::string Read() override {
        FailIfUnplugged();
        return std::exchange(far_.incoming, {});
    }

private:
    void FailIfUnplugged() const {
        if (far_.unplugged) throw PcError(ErrorCode::DeviceIo, "unplugged");
    }

    FarEnd& far_;
};

}  // namespace

TestPc::TestPc() : now_(sys_days{2026y / November / 14} + 12h + 34min) {}

TestPc::~TestPc() {
    if (!thread_.joinable()) return;
    // Must be set before the turn is given: the pending wait then returns without input, and the
    // next one throws HangUp instead of handing the turn back to a test that is about to join.
    hung_up_ = true;
    GiveTurn(Turn::Program);
    thread_.join();
}

void TestPc::Start(Program program, std::string_view tail) {
    if (thread_.joinable()) throw std::logic_error("A program is still running:\n" + Text());
    status_.reset();
    hung_up_ = false;
    thread_ = std::thread{[this, program = std::move(program), tail = FromUtf8(tail)] {
        AwaitTurn(Turn::Program);
        try {
            Pc pc{*this, drives};
            status_ = RunToEnd(program, pc, tail);
        } catch (...) {
            // An exception that left the thread function would terminate the whole test run, so it
            // is kept here and Resume throws it again on the test's thread.
            status_ = ExitStatus::Failed;
            uncaught_ = std::current_exception();
        }
        GiveTurn(Turn::Test);
    }};
    Resume();
}

void TestPc::GiveTurn(Turn turn) {
    const std::lock_guard lock{mutex_};
    turn_ = turn;
    turn_changed_.notify_all();
}

void TestPc::AwaitTurn(Turn turn) {
    std::unique_lock lock{mutex_};
    // The condition also covers a turn that was given before this wait began, and spurious
    // wake-ups.
    turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

void TestPc::Resume(std::optional<Input> input) {
    if (!thread_.joinable()) throw std::logic_error("No program is running:\n" + Text());
    input_ = input;
    GiveTurn(Turn::Program);
    AwaitTurn(Turn::Test);
    // Joining at once makes joinable() mean that a program is running, which Start, Wait, Resume
    // and the destructor rely on.
    if (HasEnded()) thread_.join();
    if (uncaught_) std::rethrow_exception(std::exchange(uncaught_, nullptr));
}

void TestPc::Type(std::string_view text) {
    for (const char character : FromUtf8(text)) Press(character);
}

void TestPc::Press(Key key) { Resume(key); }
void TestPc::ClickAt(int row, int column, Button button) { Resume(Click{button, {row, column}}); }
void TestPc::TypeAhead(std::string_view text) { typed_ahead_ += FromUtf8(text); }
void TestPc::SetTimeOfDay(Duration since_midnight) { now_ = floor<days>(now_) + since_midnight; }

void TestPc::Wait(Duration length) {
    const Duration end = uptime_ + length;
    // If the program keeps asking for 400 ms, a Wait of one second wakes it at 400 and 800 ms, and
    // the last 200 ms pass below.
    while (thread_.joinable() && wake_at_ && *wake_at_ <= end) {
        Sleep(*wake_at_ - uptime_);
        Resume();
    }
    Sleep(end - uptime_);
}

void TestPc::Receive(const std::string& port, std::string_view bytes) {
    Far(port).incoming += bytes;
    Resume();
}

void TestPc::HangUpNow() {
    hung_up_ = true;
    Resume();
}

std::string TestPc::Row(int row) const { return TrimRight(TextAt(row, 1, ScreenColumns)); }

std::string TestPc::TextAt(int row, int column, int count) const {
    std::string codes;
    for (int at = column; at < column + count && at <= ScreenColumns; ++at) codes += video_[{row, at}].code;
    return ToGlyphs(codes);
}

std::optional<Input> TestPc::PollInput() {
    if (typed_ahead_.empty()) return std::nullopt;
    const Key key = typed_ahead_.front();
    typed_ahead_.erase(0, 1);
    return key;
}

std::optional<Input> TestPc::WaitForInput(std::optional<Duration> limit) {
    if (hung_up_) throw HangUp{};
    // At least 1 ms, because a limit of zero would keep the loop in Wait waking the program
    // without the time ever moving on.
    wake_at_ = limit ? std::optional{uptime_ + std::max(*limit, 1ms)} : std::nullopt;
    GiveTurn(Turn::Test);
    AwaitTurn(Turn::Program);
    return std::exchange(input_, std::nullopt);
}

void TestPc::Sleep(Duration length) {
    uptime_ += std::max(length, 0ms);
    now_ += std::max(length, 0ms);
}

std::unique_ptr<Port> TestPc::OpenPort(const std::string& name, const SerialSettings& settings) {
    FarEnd& far = Far(name);
    if (far.missing) throw PcError(ErrorCode::DeviceUnavailable, name + " (/dev/missing): No such file or directory");
    far.settings = settings;
    return std::make_unique<TestPort>(far);
}

Outcome TestPc::Run(const Launch& launch, const Drives& parents_drives) {
    // After a hang-up such a child counts as started but failed, and is not noted in launches_.
    if (hung_up_ && launch.kind != Launch::Kind::Quiet) return {.started = true, .succeeded = false, .output = {}};
    std::string line;
    for (const std::string& argument : launch.arguments) line += argument + ' ';
    launches_.push_back(TrimRight(line));

    if (launch.kind == Launch::Kind::Quiet) return RunProcess(launch, parents_drives.CurrentFolder());
    if (launch.kind != Launch::Kind::Suite) {
        if (terminal_program_) terminal_program_(launch.arguments);
    } else if (const auto stand_in = stand_ins_.find(launch.arguments.front()); stand_in != stand_ins_.end()) {
        // The child runs on its parent's thread with this same host, so the test drives it by the
        // same turns, and its last argument becomes its command tail.
        Pc child{*this, parents_drives};
        const ExitStatus status = RunToEnd(stand_in->second, child, FromUtf8(launch.arguments.back()));
        return {.started = true, .succeeded = status == ExitStatus::Done, .output = {}};
    }
    return {.started = true, .succeeded = true, .output = {}};
}

}  // namespace vesk::test

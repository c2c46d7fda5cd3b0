#include "platform/linux/linux_host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include "platform/drives.h"
#include "platform/linux/device.h"
#include "platform/linux/inheritance.h"
#include "platform/linux/process.h"

namespace vesk {
namespace {

using namespace std::chrono_literals;

constexpr Duration FrameTime = 33ms;
constexpr Duration DeviceSearchInterval = 1s;
constexpr Duration PrinterPatience = 10s;
constexpr Duration TimeToEnd = 3s;  ///< for an outside program, once we have been told to stop

/// The signals besides those below that end a program unless it handles them. The rest stop it, let it go on or
/// change nothing, SIGKILL cannot be caught, and a fault of the program's own is a crash.
std::vector<int> OtherEndingSignals() {
    std::vector<int> signals = {SIGUSR1, SIGUSR2, SIGALRM, SIGSTKFLT, SIGVTALRM, SIGPROF, SIGIO, SIGPWR};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
    return signals;
}

/// From here on these signals interrupt nothing: they wait to be read. A broken pipe or a file that may not grow
/// shows as a failed write. Any other signal that would end the program is a stop like SIGTERM, so that the program
/// ends in order also while a child has the terminal, unless a shell has set that signal aside.
Descriptor CatchSignals() {
    std::signal(SIGCHLD, SIG_DFL);  // were it ignored by inheritance, no child would ever be seen to end
    sigset_t signals;
    ::sigemptyset(&signals);
    for (const int signal : {SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGWINCH, SIGCONT, SIGCHLD, SIGPIPE, SIGXFSZ}) {
        ::sigaddset(&signals, signal);
    }
    for (const int signal : OtherEndingSignals()) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) ::sigaddset(&signals, signal);
    }
    ::sigprocmask(SIG_BLOCK, &signals, nullptr);
    return Descriptor{::signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK)};
}

/// A port as a program holds it. Without a line nothing is plugged in: it takes bytes and gives none.
class LinePort final : public Port {
public:
    explicit LinePort(std::shared_ptr<SerialLine> line) : line_(std::move(line)) {}

    void Write(std::string_view bytes) override {
        if (line_) line_->Write(bytes);
    }
    std::string Read() override { return line_ ? line_->Read() : ""; }

private:
    std::shared_ptr<SerialLine> line_;
};

}  // namespace

LinuxHost::LinuxHost(Devices devices, std::optional<int> parents_screen)
    : devices_(std::move(devices)),
      signals_(CatchSignals()),
      terminal_(parents_screen),
      progress_due_(Uptime() + FrameTime) {}

Instant LinuxHost::Now() const { return std::chrono::floor<Duration>(std::chrono::system_clock::now()); }

Duration LinuxHost::Uptime() const {
    return std::chrono::floor<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void LinuxHost::Show() {
    terminal_.Show();
    progress_due_ = Uptime() + FrameTime;
}

void LinuxHost::ShowProgress() {
    if (Uptime() < progress_due_) return;
    TakeSignals();
    Show();
}

std::optional<Input> LinuxHost::PollInput() {
    // A script's keys are answers to questions, and must not be taken by a program that only glances at the keyboard.
    return terminal_.IsInteractive() && !told_to_stop_ ? terminal_.ReadInput() : std::nullopt;
}

std::optional<Input> LinuxHost::WaitForInput(std::optional<Duration> limit) {
    if (HasHungUp()) throw HangUp{};
    Show();
    if (terminal_.HasReadAhead()) return terminal_.ReadInput();
    const bool key_waiting = Poll(PortsHaveNews() ? 0ms : limit, Keys::Watch);
    PortsHaveNews();
    return key_waiting && !told_to_stop_ ? terminal_.ReadInput() : std::nullopt;
}

void LinuxHost::Sleep(Duration length) {
    const Duration end = Uptime() + length;
    Show();
    for (Duration now = Uptime(); now <= end; now = Uptime()) Poll(end - now + 1ms, Keys::ReadAhead);
}

std::vector<std::shared_ptr<SerialLine>> LinuxHost::OpenLines() {
    std::erase_if(lines_, [](const auto& line) { return line.expired(); });
    return {lines_.begin(), lines_.end()};
}

bool LinuxHost::PortsHaveNews() {
    return std::ranges::count_if(OpenLines(), [](const auto& line) { return line->TakeNews(); }) > 0;
}

/// Sleeps until something happens, and takes in signals and received bytes. True when the keyboard can be read.
bool LinuxHost::Poll(std::optional<Duration> limit, Keys keys) {
    const auto lines = OpenLines();
    if (keys == Keys::ReadAhead && (told_to_stop_ || !terminal_.CanReadAhead())) keys = Keys::Ignore;
    enum { KeyboardSlot, ScreenSlot, SignalSlot, FirstPortSlot };
    std::vector<pollfd> watched = {{keys != Keys::Ignore ? STDIN_FILENO : -1, POLLIN, 0},
                                   {terminal_.IsBehind() ? STDOUT_FILENO : -1, POLLOUT, 0},
                                   {signals_.Number(), POLLIN, 0}};
    for (const auto& line : lines) {
        watched.push_back({line->DescriptorNumber(), POLLIN, 0});
        if (line->DescriptorNumber() < 0) limit = std::min(limit.value_or(DeviceSearchInterval), DeviceSearchInterval);
    }
    ::poll(watched.data(), watched.size(), limit ? static_cast<int>(std::max(*limit, 0ms).count()) : -1);

    const bool key_waiting = watched[KeyboardSlot].revents != 0;
    if (watched[SignalSlot].revents != 0) TakeSignals();
    if (watched[ScreenSlot].revents != 0) terminal_.Show();
    if (key_waiting && keys == Keys::ReadAhead && !told_to_stop_) terminal_.ReadAhead();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const pollfd& port = watched[FirstPortSlot + i]; port.revents != 0 || port.fd < 0) lines[i]->Receive();
    }
    progress_due_ = Uptime() + FrameTime;
    return key_waiting;
}

void LinuxHost::TakeSignals() {
    for (signalfd_siginfo signal{}; ::read(signals_.Number(), &signal, sizeof signal) > 0;) {
        switch (signal.ssi_signo) {
            case SIGINT:
            case SIGQUIT: told_to_stop_ |= !terminal_lent_; break;  // else the key was meant for the borrower
            case SIGWINCH:
            case SIGCONT:
                if (!terminal_lent_) TakeTerminal();
                break;
            case SIGCHLD:
            case SIGPIPE:
            case SIGXFSZ: break;
            default: told_to_stop_ = true; break;  // a hang-up, SIGTERM or another signal that would end the program
        }
    }
}

void LinuxHost::TakeTerminal() {
    if (told_to_stop_) terminal_.AbandonIfInBackground();
    terminal_.TakeOver();
}

std::unique_ptr<Port> LinuxHost::OpenPort(const std::string& name, const SerialSettings& settings) {
    std::shared_ptr<SerialLine> line;
    if (const auto device = devices_.find(name); device != devices_.end()) {
        line = std::make_shared<SerialLine>(name, device->second, settings);
        lines_.push_back(line);
    }
    return std::make_unique<LinePort>(std::move(line));
}

bool LinuxHost::SendToPrinter(std::string_view bytes) {
    const auto device = devices_.find("LPT1");
    if (device == devices_.end()) return false;
    const std::string& path = device->second.native();
    const auto failure = [&](ErrorCode code) {
        return PcError(code, Concat("LPT1 (", FromUtf8(path), "): ", std::strerror(errno)));
    };
    // A printer that is switched off must not turn into a file among the devices.
    const int create = path.starts_with("/dev/") ? 0 : O_CREAT;
    Descriptor printer{::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | create, 0666)};
    if (!printer.IsOpen()) throw failure(ErrorCode::DeviceUnavailable);
    if (!WriteToDevice(printer.Number(), bytes, PrinterPatience).empty() || !printer.Close()) {
        throw failure(ErrorCode::DeviceIo);
    }
    return true;
}

Outcome LinuxHost::Run(const Launch& launch, const Drives& drives) {
    TakeSignals();
    Show();
    if (launch.kind == Launch::Kind::Quiet) return RunChild(launch, drives);
    if (HasHungUp()) return {.started = true, .succeeded = false, .output = {}};  // it would wait for a key

    terminal_lent_ = true;
    Outcome outcome =
        launch.kind == Launch::Kind::Suite ? RunSuiteProgram(launch, drives) : RunOnTerminal(launch, drives);
    TakeSignals();
    terminal_lent_ = false;
    TakeTerminal();
    return outcome;
}

Outcome LinuxHost::RunSuiteProgram(Launch launch, const Drives& drives) {
    // The link reads "... (deleted)" once an update has replaced us, but its folder is still the right one.
    std::error_code ignored;
    const auto own_folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    launch.arguments.front() = own_folder / launch.arguments.front();

    const Descriptor screen = terminal_.ScreenForChild();
    terminal_.Lend();
    return RunChild(launch, drives, Inheritance{screen.Number(), drives.CurrentPlace()}.AsVariables());
}

Outcome LinuxHost::RunOnTerminal(const Launch& launch, const Drives& drives) {
    terminal_.GiveBack();
    Outcome outcome = RunChild(launch, drives);
    terminal_.ReclaimForeground();
    if (launch.kind == Launch::Kind::ShellLine && terminal_.IsInteractive() && !HasHungUp()) WaitForEnter();
    return outcome;
}

void LinuxHost::WaitForEnter() {
    terminal_.AskForEnter();
    while (!HasHungUp()) {
        const std::optional<Input> input = terminal_.ReadInput();
        // An Enter that was typed while the shell had the terminal arrives as a line feed.
        if (input == Input{Key{ascii::Enter}} || input == Input{Key{ascii::Lf}}) return;
        if (!input) Poll(std::nullopt, Keys::Watch);
    }
}

Outcome LinuxHost::RunChild(const Launch& launch, const Drives& drives, const Lines& variables) {
    return RunProcess(launch, drives.CurrentFolder(), variables, [&](pid_t child) {
        // A modem program that a hook starts has neither the terminal nor the screen, and may be left running.
        const Borrower borrower{launch.kind == Launch::Kind::Quiet ? 0 : child, launch.kind == Launch::Kind::Suite};
        return WaitForChild(child, launch.kind);
    });
}

/// The ports go on receiving meanwhile. A stop is passed on as SIGHUP, because shells ignore SIGTERM; a hook may
/// finish first. An outside program that does not end is killed, since the transmitter may still be on.
int LinuxHost::WaitForChild(pid_t child, Launch::Kind kind) {
    const bool quiet = kind == Launch::Kind::Quiet;
    std::optional<Duration> deadline;
    for (int status = 0;;) {
        if (::waitpid(child, &status, WNOHANG | WUNTRACED) != 0) {
            if (!WIFSTOPPED(status)) return status;
            ::kill(child, SIGCONT);  // it has suspended itself without us, so no shell will ever resume it
            status = 0;
        }
        if (told_to_stop_ && !deadline) {
            if (!quiet) ::kill(child, SIGHUP);
            deadline = Uptime() + TimeToEnd;
        }
        std::optional<Duration> limit;
        if (deadline && kind != Launch::Kind::Suite) {
            if (const Duration left = *deadline - Uptime(); left > 0ms) {
                limit = left;
            } else {
                ::kill(quiet ? -child : child, SIGKILL);
            }
        }
        Poll(limit, quiet ? Keys::ReadAhead : Keys::Ignore);
    }
}

}  // namespace vesk

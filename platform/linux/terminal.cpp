#include "platform/linux/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <new>
#include <utility>

#include "platform/linux/device.h"
#include "platform/linux/environment.h"
#include "platform/linux/file.h"
#include "platform/text.h"

namespace vesk {
namespace {

// The other screen, no wrapping (so that the last cell can be written), mouse reports, and Alt that sends Esc before
// its key; and all that undone. As it comes, xterm sends Alt-Q as "ñ" and Alt-D as "ä", which an operator may also
// type as letters, so the user's own Alt setting is kept while it is changed, and given back on the way out. A
// terminal that does not know these modes ignores them, and Ctrl-] still gives Alt. An editor that has been made to
// end may leave the cursor keys and the keypad sending their other codes, so both are set back each way.
constexpr std::string_view KeepUsersAlt = "\033[?1036s";
constexpr std::string_view EnterModes = "\033[?1049h\033[?7l\033[?1000h\033[?1006h\033[?1036h\033[?1l\033>";
constexpr std::string_view LeaveModes =
    "\033[?1036r\033[?1006l\033[?1000l\033[?7h\033[0m\033[0 q\033[?25h\033[?1049l\033[?1l\033>";
constexpr std::string_view ClearAll = "\033[0m\033[H\033[2J";

/// How long to wait for a stalled terminal, or a child that is told to end, when there will be no later chance.
constexpr Duration PartingPatience{2000};

/// The globals: a signal handler has no other way to find them.
termios modes_after_crash;
std::atomic<pid_t> borrower{0};
std::atomic<bool> borrower_saves{false};

/// Other programs share the descriptor, so it is non-blocking only for the moment. Returns what a stalled terminal
/// has left over; one that is gone leaves nothing, and the next read will tell.
std::string_view WriteToTerminal(std::string_view bytes, Duration patience) {
    if (bytes.empty()) return bytes;
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    ::fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
    bytes = WriteToDevice(STDOUT_FILENO, bytes, patience);
    if (errno != ETIMEDOUT) bytes = {};
    ::fcntl(STDOUT_FILENO, F_SETFL, flags);
    return bytes;
}

/// A terminal that is not this program's own cannot stop it.
bool HoldsForeground() {
    const pid_t job = ::tcgetpgrp(STDIN_FILENO);
    return job < 0 || job == ::getpgrp();
}

/// Takes the terminal back from a job that no longer exists. Safe in a signal handler.
void ReclaimFromLostJob() {
    const pid_t job = ::tcgetpgrp(STDIN_FILENO);
    if (job <= 1 || job == ::getpgrp() || ::kill(-job, 0) == 0 || errno != ESRCH) return;
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGTTOU, &ignore, &before);
    ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
    ::sigaction(SIGTTOU, &before, nullptr);
}

void WaitUntilEnded(pid_t child) {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

/// A child that is left with the terminal would go on without its parent. It is told to end as at SIGTERM, and one
/// of the suite is given the time to save its files. Safe in a signal handler.
void EndBorrower() {
    const pid_t child = borrower.exchange(0);
    if (child <= 0) return;
    ::kill(child, SIGHUP);
    ::kill(child, SIGCONT);  // one that has suspended itself would never see the hang-up
    if (borrower_saves) return WaitUntilEnded(child);
    constexpr Duration Step{10};
    constexpr timespec StepLength{.tv_sec = 0, .tv_nsec = Step.count() * 1'000'000};
    for (auto steps = PartingPatience / Step; steps > 0; --steps) {
        if (::waitpid(child, nullptr, WNOHANG) != 0) return;
        ::nanosleep(&StepLength, nullptr);
    }
    ::kill(child, SIGKILL);
    WaitUntilEnded(child);
}

/// Whoever holds the terminal: the program must end, and is never stopped for touching the terminal from behind.
void RestoreAndCrash(int signal) {
    EndBorrower();
    ReclaimFromLostJob();
    if (HoldsForeground()) {
        WriteToTerminal(LeaveModes, PartingPatience);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &modes_after_crash);
    }
    ::raise(signal);
}

/// A fault of the program's own ends it even where the signal is ignored. The other signals that would end it are
/// read in turn, as a stop.
constexpr std::array CrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU};

void RestoreOnCrash(const termios& modes) {
    static std::array<char, 1 << 16> spare_stack;  // the crash may be an overflow of the real one
    const stack_t stack{.ss_sp = spare_stack.data(), .ss_flags = 0, .ss_size = spare_stack.size()};
    ::sigaltstack(&stack, nullptr);
    modes_after_crash = modes;
    struct sigaction action {};
    action.sa_handler = RestoreAndCrash;
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_ONSTACK);
    for (const int signal : CrashSignals) ::sigaction(signal, &action, nullptr);
}

Painter::Palette BestPalette() {
    if (Setting("COLORTERM") == "truecolor" || Setting("COLORTERM") == "24bit") return Painter::Palette::TrueColour;
    return Contains(Setting("TERM"), "256") ? Painter::Palette::Indexed : Painter::Palette::Sixteen;
}

}  // namespace

Terminal::Terminal(std::optional<int> parents_screen)
    : outermost_(!parents_screen),
      interactive_(::isatty(STDIN_FILENO) != 0 && ::isatty(STDOUT_FILENO) != 0),
      memory_(parents_screen ? *parents_screen : ::memfd_create("screen", 0)),
      shared_(Map(memory_, outermost_)),
      painter_(BestPalette(), shared_->video.beeps),
      decoder_(Setting("TERM") == "linux" ? KeyDecoder::Dialect::LinuxConsole : KeyDecoder::Dialect::Xterm) {
    if (interactive_ && outermost_) {
        ::tcgetattr(STDIN_FILENO, &shared_->found_modes);
        RestoreOnCrash(shared_->found_modes);
    }
    TakeOver();
}

Terminal::~Terminal() {
    Show();
    if (outermost_) {
        GiveBack();
        Send(PlainText(shared_->video), interactive_ ? PartingPatience : EndlessPatience);
    }
    ::munmap(shared_, sizeof(Shared));
}

Borrower::Borrower(pid_t child, bool saves) {
    borrower_saves = saves;
    borrower = child;
}

Borrower::~Borrower() { borrower = 0; }

Terminal::Shared* Terminal::Map(const Descriptor& memory, bool fresh) {
    ::fcntl(memory.Number(), F_SETFD, FD_CLOEXEC);
    if (fresh && ::ftruncate(memory.Number(), sizeof(Shared)) != 0) throw FileError("screen memory", errno);
    void* const address = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, memory.Number(), 0);
    if (address == MAP_FAILED) throw FileError("screen memory", errno);
    return fresh ? new (address) Shared{} : static_cast<Shared*>(address);
}

Descriptor Terminal::ScreenForChild() const { return Descriptor{::dup(memory_.Number())}; }

void Terminal::Send(std::string_view bytes, Duration patience) {
    unsent_ += bytes;
    unsent_.erase(0, unsent_.size() - WriteToTerminal(unsent_, patience).size());
}

void Terminal::Show() {
    // A terminal that is behind skips the screens in between.
    Send({});
    if (interactive_ && fits_ && !IsBehind()) Send(painter_.Update(shared_->video));
}

void Terminal::SetRawModes() const {
    termios raw = shared_->found_modes;
    ::cfmakeraw(&raw);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

void Terminal::TakeOver() {
    if (!interactive_) return;
    SetRawModes();
    unsent_.clear();
    painter_.Forget();
    painter_.SkipBeeps(shared_->video.beeps);

    // A serial console reports no size at all, and is taken on trust.
    winsize size{};
    ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
    fits_ = size.ws_row == 0 || (size.ws_row >= ScreenRows && size.ws_col >= ScreenColumns);
    // The terminal keeps one setting aside, which must be the user's.
    const std::string_view keep = std::exchange(users_modes_, false) ? KeepUsersAlt : "";
    if (fits_) {
        Send(Concat(keep, EnterModes, ClearAll, painter_.Update(shared_->video)));
    } else {
        Send(Concat(keep, EnterModes, ClearAll, "This window is ", std::to_string(size.ws_col), " x ",
                    std::to_string(size.ws_row), ".\r\nPlease enlarge it to 80 x 25."));
    }
}

void Terminal::GiveBack() {
    if (!interactive_) return;
    Send(Concat(ClearAll, LeaveModes), PartingPatience);
    unsent_.clear();
    users_modes_ = true;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &shared_->found_modes);
}

void Terminal::AskForEnter() {
    SetRawModes();  // or a Ctrl-D would be the end of the input
    Send("\r\nPress Enter to go back. ", PartingPatience);
    unsent_.clear();
}

void Terminal::ReclaimForeground() const { ReclaimFromLostJob(); }

void Terminal::AbandonIfInBackground() {
    const pid_t job = ::tcgetpgrp(STDIN_FILENO);
    if (job <= 0 || job == ::getpgrp()) return;
    interactive_ = outermost_ = false;
    unsent_.clear();
}

std::optional<char> Terminal::ReadByte(Duration patience) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (input_ended_ || ::poll(&input, 1, static_cast<int>(patience.count())) <= 0) return std::nullopt;
    char byte = 0;
    const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
    if (count == 1) return byte;
    input_ended_ = count == 0 || (errno != EAGAIN && errno != EINTR);
    return std::nullopt;
}

std::optional<Input> Terminal::ReadInput() {
    if (!HasReadAhead()) return Decode();
    auto& typed = shared_->typed_ahead;
    std::rotate(typed.begin(), typed.begin() + 1, typed.end());
    return std::exchange(typed.back(), std::nullopt);
}

void Terminal::ReadAhead() {
    for (std::optional<Input>& place : shared_->typed_ahead) {
        if (!place) place = Decode();
        if (!place) return;
    }
}

std::optional<Input> Terminal::Decode() {
    for (;;) {
        if (std::optional<Input> input = decoder_.Take()) return input;
        const std::optional<Duration> patience = decoder_.Patience();
        if (const std::optional<char> byte = ReadByte(patience.value_or(Duration{0}))) {
            // A script ends its lines with LF where a keyboard sends CR.
            decoder_.Feed(!interactive_ && *byte == ascii::Lf ? ascii::Enter : *byte);
        } else if (patience) {
            decoder_.GiveUp();
        } else {
            return std::nullopt;
        }
    }
}

}  // namespace vesk

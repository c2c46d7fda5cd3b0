#include "platform/linux/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <new>

#include "platform/linux/file.h"
#include "platform/text.h"

namespace vesk {
namespace {

// The other screen, no wrapping (so that the last cell can be written), mouse reports; and all that undone.
constexpr std::string_view EnterModes = "\033[?1049h\033[?7l\033[?1000h\033[?1006h";
constexpr std::string_view LeaveModes = "\033[?1006l\033[?1000l\033[?7h\033[0m\033[0 q\033[?25h\033[?1049l";
constexpr std::string_view ClearAll = "\033[0m\033[H\033[2J";

/// The one global: a signal handler has no other way to find them.
termios modes_after_crash;

void Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (pollfd room{STDOUT_FILENO, POLLOUT, 0}; errno != EAGAIN || ::poll(&room, 1, -1) < 0) {
            return;  // The terminal is gone, which the next read will tell.
        }
    }
}

void RestoreAndCrash(int signal) {
    Send(LeaveModes);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes_after_crash);
    ::raise(signal);
}

void RestoreOnCrash(const termios& modes) {
    static std::array<char, 1 << 16> spare_stack;  // the crash may be an overflow of the real one
    const stack_t stack{.ss_sp = spare_stack.data(), .ss_flags = 0, .ss_size = spare_stack.size()};
    ::sigaltstack(&stack, nullptr);
    modes_after_crash = modes;
    struct sigaction action {};
    action.sa_handler = RestoreAndCrash;
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_ONSTACK);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP}) ::sigaction(signal, &action, nullptr);
}

std::string_view Setting(const char* name) {
    const char* const value = std::getenv(name);
    return value != nullptr ? value : "";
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
        Send(PlainText(shared_->video));
    }
    ::munmap(shared_, sizeof(Shared));
}

Terminal::Shared* Terminal::Map(const Descriptor& memory, bool fresh) {
    ::fcntl(memory.Number(), F_SETFD, FD_CLOEXEC);
    if (fresh && ::ftruncate(memory.Number(), sizeof(Shared)) != 0) throw FileError("screen memory", errno);
    void* const address = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, memory.Number(), 0);
    if (address == MAP_FAILED) throw FileError("screen memory", errno);
    return fresh ? new (address) Shared{} : static_cast<Shared*>(address);
}

Descriptor Terminal::ScreenForChild() const { return Descriptor{::dup(memory_.Number())}; }

void Terminal::Show() {
    if (interactive_ && fits_) Send(painter_.Update(shared_->video));
}

void Terminal::TakeOver() {
    if (!interactive_) return;
    termios raw = shared_->found_modes;
    ::cfmakeraw(&raw);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    painter_.Forget();
    painter_.SkipBeeps(shared_->video.beeps);

    // A serial console reports no size at all, and is taken on trust.
    winsize size{};
    ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
    fits_ = size.ws_row == 0 || (size.ws_row >= ScreenRows && size.ws_col >= ScreenColumns);
    if (fits_) {
        Send(Concat(EnterModes, ClearAll, painter_.Update(shared_->video)));
    } else {
        Send(Concat(EnterModes, ClearAll, "This window is ", std::to_string(size.ws_col), " x ",
                    std::to_string(size.ws_row), ".\r\nPlease enlarge it to 80 x 25."));
    }
}

void Terminal::GiveBack() {
    if (!interactive_) return;
    Send(Concat(ClearAll, LeaveModes));
    ::tcsetattr(STDIN_FILENO, TCSANOW, &shared_->found_modes);
}

void Terminal::AskForEnter() {
    if (interactive_) Send("\nPress Enter to go back. ");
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

/*
 * Runs real programs on pseudo-terminals and keeps a small picture of what they draw. A child
 * process writes to the terminal, Update gathers its bytes in undrawn_, and Draw turns whole
 * characters and sequences into cells_, the cursor position and the list of modes. No thread reads
 * in the background, so the picture stands still until Update runs; Shows and WaitForEnd run it
 * themselves while they wait. Those waits go through Eventually and end when Patience has passed.
 */
#include "tests/support/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/linux/device.h"
#include "platform/video.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

[[noreturn]] void BecomeProcess(Lines command, const std::string& terminal) {
    ::setsid();
    // After setsid the session has no controlling terminal, so on Linux this open, without
    // O_NOCTTY, makes the line the controlling one.
    const int line = ::open(terminal.c_str(), O_RDWR);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(line, standard);
    ::close(line);
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execvp(argv.front(), argv.data());
    ::_exit(127);
}

// The codes skip 16 and 22: F5 is 15, but F6 is 17. A number outside 1-12 makes at() throw.
int CodeOfFunctionKey(int number) {
    constexpr std::array Codes = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    return Codes.at(static_cast<std::size_t>(number - 1));
}

}  // namespace

// Tests the condition before the clock, so it runs at least once and costs no wait when it already
// holds.
bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

Pty::Pty() : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK)) {
    if (!master_.IsOpen() || ::unlockpt(master_.Number()) != 0) throw std::runtime_error("no pseudo-terminal");
    device_ = ::ptsname(master_.Number());
    slave_ = Descriptor{::open(device_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)};
    termios modes = Modes();
    ::cfmakeraw(&modes);
    ::tcsetattr(slave_.Number(), TCSANOW, &modes);
}

termios Pty::Modes() const {
    termios modes{};
    ::tcgetattr(slave_.Number(), &modes);
    return modes;
}

void Pty::Send(std::string_view bytes) const {
    if (!WriteToDevice(master_.Number(), bytes, Patience).empty()) throw std::runtime_error("nobody reads " + device_);
}

// The limit covers only the first bytes. The master does not block, so the loop then drains what
// is there and stops when read has nothing more.
std::string Pty::Take(Duration limit) const {
    pollfd input{master_.Number(), POLLIN, 0};
    ::poll(&input, 1, static_cast<int>(limit.count()));
    std::string bytes;
    std::array<char, 4096> buffer;
    for (ssize_t count = 0; (count = ::read(master_.Number(), buffer.data(), buffer.size())) > 0;) {
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

// Looks in unread_ before reading, because an earlier call may have left text there. With
// "OK\rREADY" and the end "\r" it returns "OK\r" and keeps "READY".
std::string Pty::TakeUntil(std::string_view end) {
    if (!Eventually([&] { return Contains(unread_, end) || Contains(unread_ += Take(10ms), end); })) {
        return std::exchange(unread_, {});
    }
    std::string taken = unread_.substr(0, unread_.find(end) + end.size());
    unread_.erase(0, taken.size());
    return taken;
}

void Pty::Unplug() {
    master_.Close();
    slave_.Close();
}

Window::Window(const Lines& command, const std::filesystem::path& folder, const std::filesystem::path& vesk_home,
               int rows)
    : cells_(ScreenRows, Lines(ScreenColumns, " ")) {
    // Set before the fork, so that the program finds its size at its first look. The picture keeps
    // ScreenRows rows whatever `rows` says.
    const winsize size{static_cast<unsigned short>(rows), ScreenColumns, 0, 0};
    ::ioctl(pty_.DescriptorNumber(), TIOCSWINSZ, &size);
    process_ = ::fork();
    if (process_ < 0) throw std::runtime_error("no process");
    if (process_ > 0) return;
    ::setenv("VESK_HOME", vesk_home.c_str(), 1);
    ::setenv("TERM", "xterm-256color", 1);
    std::filesystem::current_path(folder);
    BecomeProcess(command, pty_.Device());
}

Window::~Window() {
    // A child already waited for has given up its number, which another process may now have.
    // Otherwise the negative number kills the group that setsid made, and the plain one a child
    // that has not come that far.
    if (status_) return;
    ::kill(-process_, SIGKILL);
    ::kill(process_, SIGKILL);
    ::waitpid(process_, nullptr, 0);
}

void Window::Signal(int signal) const { ::kill(process_, signal); }

std::optional<int> Window::WaitForEnd() {
    Eventually([this] {
        // Output is drained on each try, since a process blocked on a full terminal would never
        // end.
        if (int status = 0; !status_ && ::waitpid(process_, &status, WNOHANG) == process_) status_ = status;
        Update();
        return status_.has_value();
    });
    return status_;
}

bool Window::Shows(std::string_view text, std::optional<int> row) {
    const auto shown = [&] { return Contains(row ? Row(*row) : Text(), text); };
    Update();
    return Eventually([&] {
        if (!shown()) Update(10ms);
        return shown();
    });
}

std::string Window::Row(int row) const {
    std::string text;
    for (const std::string& cell : cells_.at(static_cast<std::size_t>(row - 1))) text += cell;
    return TrimRight(text);
}

std::string Window::Text() const {
    std::string text;
    for (int row = 1; row <= ScreenRows; ++row) text += Row(row) + '\n';
    return text;
}

void Window::Update(Duration limit) {
    undrawn_ += pty_.Take(limit);
    Draw();
}

/// Just enough of a terminal for what the programs send. Half a sequence or character waits for its rest.
void Window::Draw() {
    std::string_view rest = undrawn_;
    while (!rest.empty()) {
        std::size_t length = code_page::Utf8Length(rest.front());
        const bool short_sequence = rest.front() == ascii::Esc && rest.size() > 1 && rest[1] != '[';  // as "\033>"
        // For "\033[12;5H" the final byte is at index 6, so length is 7 and Obey gets "12;5" and
        // 'H'. Without a final byte npos + 1 wraps to 0, and the sequence waits.
        if (rest.front() == ascii::Esc) length = short_sequence ? 2 : rest.find_first_not_of("0123456789;? ", 2) + 1;
        if (length == 0 || length > rest.size()) break;
        if (short_sequence) {
            // It changes nothing that is drawn.
        } else if (rest.front() == ascii::Esc) {
            Obey(rest.substr(2, length - 3), rest[length - 1]);
        } else if (rest.front() == ascii::Lf) {
            // A line feed also returns to the first column, and on the last row nothing scrolls.
            row_ = std::min(row_ + 1, cells_.size() - 1);
            column_ = 0;
        } else if (rest.front() >= ' ' && column_ < ScreenColumns) {
            cells_.at(row_).at(column_++) = rest.substr(0, length);
        }
        rest.remove_prefix(length);
    }
    undrawn_ = std::string{rest};
}

void Window::Obey(std::string_view parameters, char command) {
    if (parameters.starts_with('?') && Contains("hlsr", command)) modes_.push_back(Concat(parameters, command));
    if (command == 'J') cells_.assign(ScreenRows, Lines(ScreenColumns, " "));
    if (command != 'H') return;
    Lines place = Split(parameters, ';');
    // A missing column counts as 1: "12" goes to row_ 11, column_ 0.
    place.resize(2, "1");
    row_ = static_cast<std::size_t>(WholeVal(place[0]) - 1);
    column_ = static_cast<std::size_t>(WholeVal(place[1]) - 1);
}

std::string keys::F(int number) { return Concat("\033[", std::to_string(CodeOfFunctionKey(number)), '~'); }
std::string keys::ShiftF(int number) { return Concat("\033[", std::to_string(CodeOfFunctionKey(number)), ";2~"); }

}  // namespace vesk::test

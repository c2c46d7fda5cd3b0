// The logger in xterm as it comes, on an X server of the test's own, typed at through that server as at a keyboard.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>

#include <csignal>

#include "logger/files/copy_log.h"
#include "logger/records/call_index.h"
#include "logger/records/log.h"
#include "logger/records/name_file.h"
#include "platform/linux/process.h"
#include "tests/support/pty.h"
#include "tests/support/samples.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

namespace fs = std::filesystem;
using logger::CopyLogName;
using testing::ContainsRegex;

/// Waits no longer than patience, so that a program that hangs fails the test instead of holding it up.
int WaitAWhile(pid_t child) {
    int status = 0;
    if (!Eventually([&] { return ::waitpid(child, &status, WNOHANG) == child; })) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    return status;
}

/// A program beside the test, in a session of its own, ended with the test on every path.
class Companion {
public:
    /// `variables` are "NAME=value", or "NAME" for one that the program must not see. What it prints goes to `log`.
    Companion(const Lines& command, const Lines& variables, const fs::path& folder, const fs::path& log,
              std::optional<int> handed_down = std::nullopt)
        : process_(::fork()) {
        if (process_ < 0) throw std::runtime_error("no process");
        if (process_ > 0) return;
        ::setsid();
        for (const std::string& variable : variables) {
            if (const std::size_t equals = variable.find('='); equals == std::string::npos) {
                ::unsetenv(variable.c_str());
            } else {
                ::setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
            }
        }
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(::open("/dev/null", O_RDONLY), STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        if (handed_down) ::fcntl(*handed_down, F_SETFD, 0);
        Lines arguments = command;
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (::chdir(folder.c_str()) == 0) ::execvp(argv.front(), argv.data());
        ::_exit(127);
    }
    Companion(const Companion&) = delete;
    Companion& operator=(const Companion&) = delete;

    ~Companion() {
        if (HasEnded()) return;
        ::kill(process_, SIGTERM);
        WaitAWhile(process_);
    }

    bool HasEnded() {
        ended_ = ended_ || ::waitpid(process_, nullptr, WNOHANG) == process_;
        return ended_;
    }

private:
    pid_t process_;
    bool ended_ = false;
};

/// Xvfb, which chooses a display that nobody uses and names it when it is ready.
class XServer {
public:
    explicit XServer(const fs::path& folder) {
        std::array<int, 2> pipe{};
        if (::pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        const Descriptor answer{pipe[0]};
        Descriptor handed_down{pipe[1]};
        server_.emplace(
            Lines{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-nolisten", "tcp", "-screen", "0", "800x600x24"},
            Lines{}, folder, folder / "Xvfb.log", pipe[1]);
        handed_down.Close();

        std::string number;
        pollfd ready{answer.Number(), POLLIN, 0};
        for (char digit = 0; !number.ends_with('\n');) {
            if (::poll(&ready, 1, static_cast<int>(Patience.count())) <= 0 || ::read(answer.Number(), &digit, 1) != 1)
                throw std::runtime_error("Xvfb has named no display: " + ReadFile(folder / "Xvfb.log"));
            number += digit;
        }
        number.pop_back();
        display_ = ":" + number;
    }

    /// "DISPLAY=:n", for every program that is to use this server and no other.
    std::string Variable() const { return "DISPLAY=" + display_; }

private:
    std::optional<Companion> server_;
    std::string display_;
};

class InXterm : public testing::Test {
protected:
    void SetUp() override {
        for (const char* const program : {"Xvfb", "xterm", "xdotool"}) {
            ASSERT_TRUE(IsOnPath(program)) << program << " is missing: install xvfb, xterm and xdotool";
        }
        WriteSampleFolder(drives, "50");
        x_server.emplace(drives.Home());
    }

    /// Runs the shell script in xterm as it comes: none of the user's resources or settings reach it.
    void Start(const std::string& script) {
        const fs::path home = drives.Home();
        xterm.emplace(
            Lines{"xterm", "-geometry", "80x25", "-e", "sh", "-c", script},
            Lines{x_server->Variable(), "HOME=" + home.native(), "VESK_HOME=" + home.native(),
                  "XAUTHORITY=" + (home / "Xauthority").native(), "LC_ALL=C.UTF-8", "XENVIRONMENT", "XAPPLRESDIR",
                  "XUSERFILESEARCHPATH", "COLORTERM", "VESKO=" + (DistFolder() / "VESKO.EXE").native()},
            drives.CurrentFolder(), home / "xterm.log");
        window = Xdotool({"search", "--sync", "--onlyvisible", "--class", "XTerm"});
        window = window.substr(0, window.find('\n'));
        ASSERT_FALSE(window.empty()) << "xterm has shown no window";
    }

    std::string Xdotool(const Lines& arguments) const {
        Lines command = {"xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const Outcome outcome =
            RunProcess({Launch::Kind::Quiet, command}, drives.Home(), {x_server->Variable()}, WaitAWhile);
        EXPECT_TRUE(outcome.succeeded) << JoinLines(command) << outcome.output;
        return outcome.output;
    }

    /// Focuses the window first: xterm ignores keys that are sent to one window alone, as a program would.
    void Press(const Lines& keys) const {
        Lines arguments = {"windowfocus", "--sync", window, "key", "--delay", "20"};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        Xdotool(arguments);
    }
    void Type(const std::string& text) const {
        Xdotool({"windowfocus", "--sync", window, "type", "--delay", "20", text});
    }

    /// What the file of the current folder holds, or nothing while it is not there.
    std::string Contents(std::string_view name) const { return drives.Exists(name) ? drives.Read(name) : ""; }
    bool Holds(std::string_view name, std::string_view text) const {
        return Eventually([&] { return Contains(Contents(name), text); });
    }

    /// Keys typed before the logger has set its modes would be seen by the terminal's line editing instead.
    bool LoggerHasTheKeyboard() const {
        return Eventually([&] {
            const std::string device = Contents("TTY").substr(0, Contents("TTY").find('\n'));
            const Descriptor terminal{device.empty() ? -1 : ::open(device.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC)};
            termios modes{};
            return terminal.IsOpen() && ::tcgetattr(terminal.Number(), &modes) == 0 && (modes.c_lflag & ICANON) == 0;
        });
    }

    Station station;
    const Drives& drives = station.drives;
    std::optional<XServer> x_server;
    std::optional<Companion> xterm;
    std::string window;
};

TEST_F(InXterm, AltKeysReachTheLoggerAndTheUsersSettingIsBackAfterIt) {
    // After the logger a second program asks xterm for its Alt setting, and reads Alt-Q.
    const std::string script = R"sh(tty >TTY; "$VESKO"; echo $? >ENDED
        stty raw -echo; printf '\033[?1036$p'; head -c 11 >MODE; head -c 2 >AFTER)sh";
    ASSERT_NO_FATAL_FAILURE(Start(script));
    ASSERT_TRUE(LoggerHasTheKeyboard());
    Press({"Return"});
    ASSERT_TRUE(Eventually([&] { return drives.Exists(CallIndexName); }));

    // In CW the logger keeps a national letter as it was typed.
    Press({"alt+w"});
    Type("oh1abc");
    Press({"Return"});
    Type("579");
    Press({"Return"});
    Type("väinö");
    Press({"Return", "Return"});
    EXPECT_TRUE(Holds(NameFileName, "OH1ABC    " + FromUtf8("VÄINÖ"))) << Left(Contents(NameFileName), 28);
    EXPECT_EQ(LogFile{drives}.Row(FirstQsoRow)[qso_row::ModeDigit], "1");

    Type("g4xyz");
    Press({"Return", "alt+c"});
    ASSERT_TRUE(Holds(CopyLogName, "---COPY QSO-SCR1---")) << Contents(CopyLogName);
    EXPECT_THAT(Contents(CopyLogName), ContainsRegex("---COPY QSO-SCR1---[0-9:]{8} Call= G4XYZ"));
    Press({"Escape", "alt+q"});
    Type("Q");
    ASSERT_TRUE(Holds("ENDED", "\n"));
    EXPECT_EQ(Contents("ENDED"), "0\n");

    EXPECT_TRUE(Holds("MODE", "\033[?1036;2$y")) << Contents("MODE");  // reset, as xterm comes
    Press({"alt+q"});
    EXPECT_TRUE(Holds("AFTER", "ñ")) << Contents("AFTER");
}

}  // namespace
}  // namespace vesk::test

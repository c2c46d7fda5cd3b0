// The probe as a real process: in tmux, on a bare pseudo-terminal, and without a terminal.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/key.h"
#include "platform/linux/process.h"
#include "tests/support/pty.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Probe : public testing::Test {
protected:
    /// tmux runs a command with the user's shell, and so does the probe at its key s: it must be one that we know.
    Outcome Shell(const std::string& line) const {
        // PROBE and VESK_HOME are handed over as variables, so a command line can name them
        // without quoting a path into its text.
        return RunProcess({Launch::Kind::Quiet, {"sh", "-c", line}}, drives.CurrentFolder(),
                          {"PROBE=" VESK_PROBE, "VESK_HOME=" + drives.Home().native(), "SHELL=/bin/sh"});
    }
    Window Open() const { return {{VESK_PROBE}, drives.CurrentFolder(), drives.Home()}; }
    /// The script serves as the editor, the shell and the modem hook.
    Window OpenWith(const std::string& script) const {
        const std::string path = drives.Resolve("HOOK");
        ReplaceFile(path, "#!/bin/sh\n" + script, true);
        return {{"/usr/bin/env", "VISUAL=" + path, "SHELL=" + path, VESK_PROBE}, drives.CurrentFolder(), drives.Home()};
    }
    // The settings are read when a program starts, so a test calls this before it opens the
    // window, or before it lets a running probe start its child.
    void Configure(std::string_view text) const { ReplaceFile(drives.Home() / "host.conf", text, false); }

    Station station;
    const Drives& drives = station.drives;
};

class ProbeInTmux : public Probe {
protected:
    // The server is a process of its own and would outlive the test, together with the pane and
    // whatever still runs in it.
    void TearDown() override { Tmux("kill-server"); }

    /// The server ends some time after it is told to, and must not be the one that the next start reaches.
    void StopTmux() const {
        Tmux("kill-server");
        std::filesystem::remove(drives.Home() / "tmux");
    }

    // The socket lies in the station's home, so each test talks to its own server, and /dev/null
    // as the configuration keeps the user's tmux settings out. Only the output is returned: a
    // command that fails shows itself in the text that a later check misses.
    std::string Tmux(const std::string& command) const {
        return Shell("tmux -u -f /dev/null -S \"$VESK_HOME/tmux\" " + command).output;
    }

    /// When the probe has ended, the pane tells whether the terminal's settings are as they were. `before` runs
    /// first in the pane's shell.
    void Start(int rows = 25, std::string_view before = "") const {
        // The inner sh writes its number and then becomes the probe through exec, so PID holds the
        // number of the probe itself. The line after it compares the output of stty -g with the
        // one taken before. The last exec cat keeps the pane alive, so that its content can still
        // be captured. No core file is written when a test makes the probe abort.
        drives.Write("\\RUN", Concat(before, R"sh(
            ulimit -c 0; found=$(stty -g); sh -c 'echo $$ >../PID; exec "$PROBE"'
            [ "$found" = "$(stty -g)" ] && echo restored; exec cat)sh"));
        // The options are set before the session is made, in one command line, so that the first
        // pane already starts with them.
        Tmux(Concat("start-server \\; set -g status off \\; set -g default-terminal tmux-256color \\; ",
                    "new-session -d -x 80 -y", NumText(rows), " 'COLORTERM= sh ../RUN'"));
    }

    testing::AssertionResult Shows(std::string_view text) const {
        // The pane is captured anew at each try, because the probe draws at its own pace.
        if (Eventually([&] { return Contains(Tmux("capture-pane -p"), text); })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << text << " is not in\n" << Tmux("capture-pane -p");
    }

    void ExpectTerminalAsFound() const {
        EXPECT_TRUE(Shows("restored"));
        // In the order of the flags: no alternate screen, no mouse reports, a visible cursor,
        // wrapping on, and the cursor keys and the keypad sending their normal codes.
        EXPECT_EQ(Tmux("display -p '#{alternate_on}#{mouse_any_flag}#{cursor_flag}#{wrap_flag}#{keypad_cursor_flag}"
                       "#{keypad_flag}'"),
                  "001100\n");
    }
};

TEST_F(ProbeInTmux, DrawsInColourAndGetsEveryKey) {
    Start();
    ASSERT_TRUE(Shows("parent ╔═╗ ←[2J•\n"));
    ASSERT_TRUE(Shows("last\n"));
    // Only the top line is captured, with its escape sequences. The two strings are a foreground
    // and a background from the palette of 256 colours.
    EXPECT_THAT(Tmux("capture-pane -p -e -E 0"), AllOf(HasSubstr("38;5;227m"), HasSubstr("48;5;19m")));

    // The left side is what tmux send-keys is given, the right side what the probe must make of
    // it. "C-] x" is two keystrokes that arrive as the one key Alt-X. None of the keys is a
    // command of the probe, so each does nothing but raise the count.
    std::vector<std::pair<std::string, Key>> keys = {{"Up", Scan::Up},       {"Down", Scan::Down},
                                                     {"Left", Scan::Left},   {"Right", Scan::Right},
                                                     {"PgUp", Scan::PgUp},   {"PgDn", Scan::PgDn},
                                                     {"Home", Scan::Home},   {"IC", Scan::Ins},
                                                     {"DC", Scan::Del},      {"BTab", Scan::ShiftTab},
                                                     {"M-q", Scan::AltQ},    {"M-h", Scan::AltH},
                                                     {"M-m", Scan::AltM},    {"C-] x", Scan::AltX},
                                                     {"Escape", ascii::Esc}, {"Enter", '\r'},
                                                     {"BSpace", '\b'},       {"Tab", '\t'},
                                                     {"C-c", '\x03'},        {"C-d", '\x04'},
                                                     {"C-q", '\x11'},        {"C-s", '\x13'},
                                                     {"C-y", '\x19'},        {"C-z", '\x1A'},
                                                     {"ä", "ä"_ch},          {"Ö", "Ö"_ch},
                                                     {"å", "å"_ch}};
    // The prefix and the number make the tmux name, such as "S-F" and 3 for "S-F3". Four modifiers
    // with twelve keys each add 48 keys to the table.
    for (const auto& [prefix, modifier] :
         {std::pair{"F", Modifier::None}, {"S-F", Modifier::Shift}, {"C-F", Modifier::Ctrl}, {"M-F", Modifier::Alt}}) {
        for (int n = 1; n <= 12; ++n) keys.emplace_back(prefix + std::to_string(n), FunctionKey(n, modifier));
    }
    // Runs in step with the counter in the probe, so a key that is lost, or that arrives as two,
    // fails at the next comparison.
    int count = 0;
    for (const auto& [name, key] : keys) {
        Tmux("send-keys " + name);
        // Built as the probe's NameOf builds it. The full stop that follows ends the number, so
        // that "scan 6" is not found in "scan 60".
        const std::string expected =
            key.IsExtended() ? " scan" + NumText(static_cast<int>(key.scan)) : " char" + NumText(key.character);
        ASSERT_TRUE(Shows(Concat('#', std::to_string(++count), expected, '.'))) << name;
    }
    // A press and a release in the SGR mouse format, which gives the column before the row. The
    // probe prints the row first, hence "23 78".
    Tmux("send-keys -l '\033[<0;78;23M\033[<0;78;23m'");
    EXPECT_TRUE(Shows("click 23 78"));
}

TEST_F(ProbeInTmux, AChildDrawsOverTheScreenAndTheLastScreenStays) {
    Start();
    ASSERT_TRUE(Shows("parent"));
    // The first key starts the child, the second is the one the child waits for, and the third
    // ends the parent.
    Tmux("send-keys c k q");
    ExpectTerminalAsFound();
    // CHILD covers the first five letters of "parent" and leaves the t, which shows that the child
    // did not clear the screen. 107 is the code of 'k'.
    EXPECT_THAT(Tmux("capture-pane -p -S -"),
                AllOf(HasSubstr("CHILDt ╔═╗"), HasSubstr("tail -rf ;touch A|touch B >C $(touch D)"),
                      HasSubstr("child got char 107")));
    // Had a shell read the tail, its touch commands and its redirection would have left files
    // here.
    EXPECT_THAT(drives.List("*"), ElementsAre());
}

TEST_F(ProbeInTmux, SigtermEndsItAndItsChildInOrder) {
    Start();
    ASSERT_TRUE(Shows("parent"));
    Tmux("send-keys c");
    // The signal goes to the parent alone, while the child waits for a key. Both have to end.
    ASSERT_TRUE(Shows("CHILD"));
    ::kill(WholeVal(drives.Read("\\PID")), SIGTERM);
    ExpectTerminalAsFound();
    EXPECT_TRUE(drives.Exists("SAVED"));
}

TEST_F(ProbeInTmux, ACrashRestoresTheTerminal) {
    Start();
    ASSERT_TRUE(Shows("parent"));
    Tmux("send-keys !");
    ExpectTerminalAsFound();
}

TEST_F(ProbeInTmux, AnyStraySignalThatEndsItRestoresTheTerminal) {
    for (const int signal : {SIGPROF, SIGRTMIN + 3}) {
        Start();
        ASSERT_TRUE(Shows("parent"));
        ::kill(WholeVal(drives.Read("\\PID")), signal);
        ExpectTerminalAsFound();
        // Remove tells whether the file was there, so it checks this round and clears the folder
        // for the next one.
        EXPECT_TRUE(drives.Remove("SAVED")) << ::strsignal(signal);
        StopTmux();
    }
}

TEST_F(ProbeInTmux, AStraySignalEndsItWhileAShellOrAnEditorHasTheTerminal) {
    // Started from a shell with job control, as an operator starts it. The shell of the DOS key takes the terminal
    // for itself, the editor shares it; either writes its number into CHILD. The editor also sets the cursor keys
    // and the keypad to their other codes, and saves its text before it waits.
    const std::string script = drives.Resolve("\\CHILD.SH");
    // One script plays both parts: without an argument it becomes an interactive shell, with a
    // file name it is the editor. As exec keeps the process number, CHILD stays right for the sh
    // or the sleep that follows. COPY gets its name by mv only when it is complete, so a test that
    // sees it can read the whole path.
    ReplaceFile(script, R"sh(#!/bin/sh
        echo $$ >CHILD; [ $# = 0 ] && exec sh -i
        printf '\033[?1h\033='; echo edited >"$1"; echo "$1" >COPY.NEW; mv COPY.NEW COPY; exec sleep 60)sh",
                true);
    // SIGABRT stands for a crash: the terminal is restored and the child ends, but nothing is
    // saved.
    const struct {
        const char* key;
        int signal;
        bool orderly;
    } cases[] = {{"d", SIGPROF, true}, {"e", SIGUSR1, true}, {"d", SIGABRT, false}, {"e", SIGABRT, false}};
    for (const auto& [key, signal, orderly] : cases) {
        const std::string name = Concat(key, ' ', ::strsignal(signal));
        // Job control is switched on in the pane's shell, and the prompt is one that the test can
        // wait for.
        Start(25, Concat("set -m; export PS1='DOS> ' SHELL='", script, "' VISUAL='", script, "'"));
        ASSERT_TRUE(Shows("parent")) << name;
        Tmux(Concat("send-keys ", key));
        const bool editor = key == std::string_view{"e"};
        if (editor) {
            ASSERT_TRUE(Eventually([&] { return drives.Exists("COPY"); })) << name;
        } else {
            ASSERT_TRUE(Shows("DOS>")) << name;
        }
        // Read while the child still runs, and used below to find out whether it has gone.
        const pid_t child = WholeVal(drives.Read("CHILD"));
        ::kill(WholeVal(drives.Read("\\PID")), signal);

        ExpectTerminalAsFound();
        // Signal 0 is not delivered. It only asks whether the process exists, and a result other
        // than 0 means that it does not.
        EXPECT_NE(::kill(WholeVal(drives.Read("\\PID")), 0), 0) << name << ": it is still there";
        EXPECT_NE(::kill(child, 0), 0) << name << ": the child goes on";
        EXPECT_EQ(drives.Remove("SAVED"), orderly) << name;
        if (editor) {
            // At the orderly end the editor's copy goes where it would at SIGTERM, and nothing is left behind. A
            // crash can write nothing, and leaves the copy with the text.
            const std::string copy = drives.ReadLines("COPY").at(0);
            EXPECT_EQ(drives.Exists("NOTE.TXT") ? drives.ReadLines("NOTE.TXT") : Lines{},
                      orderly ? Lines{"edited"} : Lines{})
                << name;
            EXPECT_EQ(std::filesystem::exists(copy), !orderly) << name;
            // After a crash the copy is still in its folder, which would otherwise stay behind
            // after the test.
            std::filesystem::remove_all(std::filesystem::path{copy}.parent_path());
            drives.Remove("COPY");
        }
        drives.Remove("CHILD");
        drives.Remove("NOTE.TXT");
        StopTmux();
    }
}

TEST_F(ProbeInTmux, ASmallWindowIsAskedToGrow) {
    // One row short of the 25 that the probe needs. It starts to draw once the window has grown,
    // without being started again.
    Start(24);
    ASSERT_TRUE(Shows("Please enlarge it to 80 x 25."));
    Tmux("resize-window -y 25");
    EXPECT_TRUE(Shows("parent"));
}

TEST_F(ProbeInTmux, WhatTheShellPrintedStaysUntilEnter) {
    Start();
    ASSERT_TRUE(Shows("parent"));
    Tmux("send-keys s");
    // The 42 proves that a shell has worked out $((6*7)), and that the line was not merely echoed.
    ASSERT_TRUE(Shows("Shell 42\n\nPress Enter"));
    // Neither key reaches the probe: the 's' is number 1 and the F2 that follows is number 2.
    // Enter alone ends the wait.
    Tmux("send-keys C-d Enter");
    ASSERT_TRUE(Shows("#1 char 115"));
    Tmux("send-keys F2");
    EXPECT_TRUE(Shows("#2 scan 60"));
}

TEST_F(Probe, XtermKeepsTheUsersAltSettingAsideOnceAndGetsItBackAtEveryWayOut) {
    // "s" saves the setting, "h" makes Alt send Esc first, "r" restores. xterm keeps a single setting aside, so
    // it may be saved only while the terminal is as the user had it.
    const auto alt_modes = [](const Window& window) {
        // Collects the last letter of each sequence for mode 1036, in the order in which the
        // window received them.
        std::string modes;
        for (const std::string& mode : window.Modes()) {
            if (mode.starts_with("?1036")) modes += Concat(mode.back(), ' ');
        }
        return TrimRight(modes);
    };
    Window window = OpenWith("exit 0");
    ASSERT_TRUE(window.Shows("parent"));
    window.Type("e");
    ASSERT_TRUE(window.Shows("#1"));
    window.Type("s");
    ASSERT_TRUE(window.Shows("Press Enter"));
    window.Type("\r");
    ASSERT_TRUE(window.Shows("#2"));
    // The 'c' is the third key of the probe. The 'k' goes to the child, lets it end, and is not
    // counted.
    window.Type("ck");
    ASSERT_TRUE(window.Shows("#3"));
    window.Signal(SIGTERM);
    window.WaitForEnd();
    // Start; editor; shell line; a child of the suite, and the parent after it; SIGTERM.
    EXPECT_EQ(alt_modes(window), "s h r s h r s h h h r");

    Window crashing = Open();
    ASSERT_TRUE(crashing.Shows("parent"));
    crashing.Type("!");
    crashing.WaitForEnd();
    EXPECT_EQ(alt_modes(crashing), "s h r");
}

TEST_F(Probe, AClosedTerminalIsAnOrderlyEnd) {
    Window window = Open();
    ASSERT_TRUE(window.Shows("parent"));
    window.Close();
    EXPECT_EQ(window.WaitForEnd(), 0);
    EXPECT_TRUE(drives.Exists("SAVED"));
}

TEST_F(Probe, SigtermEndsItWhateverAnOutsideProgramDoes) {
    for (const char* const key : {"e", "h"}) {
        // A signal that is ignored stays ignored through exec, so the sleep does not react to HUP
        // or TERM either. BEGUN is made after the trap is set, so the test does not send its
        // signal too early.
        Window window = OpenWith("trap '' HUP TERM; touch BEGUN; exec sleep 60");
        ASSERT_TRUE(window.Shows("parent"));
        window.Type(key);
        ASSERT_TRUE(Eventually([&] { return drives.Remove("BEGUN"); }));
        window.Signal(SIGTERM);
        EXPECT_EQ(window.WaitForEnd(), 0) << key;
        EXPECT_TRUE(drives.Remove("SAVED")) << key;
    }
}

TEST_F(Probe, TheKeysComeBackFromAnOutsideProgramThatMisbehaves) {
    // The first script stops itself and never ends by its own doing. The second starts an
    // interactive shell, which takes the terminal for itself and is then killed before it can hand
    // it back.
    for (const char* const script : {"kill -STOP $$", "exec sh -ic 'kill -KILL $$'"}) {
        Window window = OpenWith(script);
        ASSERT_TRUE(window.Shows("parent"));
        window.Type("d");
        ASSERT_TRUE(window.Shows("#1")) << script;
        window.Type("x");
        EXPECT_TRUE(window.Shows("#2 char 120")) << script;
    }
}

TEST_F(Probe, AChildThatCrashesOrCannotStartIsReported) {
    Window window = Open();
    ASSERT_TRUE(window.Shows("parent"));
    // The '!' is read by the child, which aborts. The parent lives on and reports it.
    window.Type("c!");
    EXPECT_TRUE(window.Shows("VESKSUB.EXE: failed"));
    // A name without a value. The running parent has read its settings already, so it is the next
    // child that stumbles over them.
    Configure("COM1");
    window.Type("c");
    EXPECT_TRUE(window.Shows("host.conf, line 1"));
}

TEST_F(Probe, ATerminalThatIsNotReadHoldsNothingUpAndCatchesUpLater) {
    Window window = Open();
    ASSERT_TRUE(window.Shows("parent"));
    window.Type("f");
    // The window is not read while the test waits for the file, so the terminal's buffer fills up
    // during the flood.
    ASSERT_TRUE(Eventually([&] { return drives.Exists("FLOODED"); }));
    EXPECT_TRUE(window.Shows("#1 char 102"));
}

TEST_F(Probe, EscAndALetterTypedDuringAPauseStayTwoKeysAndReachAChild) {
    Window window = Open();
    ASSERT_TRUE(window.Shows("parent"));
    window.Type("p");
    ASSERT_TRUE(window.Shows("pausing"));
    window.Type("\033");
    // Long enough for the Esc to count as a key of its own. The letter comes while the probe is
    // still pausing, so the two must be told apart as they arrive and not when they are fetched.
    std::this_thread::sleep_for(Duration{500});
    window.Type("ck");
    std::this_thread::sleep_for(Duration{50});
    drives.Write("GO", "");
    // After the pause the Esc is key 2 and the 'c' is key 3, which starts the child. The 'k' was
    // typed ahead by then and has to be passed on to it.
    EXPECT_TRUE(window.Shows("child got char 107"));
    EXPECT_TRUE(window.Shows("#3 char 99"));
}

TEST_F(Probe, BytesAtAPortWakeIt) {
    Pty tnc;
    Configure("COM1 = " + tnc.Device());
    Window window = Open();
    ASSERT_TRUE(window.Shows("parent"));
    window.Type("o");
    ASSERT_TRUE(window.Shows("#1"));
    tnc.Send("cq");
    // Nothing is typed after the 'o', so only the bytes themselves can bring the probe out of its
    // idling. It sends them back in capitals.
    EXPECT_TRUE(window.Shows("port cq"));
    EXPECT_EQ(tnc.TakeUntil("CQ"), "CQ");
}

TEST_F(Probe, AStrayClickDoesNotHideTheKeyThatStopsLongWork) {
    Window window = Open();
    ASSERT_TRUE(window.Shows("parent"));
    // The click lies between the 'w' and the 'x' in the input. The loop behind 'w' asks for keys
    // only, and must find the 'x' beyond the click. The 'w' is shown once that loop has ended.
    window.Type("w\033[<0;1;1M\033[<0;1;1mx");
    EXPECT_TRUE(window.Shows("#1 char 119"));
}

TEST_F(Probe, ASecondStartInTheFolderIsRefused) {
    Window window = Open();
    ASSERT_TRUE(window.Shows("parent"));
    const Outcome second = Shell("$PROBE");
    EXPECT_FALSE(second.succeeded);
    EXPECT_THAT(second.output, HasSubstr("Another program of the suite is running in C:\\STATION. End it first.\n"));

    // SIGKILL leaves no time to tidy up, so the claim on the folder has to vanish with the
    // process.
    window.Signal(SIGKILL);
    window.WaitForEnd();
    EXPECT_TRUE(Shell("$PROBE").succeeded);
}

TEST_F(Probe, WhatItHandsToAChildWinsOverWhatItInherited) {
    ::setenv("VESK_HOME", "/the/operator's/station", 1);
    ::setenv("VESK_INHERITED", "kept", 1);
    // The test's own environment has a VESK_HOME too. The one passed to RunProcess must replace
    // it, while the other variable comes through untouched.
    const Outcome outcome = Shell(R"(echo "$VESK_HOME $VESK_INHERITED")");
    ::unsetenv("VESK_INHERITED");
    ::unsetenv("VESK_HOME");
    EXPECT_EQ(outcome.output, drives.Home().native() + " kept\n");
}

TEST_F(Probe, WithoutATerminalKeysComeFromTheInputAndTheLastScreenIsPrinted) {
    Configure("LPT1 = printer");
    // The keys in turn: 'o' opens the port, 'l' prints the card and 'c' starts the child, which
    // takes the line end as Enter. Then the input is at its end, and that counts as a hang-up.
    const Outcome outcome = Shell("printf 'olc\\n' | $PROBE");
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_THAT(outcome.output, AllOf(HasSubstr("#3 char 99."), HasSubstr("child got char 13")));
    EXPECT_FALSE(Contains(outcome.output, ascii::Esc));
    EXPECT_TRUE(drives.Exists("SAVED"));
    EXPECT_EQ(ReadFile(drives.Home() / "printer"), "card");
}

TEST_F(Probe, BadSettingsAreNamed) {
    Configure("COM1 = /dev/no-such-tnc");
    const Outcome missing = Shell("printf o | $PROBE");
    EXPECT_FALSE(missing.succeeded);
    EXPECT_THAT(missing.output, HasSubstr("ERROR 68: COM1 (/dev/no-such-tnc)"));

    Configure("\nCOM1");
    EXPECT_THAT(Shell("$PROBE").output, HasSubstr("host.conf, line 2"));
}

}  // namespace
}  // namespace vesk::test

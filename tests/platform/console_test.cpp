/*
 * Runs small programs on a simulated PC and checks what they leave on its screen, keyboard and
 * clock, then checks the bytes that Painter sends to a terminal for a Video. In most tests Start
 * runs the body until it ends or waits for input; keys and clicks given after Start let it go on,
 * and the expectations then read the result from outside.
 */
#include <gmock/gmock.h>

#include "platform/linux/painter.h"
#include "tests/support/test_pc.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

Program Doing(std::function<void(Pc&)> action) {
    return [action = std::move(action)](Pc& pc, const std::string&) {
        action(pc);
        return ExitStatus::Done;
    };
}

TEST(Screen, WrapsOnlyWhenMoreFollows) {
    TestPc pc;
    pc.Start(Doing([](Pc& pc) {
        pc.screen.PrintLine(Repeat('a', 80));
        pc.screen.Print(Repeat('b', 81));
        // The full row of 80 and its line end use up row 1 only, so column 80 of row 1 is followed
        // at once by the first "b" of row 2. The 81st "b" goes to row 3.
        EXPECT_EQ(pc.screen.TextAt(1, 80, 2), "ab");
    }));
    EXPECT_EQ(pc.Row(3), "b");
    EXPECT_EQ(pc.Cursor(), (Position{3, 2}));
}

TEST(Screen, Row25NeverScrolls) {
    TestPc pc;
    pc.Start(Doing([](Pc& pc) {
        pc.screen.PrintAt(2, 1, "top");
        pc.screen.PrintAt(25, 1, Repeat('=', 80));
        pc.screen.MoveTo(24, 1);
        pc.screen.PrintLine("low");
    }));
    // The line end on row 24 scrolls rows 1 to 24 up by one: "top" moves from row 2 to 1 and "low"
    // from 24 to 23, while row 25 stays.
    EXPECT_THAT((Lines{pc.Row(1), pc.Row(23), pc.Row(24), pc.Row(25)}), ElementsAre("top", "low", "", Repeat('=', 80)));
}

TEST(Keyboard, LineInputEditsAcrossTheRightEdge) {
    TestPc pc;
    std::string line;
    pc.Start(Doing([&](Pc& pc) { line = pc.keyboard.ReadLine(Repeat('>', 78)); }));
    // The first backspace finds an empty line, Esc clears "wrong", and three backspaces leave "ä"
    // of "äbcd". After 78 columns of prompt "c" and "d" stand on row 2, so erasing them has to go
    // back over the edge.
    pc.Type("\bwrong\033äbcd\b\b\b");
    pc.Press(Scan::F1);
    pc.Type("x\r");
    EXPECT_EQ(line, "äx"_cp);
    EXPECT_EQ(pc.TextAt(1, 78, 3) + pc.Row(2), ">äx");
}

TEST(Keyboard, NumberInputAsksAgain) {
    TestPc pc;
    double number = 0;
    pc.Start(Doing([&](Pc& pc) { number = pc.keyboard.ReadNumber("?"); }));
    // "60N" is no number, which costs one beep and a second question.
    pc.Type("60N\r-25.5\r");
    EXPECT_EQ(number, -25.5);
    EXPECT_EQ(pc.TakeBeeps(), 1);
}

TEST(Keyboard, AClickThatNobodyWantedDoesNotFireLater) {
    TestPc pc;
    pc.Start(Doing([](Pc& pc) {
        EXPECT_EQ(pc.keyboard.WaitForKey(), Key{'k'});
        EXPECT_FALSE(pc.keyboard.ReadClick());
    }));
    // The click arrives while the program waits for a key, and must be gone by the time ReadClick
    // asks.
    pc.ClickAt(23, 1);
    pc.Type("k");
    EXPECT_TRUE(pc.HasEnded());
}

TEST(Clock, RunsOverMidnight) {
    TestPc pc;
    pc.SetTimeOfDay(24h - 100ms);
    pc.Start(Doing([](Pc& pc) {
        EXPECT_EQ(pc.clock.ClockDate() + pc.clock.ClockTime(), "11-14-202623:59:59");
        EXPECT_EQ(pc.clock.UntilNextSecond(), 100ms);
        pc.clock.Pause();
        // The clock stood at 23:59:59.9 and shows 0.1 seconds after the pause, so the date has to
        // move on from the 14th to the 15th.
        EXPECT_EQ(pc.clock.Stamp().ddmmyy + pc.clock.Stamp().hhmm, "1511260000");
        EXPECT_DOUBLE_EQ(pc.clock.ClockSeconds(), 0.1);
    }));
}

TEST(Program, AnUncaughtFailureIsShownUntilAKey) {
    TestPc pc;
    pc.Start(Doing([](Pc& pc) { pc.drives.Write("E:X", ""); }));
    EXPECT_THAT(pc.Text(), HasSubstr("ERROR 71: Drive E: is not ready"));
    pc.Type(" ");
    EXPECT_EQ(pc.Status(), ExitStatus::Failed);
}

TEST(Painter, SendsOnlyWhatHasChanged) {
    Painter painter{Painter::Palette::Sixteen, 0};
    Video video;
    painter.Update(video);
    EXPECT_EQ(painter.Update(video), "");

    video[{2, 3}] = {ascii::Esc, Blinking({Hue::Yellow, Hue::LightCyan})};
    const std::string bytes = painter.Update(video);
    // The changed cell is reached by row and column, an Esc character is drawn as its glyph so
    // that it cannot start a sequence, and the cursor goes back to its place.
    EXPECT_THAT(bytes, HasSubstr("\033[2;3H\033[0;5;93;46m←\033[1;1H"));
    EXPECT_THAT(bytes, Not(HasSubstr(" ")));
}

TEST(Painter, SoundsEachBeep) {
    Painter painter{Painter::Palette::Sixteen, 1};
    Video video;
    video.beeps = 1;
    painter.Update(video);
    video.beeps += 2;
    // The beeps are a running total, so going from 1 to 3 sounds two.
    EXPECT_EQ(painter.Update(video), "\a\a");
}

}  // namespace
}  // namespace vesk::test

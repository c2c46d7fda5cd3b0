/*
 * Drives the help viewer through its keys on a simulated PC and reads the result from the screen
 * rows, the beeps, the exit status and the list files it writes. Texts are mostly numbered lines,
 * so the first row tells which page is showing. Pages have 20 lines and row 25 holds the status or
 * a message. F10 asks for a list file, whose contents are compared with the text or with the pages
 * seen before.
 */
#include <gmock/gmock.h>

#include "help/help_text.h"
#include "help/veskhelp.h"
#include "tests/support/test_pc.h"

namespace vesk::help {
namespace {

using test::TestPc;
using testing::EndsWith;
using testing::HasSubstr;

Lines Numbered(int count) {
    Lines lines;
    while (Length(lines) < count) lines.push_back("line " + std::to_string(lines.size() + 1));
    return lines;
}

// The case of the letters does not matter, but adifx is not taken for ADIF. X.HLP falls back to
// the main help although the test writes no such file, while NO.HLP is reported as missing.
TEST(Veskhelp, TheTailChoosesTheFeature) {
    const struct {
        std::string_view tail, shown;
    } cases[] = {
        {"", "the main help"},      {"adifx", "the main help"},         {"X.HLP", "the main help"},
        {"xy.hlp", "another text"}, {"ad", "Import / Export"},          {"ADIF", "Import / Export"},
        {"/setup", "Install from"}, {"NO.HLP", " File missing NO.HLP"},
    };
    for (const auto& [tail, shown] : cases) {
        TestPc pc;
        pc.drives.WriteLines("VESKHELP.HLP", {"the main help"});
        pc.drives.WriteLines("XY.HLP", {"another text"});
        pc.Start(RunHelpViewer, tail);
        EXPECT_THAT(pc.Text(), HasSubstr(shown)) << tail;
    }
}

// The connection ends before a key answers the message, and the exit status must still tell of the
// failure.
TEST(Veskhelp, AFailureStaysOneWhenNobodyReadsIt) {
    for (const std::string_view tail : {"NO.HLP", "/SETUP"}) {
        TestPc pc;
        pc.Start(RunHelpViewer, tail);
        pc.HangUpNow();
        EXPECT_EQ(pc.Status(), ExitStatus::Failed) << tail;
    }
}

TEST(Pager, KeysTurnThePages) {
    const struct {
        Key key;
        int first_line, beeps;
    } steps[] = {
        {Scan::PgUp, 1, 0},   {Scan::PgDn, 21, 0},  {Scan::PgUp, 1, 0},   {'9', 181, 0}, {'A', 201, 0},
        {Scan::Home, 201, 0}, {Scan::F9, 201, 0},   {'Z', 701, 0},        {' ', 1, 1},   {'a', 721, 0},
        {Scan::PgDn, 741, 1}, {Scan::PgDn, 741, 1}, {Scan::PgUp, 721, 0}, {'c', 1, 1},   {'1', 21, 0},
        {'0', 1, 1},          {'2', 41, 0},         {Scan::F1, 1, 0},
    };
    TestPc pc;
    pc.drives.WriteLines("VESKHELP.HLP", Numbered(745));
    pc.Start(RunHelpViewer);
    EXPECT_EQ(pc.Row(20), "line 20");
    EXPECT_EQ(pc.Row(21), "");
    EXPECT_EQ(pc.Row(25), "F1=VESKHELP.HLP, F2=README.HAM, F3=SOUND_C.HLP, F4=BUFFER.HLP      VESKHELP.HLP");
    for (const auto& step : steps) {
        // Gives the index of the step when a check fails. This needs step to be a reference into
        // the array, not a copy.
        SCOPED_TRACE(&step - steps);
        pc.Press(step.key);
        EXPECT_EQ(pc.Row(1), "line " + std::to_string(step.first_line));
        EXPECT_EQ(pc.TakeBeeps(), step.beeps);
    }
    pc.Press(Scan::F3);
    EXPECT_EQ(pc.Row(25), "           File missing SOUND_C.HLP");
    pc.Type(" ");
    EXPECT_EQ(pc.Status(), ExitStatus::Failed);

    // The keys are wrapped in Key because a braced list in a loop needs a single type.
    for (const Key exit_key : {Key{ascii::Esc}, Key{Scan::AltQ}, Key{Scan::AltX}}) {
        pc.Start(RunHelpViewer);
        pc.Press(exit_key);
        EXPECT_EQ(pc.Status(), ExitStatus::Done);
    }
}

TEST(Pager, EscapesColourTheText) {
    TestPc pc;
    // An escape is Ç with a point, or with two digits and one more character, and none of it is
    // shown; the tab is dropped as well. The cut-off Ç3 at the end takes nothing from the next
    // line, which still reads "1 g".
    pc.drives.Write("VESKHELP.HLP", "aÇ79_bÇ.cÇ30 dÇ55 e\tfÇ3\r\n1 g\r\n"_cp);
    pc.Start(RunHelpViewer);
    EXPECT_EQ(pc.Row(1), "abcdef");
    EXPECT_EQ(pc.Row(2), "1 g");
    const Colour colours[] = {TextColour, colour::Warning, TextColour, colour::Normal, colour::Normal};
    for (int column = 1; const Colour colour : colours) EXPECT_EQ(pc.ColourAt(1, column++), colour);
    EXPECT_EQ(pc.ColourAt(2, 1), colour::Normal);
}

TEST(Pager, TheListFileHasSheetsOfSixtyLines) {
    TestPc pc;
    Lines text = Numbered(120);
    text.front() = "Ç30 lineÇ. 1"_cp;
    pc.drives.WriteLines("CLUSTER.HLP", text);
    pc.Start(RunHelpViewer, "CLUSTER.HLP");
    pc.Type("3");
    pc.Press(Scan::F10);
    // The empty name and abcd are both turned down, which makes the two beeps.
    pc.Type("\rabcd\r");  // this text has no usual list file
    EXPECT_EQ(pc.TakeBeeps(), 2);
    pc.Type("dx.lst\r");
    EXPECT_THAT(pc.Row(25), EndsWith("DX.LST is ready for printer  73s bye"));

    Lines expected = Numbered(120);
    expected[59] += '\f';
    expected[119] += '\f';
    expected.emplace_back("\f");
    EXPECT_EQ(pc.drives.Read("DX.LST"), JoinLines(expected));
}

TEST(Pager, TheListFileReplacesNoOtherKindOfFile) {
    // The first two names fail on their extension. The third has the extension of a list file and
    // fails on the name instead.
    const struct {
        std::string_view name, message;
    } cases[] = {
        {"LOGI.ASC", "Wrong file-extension"},
        {"CW.EA", "Wrong file-extension"},
        {"\\STATION\\score.lst", "Wrong file-name"},
    };
    TestPc pc;
    for (const auto& [name, message] : cases) pc.drives.WriteLines(name, Numbered(3));
    // Taken once the files exist, so that a change to one of them would show in the comparison at
    // the end.
    const auto before = pc.Files();
    for (const auto& [name, message] : cases) {
        pc.Start(RunHelpViewer, "SCORE.LST");
        pc.Press(Scan::F10);
        pc.Type(Concat(name, '\r'));
        EXPECT_THAT(pc.Row(25), HasSubstr(message));
        pc.Type(" ");
    }
    EXPECT_EQ(pc.Files(), before);
}

TEST(Pager, EveryShippedTextPagesAndIsListed) {
    TestPc pc;
    pc.InstallData();
    for (const std::string_view pattern : {"*.HLP", "README.*", "*.TXT", "VESKBEAR.DEF"}) {
        // A pattern that finds nothing would otherwise pass without testing a single text.
        ASSERT_FALSE(pc.drives.List(pattern).empty());
        for (const std::string& name : pc.drives.List(pattern)) {
            SCOPED_TRACE(name);
            pc.Start(RunHelpViewer, name);
            Lines shown;
            const int line_count = Length(pc.drives.ReadLines(name));
            for (int line = 0; line < line_count; ++line) {
                if (line > 0 && line % 20 == 0) pc.Press(Scan::PgDn);
                shown.push_back(pc.Row(line % 20 + 1));
            }
            pc.Press(Scan::F10);
            pc.Type("PAPER.LST\r ");
            EXPECT_EQ(pc.Status(), ExitStatus::Done);

            Lines listed = SplitLines(ToUtf8(Without(pc.drives.Read("PAPER.LST"), '\f')));
            // The last line held only a form feed and is empty now that those are removed.
            listed.pop_back();
            // Screen rows come back without trailing blanks, so the listed lines must lose theirs.
            for (std::string& line : listed) line = TrimRight(line);
            EXPECT_EQ(shown, listed);
        }
    }
}

TEST(Pager, FunctionKeysOpenTheFixedTextsWithTheirListFiles) {
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"VESKHELP.HLP", "VESKHELP.LST"}, {"README.HAM", "README.LST"}, {"SOUND_C.HLP", "SOUND_C.LST"},
        {"BUFFER.HLP", "BUFFER.LST"},     {"README.OH", "READ_OH.LST"}, {"README.DL", "READ_DL.LST"},
        {"README.FR", "READ_FR.LST"},     {"README.SM", "READ_SM.LST"},
    };
    TestPc pc;
    pc.InstallData();
    for (int number = 1; const auto& [text, list] : texts) {
        // Starts with a text that is not in the table, so each key has to change what is shown.
        pc.Start(RunHelpViewer, "CLUSTER.HLP");
        pc.Press(FunctionKey(number++));
        EXPECT_THAT(pc.Row(25), EndsWith(Concat("  ", text)));
        pc.Press(Scan::F10);
        // Enter without a name takes the usual list file of the text, where CLUSTER.HLP above only
        // beeped.
        pc.Type("\r ");
        // The lone form feed at the end makes a list longer than its text.
        EXPECT_GT(Length(pc.drives.ReadLines(list)), Length(pc.drives.ReadLines(text)));
    }
}

}  // namespace
}  // namespace vesk::help

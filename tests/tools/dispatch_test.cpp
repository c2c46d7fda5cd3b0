/*
 * Follows a command tail to the tool that it starts, and checks two of those targets closely: the
 * error screen, which a tail with an error number opens, and AN, which files the answers in
 * RAM3.HAM. Each test prepares files on a PC, starts the program with a tail, and judges it by the
 * screen, the files left behind or the exit status.
 */
#include "tests/tools/tools_pc.h"

namespace vesk::test {
namespace {

// Case does not matter, and letters behind the second are free: "seek" and "ENTER" both find their
// tool. A tail of one character or with unknown letters, like "ZZ", gets the list of tools,
// whereas "X1" and "12345" get the error screen.
TEST(Dispatch, TheFirstTwoLettersChooseTheTool) {
    const struct {
        std::string_view tail, shown;
    } cases[] = {
        {"", "the station tools"},   {"S", "the station tools"}, {"1", "the station tools"},
        {"ZZ", "the station tools"}, {"seek", "F7= LOGI.111"},   {"ENTER", "WARC-BANDS"},
        {"qsl", "QSL PRINT MENU"},   {"BUFFER", "file  (CW.0)"}, {"cw.rtt", "file  (CW.RTT)"},
        {"CONFIG", "file  (CW.0)"},  {"HE", "Your Latitude"},    {"TNC", "Configuration earlier done"},
        {"POI", "LOG FILE"},         {"X1", "E-R-R-O-R"},        {"12345", "E-R-R-O-R"},
    };
    for (const auto& c : cases) {
        // A fresh PC for each case, because a tool may still be waiting for a key when its case
        // ends, and a second program cannot start beside it.
        ToolsPc pc;
        pc.InstallData("*.HLP");
        WriteSampleFolder(pc.drives, "50");
        pc.Vesksub(c.tail);
        EXPECT_THAT(pc.Text(), HasSubstr(c.shown)) << c.tail;
    }
}

TEST(Dispatch, AltHShowsTheToolsHelpAndBringsItsScreenBack) {
    ToolsPc pc;
    pc.InstallData("*.HLP");
    pc.Vesksub("TNC");
    const std::string menu = pc.Text();
    pc.Press(Scan::AltH);
    EXPECT_THAT(pc.Text(), HasSubstr("setting up the station"));
    pc.Press(Scan::F3);
    EXPECT_EQ(pc.Text(), menu);
    // With the help closed, F3 now reaches the tool itself, which answers with a beep.
    pc.Press(Scan::F3);
    EXPECT_EQ(pc.TakeBeeps(), 1);
}

void WriteErrorTexts(const Drives& drives, int entries, int width) {
    Lines lines = {"header"};
    for (int entry = 1; entry <= entries; ++entry) {
        for (const char* const part : {"key", "one", "two", "three"}) {
            lines.push_back(LeftJustified(part + NumText(entry), width));
        }
    }
    drives.WriteLines("VESKERRO.ERR", lines);
}

// Error 1016 shows entry 16, but some numbers are redirected: 1000 shows entry 6, and 1022 shows
// entry 24 or 25 when the third number is 9991 or 9992. The same 9991 behind 1012 changes nothing.
// Numbers may be parted by blanks or slashes.
TEST(ErrorScreen, ShowsTheEntryAndTheNumbersOfALine) {
    const struct {
        std::string_view tail, shown;
        Lines rows;
    } cases[] = {
        {"1099  53 / 12",
         "1099 53 12",
         {"The ERROR number is not listed", "DOS  error Number = 53 ", "RR   error Number = 12 "}},
        {"1016/00/00", "1016/00/00", {"one 16", "two 16", "three 16"}},
        {"1022 0 9990", "1022 0 9990", {"one 22", "two 22", "three 22", "RR   error Number = 9990"}},
        {"1022 0 9991", "1022 0 9991", {"one 24", "two 24", "three 24", "RR   error Number = 9991"}},
        {"1022 0 9992", "1022 0 9992", {"one 25", "two 25", "three 25", "RR   error Number = 9992"}},
        {"1012 0 9991", "1012 0 9991", {"one 12", "two 12", "three 12"}},
        {"1000", "1000", {"one 6", "two 6", "three 6"}},
        {"/101", "101", {"The ERROR number is not listed"}},
        {"////", "==>", {"The ERROR number is not listed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        ToolsPc pc;
        WriteErrorTexts(pc.drives, 25, 40);
        pc.Vesksub(c.tail);
        int row = 13;
        EXPECT_THAT(pc.Row(row), EndsWith(c.shown));
        for (const std::string& text : c.rows) EXPECT_THAT(pc.Row(++row), StartsWith(text));
        // The prompt must follow directly on the expected rows, so a row for a number that should
        // not be shown fails the test too.
        EXPECT_THAT(pc.Row(++row), HasSubstr("Save ERROR NUMBER(s)"));
        pc.Press(Scan::F1);
        EXPECT_EQ(pc.Status(), ExitStatus::Done);
    }
}

TEST(ErrorScreen, SaysSoWhenItsTextsAreShortOrCutOff) {
    // The first file has all its entries, but in lines of only 20 characters; the second has wide
    // lines but ends with entry 15, one before the entry that 1016 needs.
    for (const auto& [entries, width] : {std::pair{25, 20}, std::pair{15, 70}}) {
        ToolsPc pc;
        WriteErrorTexts(pc.drives, entries, width);
        pc.Vesksub("1016");
        EXPECT_THAT(pc.Row(14), StartsWith("ERROR found!. Wrong DIRECTORY"));
    }
}

struct BackupFailureScreen {
    std::string text;
    std::string drive_d;  ///< the folder of drive D
};

/// With the station's home in `parent`, or where test stations lie.
BackupFailureScreen ShowBackupFailure(const std::string& parent) {
    // Has to be set before the PC exists, since the constructor already makes the home folder.
    if (!parent.empty()) ::setenv("TMPDIR", parent.c_str(), 1);
    ToolsPc pc;
    ::unsetenv("TMPDIR");
    pc.InstallData("VESKERRO.ERR");
    pc.Vesksub("1018/71/99");
    return {.text = pc.Text(), .drive_d = pc.drives.Home().lexically_normal().native() + "/D"};
}

TEST(ErrorScreen, NamesTheFolderWhereTheDrivesLieAndBreaksALongOneAtABlank) {
    // Has to outlive both runs, because the second station's home lies inside it.
    const TemporaryFolder outer;
    const std::string long_parent = (outer.Path() / "a-home-of-a-long-name").native();
    std::filesystem::create_directory(long_parent);
    for (const std::string& parent : {std::string{}, long_parent}) {
        const BackupFailureScreen shown = ShowBackupFailure(parent);
        // The folder stands whole at the end of a row, behind "D is" or below it.
        EXPECT_THAT(shown.text, testing::AnyOf(HasSubstr("D is " + shown.drive_d + "\n"),
                                               HasSubstr("D is\n" + shown.drive_d + "\n")));
        EXPECT_THAT(shown.text, Not(HasSubstr("~/vesk")));
    }
}

TEST(HostAnswers, AreTidiedAndFiled) {
    ToolsPc pc;
    pc.drives.WriteLines("RAM3.HAM", {"FIRST RUN"});
    pc.Vesksub("AN");
    Lines answers = {"", "OK", "MYCALL OH2XYZ   ", Repeat('x', 90)};
    answers.resize(30, "more");
    pc.drives.WriteLines("RAM3.HAM", answers);
    pc.Vesksub("AN");

    Lines tidied = {Blanks(9), "OK       ", "MYCALL OH2XYZ", Repeat('x', 79)};
    tidied.resize(20, "more     ");
    EXPECT_EQ(pc.drives.ReadLines("HOSTAN1.HAM"), tidied);
    // The newest answers are in HOSTAN1.HAM, those of the run before in HOSTAN2.HAM, and
    // HOSTAN9.HAM collects both runs, oldest first.
    EXPECT_EQ(pc.drives.Read("HOSTAN2.HAM"), "FIRST RUN\r\n");
    EXPECT_EQ(pc.drives.Read("HOSTAN9.HAM"), "FIRST RUN\r\n" + JoinLines(tidied));
    EXPECT_EQ(pc.Row(3), "MYCALL OH2XYZ");

    pc.drives.Remove("RAM3.HAM");
    // Taken after the removal, so that it shows that a run without answers neither shifts nor
    // extends the filed ones.
    const auto before = pc.Files();
    pc.Vesksub("AN");
    EXPECT_THAT(pc.Text(), HasSubstr("RAM3.HAM"));
    pc.HangUpNow();
    EXPECT_EQ(pc.Status(), ExitStatus::Failed);
    EXPECT_EQ(pc.Files(), before);
}

}  // namespace
}  // namespace vesk::test

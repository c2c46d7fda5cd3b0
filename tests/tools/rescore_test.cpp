/*
 * Rescores a log with the POINTERS command and checks the log, the prefix file and the files
 * around them. Work first scores QSOs as the logger does, writing log, country marks and call
 * index; a test may then change a row or a file behind the scorer's back before it runs the
 * command. An untouched log must come out byte for byte the same, a corrected one with its marks
 * and points moved, and a run that fails or is left must change nothing.
 */
#include "logger/scoring/scorer.h"
#include "tests/tools/tools_pc.h"

namespace vesk::test {
namespace {

class Rescore : public testing::Test {
protected:
    /// Leaves the folder as the logger does after these QSOs.
    void Work(std::string_view contest, std::string_view kinds, const std::vector<LogRow>& qsos) {
        const Drives& drives = pc.drives;
        WriteSampleFolder(drives, contest, kinds);
        LogFile log{drives};
        const ContestRules rules = LoadMessageLines(drives, CurrentMessageFileName, LoggerBuild::Vesko).rules;
        Scorer scorer{ScoringPass::Live, rules,
                      SampleOwnCall,     PrefixFile{drives},
                      CallIndex{drives}, OpenWpxFile(drives, rules.contest, ShortestWpxFileForLogger)};
        // Work runs several times in one test, and calls left in the index from an earlier round
        // would count as worked.
        scorer.Index().Recreate();
        for (const LogRow& qso : qsos) {
            const Score score = scorer.ScoreExchange(qso);
            // Count needs the number that Append returns, and the appended row is the one with
            // marks and points filled in, so the order is score, append, count.
            scorer.Count(score, log.Append(score.row));
        }
        scorer.Save();
        scorer.Index().SaveCheckpoint(log);
    }

    /// Three QSOs, and then the operator finds that the second was DL1AB, not K1ABC again.
    void WorkAndCorrectACall() {
        Work("20", "ZD",
             {Qso("K1ABC", Band::Mhz14, "5"), Qso("K1ABC", Band::Mhz14, "5"), Qso("DL1AB", Band::Mhz14, "14")});
        LogFile log{pc.drives};
        // Row 2 of the file is the first QSO, as row 1 is not a QSO. Writing it back directly
        // leaves its marks, the prefix file and the index as they were for K1ABC.
        LogRow corrected = log.Row(2);
        corrected.Set(qso_row::Call, "dl1ab");
        constexpr Field ReceivedZone{qso_row::Exchange.first, qso_row::Exchange.first + 1};
        corrected.Set(ReceivedZone, "14");
        log.Write(2, corrected);
    }

    // Opens the prefix file anew, so it reads what the command left on the drive. The tests expect
    // '1' after one counted QSO and '2' after two.
    char MarkOf(int country) { return PrefixFile{pc.drives}.Get(country).At(prefix_record::WorkedMark(Band::Mhz14)); }

    ToolsPc pc;
};

const std::vector<LogRow> MixedQsos = {
    Qso("K1ABC", Band::Mhz14, "05 NYC"), Qso("DL1AB", Band::Mhz14, "14"),   Qso("W2XX", Band::Mhz14, "05 NY"),
    Qso("K1ABC", Band::Mhz14, "05 NY"),  Qso("K1ABC", Band::Mhz7, "5 NY"),  Qso("VE3AA", Band::Mhz7, "04 ONT"),
    Qso("OK1AA", Band::Mhz21, "15"),     Qso("I2AA/MM", Band::Mhz21, "33"), Qso("OH1AA", Band::Mhz28, "15"),
};

TEST_F(Rescore, ALogFromTheLoggerStaysAsItIs) {
    const struct {
        std::string_view contest, kinds;
    } contests[] = {{"20", "ZSD"}, {"H0", "WO"}, {"60", "SOD"}, {"C0", "DC"}, {"30", "D"},
                    {"A0", "DC"},  {"21", "ZD"}, {"E0", "DC"},  {"50", "D"}};
    for (const auto& c : contests) {
        SCOPED_TRACE(c.contest);
        Work(c.contest, c.kinds, MixedQsos);
        auto before = pc.Files();
        pc.Vesksub("POINTERS", "\r\rY");
        EXPECT_EQ(pc.Status(), ExitStatus::Done);
        EXPECT_FALSE(CallIndex{pc.drives}.TakeCheckpoint(LogFile{pc.drives}));
        for (const char* const name : {"LOGI.ASC", "PREFIX.ASC", "VESKWPX.WPX"}) {
            EXPECT_TRUE(pc.drives.Read(name) == before.at(name)) << name;
        }
    }
}

TEST_F(Rescore, ACorrectedCallMovesItsMultipliersOn) {
    WorkAndCorrectACall();

    pc.Vesksub("POI", "\r\rY");
    // DL1AB now comes first and takes Z14 and C020. The K1ABC behind it, a duplicate until then,
    // takes Z05 and C099, and the last DL1AB turns into the duplicate with no points.
    EXPECT_THAT(pc.Column(qso_row::Marks), ElementsAre("Z14     C020", "Z05     C099", "        !!!D"));
    EXPECT_THAT(pc.Column(qso_row::Points), ElementsAre(" 2", " 3", " 0"));
    EXPECT_EQ(MarkOf(sample_country::Germany), '1');
    EXPECT_EQ(MarkOf(sample_country::Usa), '1');
}

TEST_F(Rescore, ALogKeptElsewhereBehindALinkIsRescoredThereAndTheLinkStays) {
    WorkAndCorrectACall();
    const std::filesystem::path link = pc.drives.Resolve(LogFileName);
    pc.drives.MakeFolder("D:\\KEPT");
    // The log has to be moved away first, as a link cannot be made under a name that exists. For
    // the link to outlast the run, the command must write through it and not put a new file in its
    // place.
    std::filesystem::rename(link, pc.drives.Resolve("D:\\KEPT\\LOGI.ASC"));
    std::filesystem::create_symlink(pc.drives.Resolve("D:\\KEPT\\LOGI.ASC"), link);

    pc.Vesksub("POI", "\r\rY");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_THAT(pc.Column(qso_row::Points), ElementsAre(" 2", " 3", " 0"));
}

TEST_F(Rescore, TheOperatorDecidesADoubtfulCountry) {
    const struct {
        std::string_view call, typed, pointer, points;
        char germanys_mark;
        std::string_view next_germans_pointer;
    } cases[] = {
        {"3D2AA", "c020\r", "C020", " 3", '2', "    "},
        {"3D2AA", "    \r", "    ", " 3", '1', "C020"},
        {"3D2AA", "\r", "?031", " 3", '1', "C020"},
        {"ZZ1ZZ", "\r", "????", " 3", '1', "C020"},
        {"ZZ1ZZ", "c396\rxc020\r", "C020", " 3", '2', "    "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Concat(c.call, ' ', c.typed));
        Work("20", "D", {Qso(c.call), Qso("DL1AB")});
        // A typed C020 counts for Germany, so the mark goes to 2 and DL1AB is no new country.
        // Blanks settle the question without a country, and DL1AB takes C020 itself. A bare Enter
        // leaves the ? in the pointer, which is reported as an error.
        pc.Vesksub("POI", Concat("\r\rY", c.typed));
        EXPECT_THAT(pc.Column(qso_row::CountryPointer), ElementsAre(c.pointer, c.next_germans_pointer));
        EXPECT_EQ(pc.Column(qso_row::Points).front(), c.points);
        EXPECT_EQ(MarkOf(sample_country::Germany), c.germanys_mark);
        if (!c.pointer.starts_with('?')) continue;
        EXPECT_THAT(pc.Text(), HasSubstr("Error in QSO Nr 1\n 1  Error(s) in LOGI.ASC"));
        pc.Type("\r");
    }
}

TEST_F(Rescore, ANumberBehindTheQuestionMarkScoresForThatCountry) {
    Work("20", "D", {Qso("DL1AB"), Qso("3D2AA")});
    pc.Vesksub("POI", "\r\rY");
    // Steps over the ? so that 020 replaces the digits behind it. The QSO then gets Germany's 2
    // points, where C020 typed in full left it at 3.
    pc.Press(Scan::Right);
    pc.Type("020\r");
    EXPECT_THAT(pc.Column(qso_row::CountryPointer), ElementsAre("C020", "    "));
    EXPECT_THAT(pc.Column(qso_row::Points), ElementsAre(" 2", " 2"));
    EXPECT_EQ(MarkOf(sample_country::Germany), '2');
}

TEST_F(Rescore, APrefixAddedInMidRunServesTheRowsThatFollow) {
    Work("20", "D", {Qso("DL1AB"), Qso("Y21AA"), Qso("Y22BB"), Qso("JA1AA")});
    pc.OnTerminalProgram([](const Lines& arguments) {
        std::string text = ReadFile(arguments.back());
        // Plays the editor on the file named by the last argument. The new text has seven
        // characters like the old, so the columns behind it stay where they are.
        ReplaceFile(arguments.back(), text.replace(text.find("DM-R   "), 7, "DM-R Y2"), false);
    });
    pc.Vesksub("POI", "\r\rYe    \r");
    // Y21AA was answered with blanks and has no country. Y22BB is found through the new prefix
    // without a question, and its pointer is blank because DL1AB already has C020; the two make
    // Germany's mark 2.
    EXPECT_THAT(pc.Column(qso_row::CountryPointer), ElementsAre("C020", "    ", "    ", "C092"));
    EXPECT_EQ(MarkOf(sample_country::Germany), '2');
    EXPECT_EQ(MarkOf(sample_country::Japan), '1');
}

TEST_F(Rescore, ARunThatIsLeftChangesNothing) {
    Work("20", "ZD", {Qso("K1ABC", Band::Mhz14, "5"), Qso("DL1AB"), Qso("3D2AA")});
    // The log was scored with Z and D, so a run carried through under these flags would change its
    // marks and show in the comparison.
    pc.ReplaceLine(CurrentMessageFileName, 35, SampleFlagLine("20", "WD"));
    const auto before = pc.Files();

    pc.Vesksub("POI", "\r\r");
    pc.TypeAhead(" ");
    pc.Type("Yt");
    EXPECT_THAT(pc.Row(1), testing::AllOf(HasSubstr("Germany"), EndsWith("NEW")));
    EXPECT_THAT(pc.Row(12), HasSubstr("DL1 C020"));
    pc.Type("q");
    pc.Vesksub("POI", "\r\rT\rq");
    pc.Vesksub("POI", "\r\rY");
    pc.HangUpNow();
    EXPECT_TRUE(pc.Files() == before);
}

TEST_F(Rescore, AMissingOrDamagedFileIsNamedAndNothingChanges) {
    // The keys of a case run up to the point where its message comes: a bad log shows after the
    // first Enter, a bad prefix file after the second, the others after Y.
    const struct {
        std::string_view file;
        int line;  ///< 0: the file is missing, -1: it is a link to itself
        std::string text;
        std::string_view keys, message;
    } cases[] = {
        {"LOGI.ASC", 0, "", "\r", "==> 1002\n"},
        {"NOSUCH.ASC", 0, "", "nosuch.asc\r", "ERROR 53: nosuch.asc: file not found"},
        {"NOSUCH.ARR", 0, "", "\rnosuch.arr\r", "ERROR 53: nosuch.arr: file not found"},
        {"LOGI.ASC", -1, "", "\r", "LOGI.ASC: Too many levels of symbolic links"},
        {"LOOP.ASC", -1, "", "LOOP.ASC\r", "LOOP.ASC: Too many levels of symbolic links"},
        {"LOGI.ASC", 1, LeftJustified(" 2      Z0", 77) + '*', "\r", "==> 1001\n"},
        {"LOGI.ASC", 3, Blanks(78), "\r", "==> 1002 0 3\n"},
        {"PREFIX.ASC", 7, Blanks(78), "\r\r", "==> 1004\n"},
        {"VESKWPX.WPX", 0, "", "\r\rY", "==> 1013\n"},
        {"CW.0", 0, "", "\r\rY", "==> 1014\n"},
        {"CW.0", 9, "no marker", "\r\rY", "==> 1014 0 9\n"},
        {"CW.0", 35, SampleFlagLine("20", "D"), "\r\rY", "==> 1017\n"},
        {"CW.0", 36, "0102", "\r\rY", "==> 1006\n"},
        {"VESKTNC0.HAM", 0, "", "\r\rY", "VESKTNC0.HAM missing"},
        {"VESKTNC0.HAM", 1, "-200", "\r\rY", "Call missing in VESKTNC0.HAM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Work("A0", "DC", MixedQsos);
        if (c.line <= 0) pc.drives.Remove(c.file);
        if (c.line > 0) pc.ReplaceLine(c.file, c.line, c.text);
        // Taken before the link is made, and the link is removed before the comparison, so it is
        // in neither list.
        const auto before = pc.Files();
        if (c.line < 0) std::filesystem::create_symlink(c.file, pc.drives.Resolve(c.file));
        pc.Vesksub("POI", c.keys);
        EXPECT_THAT(pc.Text(), HasSubstr(c.message));
        ASSERT_FALSE(pc.HasEnded()) << "the paperwork menu would draw over the message";
        pc.Type("\r");
        EXPECT_EQ(pc.Status(), ExitStatus::Failed);
        if (c.line < 0) std::filesystem::remove(pc.drives.Resolve(c.file));
        EXPECT_TRUE(pc.Files() == before);
    }
}

}  // namespace
}  // namespace vesk::test

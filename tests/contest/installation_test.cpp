/*
 * Installs contest and everyday logs on a test PC and checks the files that result. InstallPc
 * prepares a folder of templates and answers prompts by the row that the cursor stands in.
 * MenuRoutes derives key sequences from the contest tables, so a contest added there with a menu
 * text is tested too. The tests type their keys and then compare the log header, the message files
 * and the prefix file, or a snapshot of the whole folder where nothing may change.
 */
#include "logger/records/prefix_file.h"
#include "tests/contest/utility_pc.h"

namespace vesk::test {
namespace {

/// A folder with the shipped templates under their working names.
struct InstallPc : UtilityPc {
    InstallPc() {
        for (const char* pattern : {"CW.*", "TESTCW.*", "PREFIX.*", "VESKZONE.TAB", "OH_TEST.HLP"})
            InstallData(pattern);
        // Column 5 is the first behind "TEST", so TESTCW.VOL is copied to CW.VOL.
        for (const std::string& name : drives.List("TESTCW.*")) drives.Copy(name, Mid(name, 5));
        drives.WriteLines(StationConfigName, SampleStationConfig());
    }

    /// Answers whatever is asked, to the end of the program. `replies` go before the usual ones.
    void AnswerAll(std::vector<std::pair<std::string, std::string>> replies = {}) {
        // The first match wins, so a caller's reply hides the usual one for the same prompt. The
        // empty prompt must stay last: every row starts with it, so the search below always finds
        // a reply and its result can be dereferenced.
        replies.insert(replies.end(), {{"Contest name", "my test\r"},
                                       {"Call  ?", "oh2xyz\r"},
                                       {"CQ-ZONE", "19\r"},
                                       {"AGE", "90\r"},
                                       {"POWER", "100\r"},
                                       {"Four digits", "1987\r"},
                                       {"STATE", "ny\r"},
                                       {"NAME", "kalle\r"},
                                       {"Name", "Kalle\r"},
                                       {"QTH", "espoo\r"},
                                       {"", "\r"}});
        // The comparison minds the case, which is why "NAME" and "Name" are separate entries.
        const auto is_asked = [this](const auto& reply) { return Row(Cursor().row).starts_with(reply.first); };
        // The limit of 30 turns ends the test run even if the program keeps asking.
        for (int turn = 0; turn < 30 && !HasEnded(); ++turn) Type(std::ranges::find_if(replies, is_asked)->second);
    }

    void ExpectAcceptedByTheLogger(std::string_view file, Contest contest) const {
        // Both builds must read the file and find the same contest in it.
        for (const LoggerBuild build : {LoggerBuild::Vesko, LoggerBuild::Veskodsp}) {
            EXPECT_EQ(LoadMessageLines(drives, file, build).rules.contest, contest) << file;
        }
        // The length must come to 67 * 82 = 5494, so a single row that an answer has made longer
        // shows up here.
        EXPECT_EQ(drives.TestLength(file), 67 * 82) << file;
    }
};

/// The keys that lead to each contest that a mode's menus show.
Lines MenuRoutes(ContestMode mode) {
    Lines routes;
    for (const ContestChoice& choice : ContestTable(mode)) {
        // A route has the mode's character first and the contest's key second; the test below
        // reads the contest back from route[1]. Key N needs further answers before it gets to a
        // contest.
        const std::string route =
            Concat(static_cast<char>(mode), choice.key, choice.key == 'N' ? "Nnew\roh2xyz\rYA\r" : "");
        // A contest with a sub menu gives no route of its own, only one for each variant that has
        // a menu text.
        if (!choice.menu_text.empty() && choice.sub_menu.empty()) routes.push_back(route);
        for (const ContestChoice& variant : choice.sub_menu) {
            if (!variant.menu_text.empty()) routes.push_back(route + "my test\roh2xyz\r" + variant.key);
        }
    }
    return routes;
}

TEST(Installation, EveryContestOfTheMenusInstallsFromTheShippedTemplates) {
    InstallPc pc;
    for (const ContestMode mode : {ContestMode::Digital, ContestMode::Cw, ContestMode::Ssb}) {
        for (const std::string& route : MenuRoutes(mode)) {
            SCOPED_TRACE(route);
            // All routes share one folder. The results of the route before are removed so that the
            // checks see only what this run wrote, and so that no existing log changes the
            // questions.
            for (const char* name : {"LOGI.ASC", "CW.0", "PREFIX.ASC"}) pc.drives.Remove(name);
            pc.Enter("install", route);
            pc.AnswerAll();
            // An assertion, since the log and message files read below are only there to compare
            // after a finished installation.
            ASSERT_EQ(pc.Status(), ExitStatus::Done) << pc.Text();

            const Contest contest = ContestOf(route[1], mode).value();
            const LogFile log = OpenLog(pc.drives, LogFileName, LoggerDemands);
            EXPECT_EQ(log.HeaderContest(), contest);
            EXPECT_EQ(log.HeaderMode(), mode);
            EXPECT_EQ(LoadCw0(pc.drives, log).contest, contest);
            pc.ExpectAcceptedByTheLogger("CW.0", contest);
            // Contests with the keys 2, E and H start from the WAE prefix template, the others
            // from the ARR one.
            const std::string_view countries = Contains("2EH", route[1]) ? "PREFIX.WAE" : "PREFIX.ARR";
            // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
            EXPECT_TRUE(pc.drives.Read("PREFIX.ASC") == pc.drives.Read(countries));
        }
    }
}

TEST(Installation, TheExchangeGoesIntoTheHeaderAndTheMessages) {
    const struct {
        // The header turns the first two keys round: "0H" gives H0. Cases that begin with key 1
        // show numbers with letters for some digits, 14 as A4, 5 as T5 and 90 as NT, while those
        // that begin with 0 keep plain digits, such as 05.
        std::string_view keys, header, first_exchange;
    } cases[] = {
        {"0Hwpx\roh2xyz\rY5\rY", " 2      H0    OH2XYZ     05                   WPX", "└599/┴ ┴╔└KN ▀"},
        {"1Hwpx\rea8/oh2xyz/p\rY14\rY", " 2      H1    EA8/OH2XYZ A4                   WPX", "└5NN┴▀"},
        {"0Fea\rea1aa\rY14\rlu\rY", " 2      F0    EA1AA      14 ", "└599/LU LU╔└KN ▀"},
        {"0Fea\roh2xyz\rY0\r41\r15\r\rY", " 2      F0    OH2XYZ     15 ", "└599/╦ ╦╔└KN ▀"},
        {"0Avolta\roh2xyz\rNN15\rY", " 2      A0", "└599/╦ ╦/┴ ┴╔└KN ▀"},
        {"14arrl\rk1abc\rY5\r100\rny\rY", " 2      41    K1ABC      T5 ", "└5NNNY 100▀"},
        {"19asia\roh2xyz\rY15\r9\r90\rY", " 2      91    OH2XYZ     NT ", "└5NN╦▀"},
        {"x25ZKpile\roh\roh2xyz\rY", " 2      K2    OH2XYZ     A5 ", ""},
        {"16x\r1234567890123456\roh\roh2xyz\r8215\rkalle1\rY",
         " 2      61    OH2XYZ     A5                   OH                   KALLE     *", ""},
        {"0N3new\roh2xyz\rY\rAA15\r\rFG15\rkalle\rY", " 2      30", "└599/┬ ┬/KALLE KALLE╔└KN ▀"},
    };
    for (const auto& [keys, header, first_exchange] : cases) {
        SCOPED_TRACE(keys);
        InstallPc pc;
        pc.Enter("INSTALL", Concat(keys, "100\r"));
        EXPECT_THAT(pc.LineOf("LOGI.ASC", 1), StartsWith(std::string{header}));
        // Every line starts with an empty text, so the cases without an expected exchange check
        // the header only.
        EXPECT_THAT(pc.LineOf("CW.0", 19), StartsWith(std::string{first_exchange}));
        // The 100 typed last still gives 501 records, whereas the 800 in the everyday test below
        // gives 801, one more than the number typed.
        EXPECT_EQ(LogFile{pc.drives}.RecordCount(), 501);
    }
}

TEST(Installation, EverydayQsosGetAMessageFileForEachMode) {
    InstallPc pc;
    // Two names and two places are typed. The messages checked below hold the later ones, Kalle
    // and espoo, not Kalle-Pekka and Helsinki.
    pc.Enter("INSTALLQSO", "oh2xyz\rYK\rKalle-Pekka\rHelsinki\rKalle\respoo\rY800\r\r");
    EXPECT_EQ(pc.Status(), ExitStatus::Done);
    EXPECT_EQ(pc.LineOf("LOGI.ASC", 1),
              " 2      50    OH2XYZ     15                   NORMAL QSO                     *");
    EXPECT_EQ(LogFile{pc.drives}.RecordCount(), 801);
    EXPECT_EQ(pc.LineOf("CW.0", 2), "OH2XYZ ▀   CALL");
    EXPECT_THAT(pc.LineOf("CW.C", 20), StartsWith("╞HELLO─TU FER CALL RST ┼OP Kalle Kalle HW?─╞K▀"));
    EXPECT_THAT(pc.LineOf("CW.R", 21), HasSubstr("QTH ESPOO ESPOO ├NAME Kalle Kalle HW?─╞K▀"));
    EXPECT_THAT(pc.LineOf("CW.P", 19), HasSubstr("QTH ESPOO ├Name Kalle HW?─ ▀"));
    EXPECT_THAT(pc.LineOf("CW.A", 6), HasSubstr("SELCAL OXYZ OXYZ OXYZ OXYZ OXYZ PLEASE ARQ K▀"));
    // The OXYZ formed from OH2XYZ belongs in this row of CW.A but must not get into the same row
    // of CW.P.
    EXPECT_THAT(pc.LineOf("CW.P", 6), Not(HasSubstr("OXYZ")));
}

TEST(Installation, LongAnswersNeverPushTheMarkerOutOfARow) {
    InstallPc pc;
    pc.Enter("INSTALLQSO");
    pc.AnswerAll({{"Name", "Bartholomewson\r"}, {"QTH", "Ii\r"}});
    for (const char* file : {"CW.0", "CW.C", "CW.A", "CW.P", "CW.R"})
        pc.ExpectAcceptedByTheLogger(file, Contest::Everyday);
    // The long name and its place stand once each here, while the shorter answers of the test
    // above appear twice in CW.R.
    EXPECT_THAT(pc.LineOf("CW.R", 24), HasSubstr("QTH II ├NAME Bartholomewson HW?─╞K▀"));

    for (const char* keys : {"14", "0J", "0NJ*my test\roh2xyz\rYDE"}) {
        // The everyday log from above would make INSTALL refuse, as TheEverydayLogIsNeverReplaced
        // shows, and a contest log would bring up another question.
        pc.drives.Remove(LogFileName);
        pc.Enter("INSTALL", keys);
        const std::string very_long = Repeat('X', 70) + '\r';
        pc.AnswerAll({{"POWER", very_long}, {"STATE", very_long}, {"NAME", very_long}});
        // The expected contest comes from the header just written, since the keys differ in form.
        pc.ExpectAcceptedByTheLogger("CW.0", LogFile{pc.drives}.HeaderContest().value());
    }
}

TEST(Installation, NothingIsReplacedUnlessTheOperatorGoesOn) {
    // Cuts the sample message file short. The cases use 5, 34 and 65 rows because each length ends
    // in a different message; the one with all 67 rows lacks the macro for the own call instead.
    const auto first_rows = [](int count) {
        Lines rows = SampleMessageRows(SampleFlagLine("A0", "D"));
        rows.resize(static_cast<std::size_t>(count));
        return JoinLines(rows);
    };
    const struct {
        // An empty `file` leaves the folder as it is, and an empty `message` matches any screen,
        // so that such a case only checks the files.
        std::string keys, file, bytes, message;
    } cases[] = {
        {"0Avolta\roh2xyz\rY15\rq", "", "", ""},
        {"9", "", "", "--------Bye"},
        {"05\r", "", "", "Cannot do this !!!"},
        {"01tara\roh2xyz\r2 ", "", "", "Wrong selection for text file  (CW.XXX)"},
        {"0Avolta\roh2xyz\r ", "CW.VOL", first_rows(5), "CW.VOL missing"},
        {"0Avolta\roh2xyz\r ", "CW.VOL", first_rows(34), "CW.VOL ERROR!!!"},
        {"0Avolta\roh2xyz\r ", "CW.VOL", Without(first_rows(67), macro::OwnCall), "!!!  CW.VOL  ERROR!!!"},
        {"0Avolta\roh2xyz\r", "CW.VOL", first_rows(65), "FILE  CW.VOL\nError trap!!,  run:  VESKSUB 1014  0  0"},
        {"0Avolta\roh2xyz\rY15\rY\r ", "VESKZONE.TAB", "short", "Error or missing file  VESKZONE.TAB"},
    };
    for (const auto& [keys, file, bytes, message] : cases) {
        SCOPED_TRACE(keys);
        InstallPc pc;
        WriteSampleFolder(pc.drives, "E0");
        WriteLog(pc.drives, "E0", {Qso("K1ABC")});
        if (!file.empty()) pc.drives.Write(file, bytes);
        // Taken after the damaged file is written, so that this file too must come through
        // unchanged.
        const auto before = pc.Files();
        pc.Enter("INSTALL");
        EXPECT_THAT(pc.Text(), HasSubstr("LOGI.ASC  ALREADY EXIST   1  QSO(s) logged"));
        pc.Type(keys);
        EXPECT_TRUE(pc.HasEnded());
        EXPECT_THAT(pc.Text(), HasSubstr(message));
        EXPECT_TRUE(pc.Files() == before);
    }
}

TEST(Installation, TheEverydayLogIsNeverReplaced) {
    InstallPc pc;
    WriteLog(pc.drives, "50", {Qso("K1ABC")});
    // The mode key alone is enough: the program ends before a contest can be chosen.
    pc.Enter("INSTALL", "0");
    EXPECT_THAT(pc.Text(), HasSubstr("There is a LOGI.ASC file for normal QSO"));
    EXPECT_EQ(pc.Status(), ExitStatus::Failed);
    EXPECT_EQ(LogFile{pc.drives}.QsoCount(), 1);
}

TEST(Installation, TheStationsOtherFilesAreBroughtInLine) {
    InstallPc pc;
    // The template itself is marked as used. The installed prefix file must still come out with
    // Italy not worked, so the marks have to be cleared on the way.
    PrefixFile used{pc.drives, "PREFIX.ARR"};
    used.CountWorkedCountry(country::Italy, Band::Mhz7);
    used.Save();
    // 798 characters and CR LF are 800 bytes, which the program reports below as 10 logs, 80 bytes
    // for each.
    pc.drives.Write("C:LOGI_BAK.BAK", Repeat('x', 798) + "\r\n");

    pc.Enter("INSTALL", "0Banarts\roh2xyz\rY40\rY\r  ");
    EXPECT_EQ(pc.LineOf("CW.0", 36), pc.LineOf("VESKZONE.TAB", 40));
    EXPECT_FALSE(IsWorkedOnAnyBand(PrefixFile{pc.drives}.Get(country::Italy)));
    EXPECT_EQ(pc.LineOf("LOGI_BAK.BAK", 2),
              "--------------------- BACKUP FILE FOR (B) --------   ANARTS              0000*");
    EXPECT_THAT(pc.Text(), HasSubstr(" 10  Logs (QSOs) earlier in Backup file"));
    EXPECT_THAT(pc.Text(), HasSubstr("NAME7.HAM is empty="));
}

TEST(Installation, ADamagedPrefixTemplateLeavesThePrefixFileAlone) {
    InstallPc pc;
    WritePrefixFile(pc.drives);
    const std::string before = pc.drives.Read("PREFIX.ASC");
    pc.drives.Write("PREFIX.WAE", "garbage");
    // Key H picks PREFIX.WAE, the template damaged above; with most other keys the damage would
    // not be noticed.
    pc.Enter("INSTALL", "0H");
    pc.AnswerAll();
    EXPECT_THAT(pc.Text(), HasSubstr("VESKSUB 1004"));
    EXPECT_EQ(pc.Status(), ExitStatus::Failed);
    EXPECT_TRUE(pc.drives.Read("PREFIX.ASC") == before);
}

}  // namespace
}  // namespace vesk::test

#include <gmock/gmock.h>

#include "help/veskhelp.h"
#include "logger/records/message_file.h"
#include "logger/scoring/scorer.h"
#include "platform/linux/process.h"
#include "tests/support/samples.h"
#include "tests/support/test_pc.h"

namespace vesk::help {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view Halted = "PROGRAM HALTED!";

/// The current folder is a distribution with the real data. The other programs only leave their files behind.
class Installer : public testing::Test {
protected:
    // Each program file holds just its own name as text, so a copy is recognised by its content.
    Installer() {
        pc.InstallData();
        for (const std::string& name : Split("VESKO VESKODSP VESKSUB VESKUTIL VESKHELP")) {
            ReplaceFile(pc.drives.Resolve(name + ".EXE"), name, true);
        }
        // The tail TNC writes the station files; with another tail, HE in these tests, text is
        // added to the end of PREFIX.WAE.
        pc.StandIn("VESKSUB.EXE", [](Pc& child, const std::string& tail) {
            if (tail == "TNC") {
                child.drives.WriteLines(StationConfigName, test::SampleStationConfig());
                child.drives.Write("VESKRIG.DEF", "rigs");
            } else {
                child.drives.Append("PREFIX.WAE", "bearings");
            }
            return ExitStatus::Done;
        });
        // Fails if the log already has content. Otherwise it leaves a log, CW.0 and PREFIX.ASC,
        // the last two copied from files of its folder.
        pc.StandIn("VESKUTIL.EXE", [](Pc& child, const std::string&) {
            if (child.drives.TestLength(LogFileName) > 0) return ExitStatus::Failed;
            test::WriteLog(child.drives, "50");
            child.drives.Copy("CW.RTT", "CW.0");
            child.drives.Copy("PREFIX.ARR", "PREFIX.ASC");
            return ExitStatus::Done;
        });
    }

    /// Goes on at every prompt, up to the closing screen or the halt. Returns that screen and ends the program.
    std::string Install(std::string_view drive = "c") {
        pc.Start(RunHelpViewer, "/SETUP");
        // A setup that has halted already asks for no drive, so the letter is typed only while it
        // runs. The loop after it has no end but the two texts it looks for, so a change to either
        // must be made here too.
        if (!Contains(pc.Text(), Halted)) pc.Type(Concat(drive, '\r'));
        while (!Contains(pc.Text(), Halted) && !Contains(pc.Text(), "done tu")) pc.Type(" ");
        // Taken before the last key, because that key ends the program and the callers check this
        // text.
        const std::string screen = pc.Text();
        pc.Type("\r");
        return screen;
    }

    std::string Read(std::string_view name) const { return pc.drives.Read(name); }

    // GoogleTest builds a new fixture for each test, so nothing on the drives carries over from
    // one test to the next.
    test::TestPc pc;
};

TEST_F(Installer, FillsBothFoldersOnTheChosenDrive) {
    // An extra file that matches *.INI, so the checks below expect it in both folders.
    pc.drives.Write("KORVA.INI", "modem");
    const std::string screen = Install("e");
    EXPECT_THAT(screen, HasSubstr("WAEDC demo:\n   - CD E:\\VESKTEST\n"));
    EXPECT_EQ(pc.Status(), ExitStatus::Done);
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE TNC", "VESKSUB.EXE HE", "VESKUTIL.EXE INSTALLQSO"));

    for (const std::string& name : pc.drives.List("*")) EXPECT_TRUE(pc.drives.Exists("E:\\VESKRTTY\\" + name)) << name;
    EXPECT_EQ(Read("E:\\VESKRTTY\\CW.S"), Read("CW.PSK"));
    EXPECT_EQ(Read("E:\\VESKRTTY\\NAME7.HAM"), Read("VESKNAME.HAM"));

    // Maps a name in VESKTEST to the file in VESKRTTY that it must equal. These first entries are
    // renamings that the loop below cannot derive.
    std::map<std::string, std::string> sources = {
        {"LOGI.ASC", "LOGIDEMO.ASC"},
        {"CW.0", "TESTCW.WAE"},
        {"NAME7.HAM", "VESKNAME.HAM"},
    };
    for (const std::string& pattern : Split("*.EXE *.HLP *.TXT *.TAB *.DEF *.INI *.ERR *.WPX README.* INFO?.HAM "
                                            "VESKTNC0.HAM VESKTNCX.HAM PREFIX.ARR PREFIX.WAE TESTCW.*")) {
        for (const std::string& path : pc.drives.List("E:\\VESKRTTY\\" + pattern)) {
            const std::string name = BaseName(path);
            // TESTCW.OH7 loses its first four letters and is expected as CW.OH7. Other names stay
            // as they are.
            sources[name.starts_with("TEST") ? name.substr(4) : name] = name;
        }
    }
    for (const auto& [name, source] : sources) {
        // Compared inside EXPECT_TRUE, so a mismatch prints the name and not two whole files.
        EXPECT_TRUE(Read("E:\\VESKTEST\\" + name) == Read("E:\\VESKRTTY\\" + source)) << name;
    }
    EXPECT_TRUE(IsRunnable(pc.drives.Resolve("E:\\VESKTEST\\VESKO.EXE")));
}

TEST_F(Installer, TheDemoHasTheCountriesOfItsLogWorkedAndTheContestsToComeHaveNone) {
    Install();
    Drives demo = pc.drives;
    demo.ChangeFolder("\\VESKTEST");
    const LogFile log{demo};
    const Scorer scorer{ScoringPass::Live, LoadMessageLines(demo, "CW.0", LoggerBuild::Vesko).rules,
                        "QZ7RX",           PrefixFile{demo},
                        CallIndex{demo},   WpxFile{demo, ShortestWpxFileForTools}};
    // The pairs of country record and band that the log accounts for. The marks are compared with
    // this set further down.
    std::set<std::pair<int, Band>> logged;
    for (int row = FirstQsoRow; row < log.NextFreeRow(); ++row) {
        const LogRow qso = log.Row(row);
        if (IsDuplicate(qso)) continue;
        const CountryLookup countries = scorer.LookUpPrefix(qso[qso_row::Call], BandOf(qso));
        // Ends the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(countries.matches.empty()) << row;
        EXPECT_FALSE(countries.matches.back().is_new) << qso.Text();
        logged.emplace(countries.matches.back().number, BandOf(qso).value());
    }

    const PrefixFile marked{demo};
    const PrefixFile template_file{demo, "PREFIX.WAE"};
    for (int number = 1; number < marked.TableEndRecord(); ++number) {
        PrefixRecord record = marked.Get(number);
        for (int band = 0; band < BandCount; ++band) {
            // Works in both directions: a logged pair needs its mark, and a mark without a QSO
            // behind it fails too.
            EXPECT_EQ(IsWorked(record, Band{band}), logged.contains({number, Band{band}})) << number << ' ' << band;
        }
        // With the marks cleared, the record must equal the one in PREFIX.WAE. That shows that
        // nothing else differs and that the template carries no marks itself.
        record.Set(prefix_record::WorkedMarks, ClearedWorkedMarks);
        EXPECT_EQ(record.Text(), template_file.Get(number).Text());
    }
}

TEST_F(Installer, AnUpdateRenewsTheProgramsAndKeepsTheOperatorsFiles) {
    Install();
    std::map<std::string, std::string> own;
    for (const std::string folder : {"\\VESKRTTY\\", "\\VESKTEST\\"}) {
        // As short as a log is while it is being rebuilt from the backup.
        test::WriteLog(pc.drives, "50", {test::Qso("K1ABC")}, 3, folder + "LOGI.ASC");
        own[folder + "LOGI.ASC"] = Read(folder + "LOGI.ASC");
        for (const std::string& name : Split("NAME7.HAM CW.0 SUMMARY.INI INFO1.HAM INFO4.HAM LOGI_BAK.BAK")) {
            // Each file holds its own path, such as \VESKTEST\CW.0, so text brought in from the
            // other folder would show.
            pc.drives.Write(folder + name, own[folder + name] = folder + name);
        }
    }
    // The same names now lie in the distribution with other text, so copying one of them over the
    // operator's file would be noticed.
    for (const auto& [path, text] : own) pc.drives.Write(BaseName(path), "left in the distribution");
    pc.drives.Write("VESKO.EXE", "new version");
    // Drops the launches of the first installation, so the check below sees the second one alone.
    pc.TakeLaunches();

    EXPECT_THAT(Install(), testing::AllOf(HasSubstr("done tu"), Not(HasSubstr("WAEDC demo"))));
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE TNC", "VESKSUB.EXE HE"));
    for (const auto& [path, text] : own) EXPECT_EQ(Read(path), text);
    EXPECT_EQ(Read("\\VESKTEST\\VESKO.EXE"), "new version");
}

TEST_F(Installer, ANewEverydayLogKeepsTheMessagesOfAStationInUse) {
    Install();
    pc.drives.Remove("\\VESKRTTY\\LOGI.ASC");
    pc.drives.Write("\\VESKRTTY\\CW.0", "my messages");
    EXPECT_THAT(Install(), HasSubstr("done tu"));
    EXPECT_EQ(Read("\\VESKRTTY\\CW.0"), "my messages");
}

TEST_F(Installer, FinishesALogThatWasBrokenOff) {
    pc.drives.MakeFolder("\\VESKRTTY");
    for (const int records : {1, 600}) {
        // Puts back a log without QSOs, and the next line an empty prefix file, so the second pass
        // does not start from what the first one finished.
        test::WriteLog(pc.drives, "50", {}, records, "\\VESKRTTY\\LOGI.ASC");
        pc.drives.Write("\\VESKRTTY\\PREFIX.ASC", "");
        EXPECT_THAT(Install(), HasSubstr("done tu"));
        EXPECT_THAT(Read("\\VESKRTTY\\PREFIX.ASC"), Not(IsEmpty()));
    }
}

TEST_F(Installer, KeepsADamagedLogThatHasLostItsPrefixFile) {
    constexpr std::string_view Log = "\\VESKRTTY\\LOGI.ASC";
    pc.drives.MakeFolder("\\VESKRTTY");
    test::WriteLog(pc.drives, "50", {test::Qso("K1ABC"), test::Qso("DL1AB")}, 600, Log);
    // Taking out one character at offset 100 shifts all that follows and leaves the file one
    // short. Unlike the broken-off log above, this one holds QSOs, so it must stay exactly as it
    // is.
    const std::string damaged = Read(Log).erase(100, 1);
    pc.drives.Write(Log, damaged);
    Install();
    EXPECT_TRUE(Read(Log) == damaged);
}

// In the third case TESTCW.OH7 is still missing from the second, yet VESKTNC0.HAM is reported,
// because the installation stops there first. A new case therefore has to go in at the place that
// its step has in the installation.
TEST_F(Installer, NamesWhatFailedAndHalts) {
    const auto does_nothing = [](Pc&, const std::string&) { return ExitStatus::Done; };
    // Each fault lies before the one above it, which need therefore not be undone.
    const struct {
        std::function<void()> fault;
        std::string_view message;
    } cases[] = {
        {[&] { pc.StandIn("VESKUTIL.EXE", does_nothing); }, "has not finished the log"},
        {[&] { pc.drives.Remove("TESTCW.OH7"); }, "\\VESKTEST\\CW.OH7 failed\nTESTCW.OH7: file not found"},
        {[&] { pc.StandIn("VESKSUB.EXE", does_nothing); }, "has not written VESKTNC0.HAM"},
        {[&] { pc.drives.MakeFolder("D:\\VESKRTTY"), pc.drives.MakeFolder("D:\\VESKRTTY\\VESKO.EXE"); },
         "COPY VESKO.EXE D:\\VESKRTTY\\VESKO.EXE failed"},
        {[&] { pc.drives.MakeFolder("D:\\"), pc.drives.Write("D:\\VESKTEST", "a file"); }, "MD D:\\VESKTEST failed"},
        {[&] { pc.drives.ChangeFolder("\\"); }, "in the distribution folder"},
    };
    for (const auto& [fault, message] : cases) {
        // Drive D is a folder below the home folder. It is cleared before the fault is set, since
        // two of the faults put something on that drive.
        std::filesystem::remove_all(pc.drives.Home() / "D");
        fault();
        EXPECT_THAT(Install("d"), HasSubstr(message));
        EXPECT_EQ(pc.Status(), ExitStatus::Failed);
    }
}

TEST_F(Installer, RefusesWrongDrivesAndStopsWhenAsked) {
    pc.Start(RunHelpViewer, "/SETUP");
    pc.Press(Scan::F1);
    pc.Type("Ib3");
    // Four keys were pressed, F1 included, and three of them beep.
    EXPECT_EQ(pc.TakeBeeps(), 3);
    pc.Type("hq\r\r");
    EXPECT_EQ(pc.Status(), ExitStatus::Failed);
    // The letter h was typed, but a setup given up here must not have created the drive.
    EXPECT_FALSE(pc.drives.IsFolder("H:\\"));

    pc.Start(RunHelpViewer, "/SETUP");
    pc.Type("h\rq");
    EXPECT_THAT(pc.Text(), HasSubstr(Halted));
    // Nothing took the launches of the first run, so this covers both runs.
    EXPECT_THAT(pc.TakeLaunches(), IsEmpty());
}

}  // namespace
}  // namespace vesk::help

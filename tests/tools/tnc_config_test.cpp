/*
 * Types the answers of the TNC dialogue on a simulated PC and compares the screen, the beeps, the
 * exit status and the files that come out. The fixture installs the TNC command files and the rig
 * table, and Configure goes through a whole first run. Once VESKTNC0.HAM exists, the dialogue
 * first asks what to change, so later runs begin their keys with T for the whole selection or C
 * for the ports alone.
 */
#include <filesystem>

#include "tests/tools/tools_pc.h"

namespace vesk::test {
namespace {

/// The backup drive, no RAM drive, and the three calls.
constexpr std::string_view LastAnswers = "D\roh2xyz\roxyz\r\r";

class TncConfig : public testing::Test {
protected:
    TncConfig() {
        pc.InstallData("VESKTNC*.*");
        pc.InstallData("VESKRIG.TAB");
    }

    // The keys must begin at the TNC-1 menu, so no configuration may exist yet. A failed ASSERT
    // leaves just this method; a caller that has to stop as well wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Configure(std::string_view selection) {
        pc.Vesksub("TNC", Concat(selection, LastAnswers));
        // Some selections bring up one question more than LastAnswers has answers for.
        if (Contains(pc.Text(), "Spy mode")) pc.Type("\r");
        ASSERT_THAT(pc.Text(), HasSubstr("VESKTNC0.HAM updated"));
        pc.Type("\r");
    }

    ToolsPc pc;
};

TEST_F(TncConfig, TheLoggerAcceptsEveryTncOfTheMenus) {
    using enum TncType;
    // In 115200 the first 1 and 1 choose TNC-1 and its port, then 5 and 2 do so for TNC-2. Menu
    // key and file mark can differ: key 4 leads to VESKTNC3.HAM. Without a second TNC, tnc2 stays
    // None and file2 is not looked at.
    const struct {
        std::string_view keys;
        TncType tnc1;
        std::string_view file1;
        TncType tnc2 = None;
        std::string_view file2 = {};
    } cases[] = {
        {"1100", KamHost, "1"},
        {"2Y1Q0", PlainText, "2"},
        {"3010", SoundCard, "C"},
        {"30920", SoundCard, "D"},
        {"341300", SoundCard, "E", PlainText, "3"},
        {"115200", KamHost, "1", PlainText, "5"},
        {"112200", KamHost, "1", PlainText, "2"},
        {"113200", KamHost, "1", SoundCard, "D"},
        {"422Y100", PlainText, "3", PlainText, "2"},
        {"516200", PlainText, "5", PlainText, "6"},
        {"617200", PlainText, "6", PlainText, "7"},
        {"71Xab\r200", PlainText, "7", PlainText, "X"},
        {"Xvesktnc6.ham\r100", PlainText, "6"},
        {"813100", DualPort, "8", SoundCard, "C"},
        {"914200", DualPort, "9", PlainText, "3"},
    };
    const auto expect_block = [this](const TncBlock& block, std::string_view file) {
        const std::string name = Concat("VESKTNC", file, ".HAM");
        // Columns 5 to 10 of the first line hold the name, as PK-232 in "TNC PK-232 port COM:".
        EXPECT_THAT(block.Name(), StartsWith(Mid(pc.Line(name, 1), 5, 6)));
        EXPECT_THAT(pc.drives.Read(name), HasSubstr(block.start_up));
        EXPECT_EQ(std::ranges::count(block.commands, command_glyph::CommandEnd), 130);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The configuration of the case before would put the T or C choice in front of the TNC-1
        // menu and shift the keys.
        pc.drives.Remove(StationConfigName);
        ASSERT_NO_FATAL_FAILURE(Configure(c.keys));
        const auto config = ReadTncConfig(pc.drives, c.tnc1 == DualPort ? LoggerBuild::Veskodsp : LoggerBuild::Vesko);
        EXPECT_EQ(config.tnc1.type, c.tnc1);
        EXPECT_EQ(config.tnc2.type, c.tnc2);
        expect_block(config.tnc1, c.file1);
        if (c.tnc2 != None) expect_block(config.tnc2, c.file2);
    }
}

TEST_F(TncConfig, WritesTheWholeStation) {
    // Without this folder the answer E for the virtual disk would be refused and asked again.
    pc.drives.MakeFolder("E:\\");
    // 1241 puts TNC 1 on COM2 and TNC 4 on COM1; 13 and 34 put rig 1 on COM3 and rig 3 on COM4. Of
    // the calls, K1ABC and KABC are kept, and the bare Enter after them yields K1ABC again.
    pc.Vesksub("TNC",
               "1241"
               "13"
               "34"
               "9DE"
               "k\rk1 abc\rk1abc\rkabcd\rkabc\r\r"
               "w1dx\rsh/dx\rsh\r"
               "\r");
    EXPECT_EQ(pc.Status(), ExitStatus::Done);
    EXPECT_EQ(pc.Line(StationConfigName, 1),
              "-123KAMHST-HF1/COM2:9600,N,8,1,CS,DS,CD/D0E/           /K1ABC KABC K1ABC W1DX    /*");
    EXPECT_THAT(pc.Line(StationConfigName, 2), EndsWith("│░└C1AC W1DX└░░│└D1ASH/DX«└░│»"));
    EXPECT_EQ(pc.Line(StationConfigName, 13), "-12/PK-232-HF2/COM1:9600,N,8,1,CS,DS,CD");
    EXPECT_THAT(pc.drives.Read(StationConfigName), EndsWith(pc.drives.Read("VESKTNC.HLP")));
    EXPECT_EQ(pc.drives.Read("VESKRIG.DEF"),
              "COM3:4800,0,8,2,CS,CD,DS     #1         COM4:4800,0,8,2,CS,CD,DS     #3         \r\n" +
                  pc.drives.Read("VESKRIG.TAB"));

    // The empty answers keep the three calls of the first run. With no virtual disk, the backup
    // drive C stands in both places of /C0C/.
    pc.Vesksub("TNC", "T4100C\r\r\r\r\r");
    EXPECT_THAT(pc.Line(StationConfigName, 1), EndsWith("/C0C/           /K1ABC KABC K1ABC     /*"));
    EXPECT_EQ(pc.drives.ReadLines("VESKRIG.DEF").size(), 18);
}

TEST_F(TncConfig, AFolderInThePlaceOfAFileThatItWritesIsNamedBeforeAnyQuestion) {
    for (const std::string_view name : {StationConfigName, std::string_view{"VESKRIG.DEF"}}) {
        SCOPED_TRACE(name);
        pc.drives.MakeFolder(name);
        pc.Vesksub("TNC");
        EXPECT_THAT(pc.Text(), HasSubstr(Concat("ERROR 70: ", name, ": Is a directory")));
        EXPECT_THAT(pc.Text(), Not(HasSubstr("TNC-1 MENU")));
        pc.Type(" ");
        EXPECT_EQ(pc.Status(), ExitStatus::Failed);
        // The folder has to go before the next pass, which tests the other name alone.
        std::filesystem::remove(pc.drives.Resolve(name));
    }
}

TEST_F(TncConfig, AVirtualDiskThatIsNotThereIsNamedWithItsFolderAndAskedAgain) {
    pc.Vesksub("TNC", "4100DE");
    EXPECT_EQ(pc.Row(10), Concat("Drive E: is not ready: there is no folder ", pc.drives.Home().native(), "/E"));
    EXPECT_EQ(pc.TakeBeeps(), 1);
    pc.drives.MakeFolder("F:\\");
    // D has been accepted already, so its character is dropped from LastAnswers and F answers the
    // repeated question.
    pc.Type(Concat("F", Mid(LastAnswers, 2)));
    EXPECT_THAT(pc.Text(), Not(HasSubstr("Drive E:")));
    EXPECT_THAT(pc.Text(), HasSubstr("POINTER FILE.........F:RAM1.HAM"));
    pc.Type("\r");
    EXPECT_THAT(pc.Line(StationConfigName, 1), HasSubstr("/D0F/"));
}

TEST_F(TncConfig, AnswersThatDoNotFitStartOver) {
    // The cases share one run: each must end at the TNC-1 menu again, where the next one starts.
    // In 415212 the rig is given COM2, which TNC-2 already has. An empty message matches whatever
    // the screen shows, and no Enter is typed for it.
    const struct {
        std::string_view keys, message;
    } cases[] = {
        {"0", ""},
        {"13", ""},
        {"111", ""},
        {"118", ""},
        {"2", "Warning ! for KAM Version-5"},
        {"33", "Only one DSP program supported"},
        {"815", "Cannot use SCS PTC-II"},
        {"413", "Configure DSP program first as TNC-1"},
        {"412", "KAM-HOST suggested"},
        {"4151", "The same COM-port selected"},
        {"415212", "Wrong COM-port selected"},
    };
    pc.Vesksub("TNC");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        pc.Type(c.keys);
        EXPECT_THAT(pc.Text(), HasSubstr(c.message));
        if (!c.message.empty()) pc.Type("\r");
        ASSERT_THAT(pc.Row(10), HasSubstr("TNC-1 MENU"));
        EXPECT_EQ(pc.TakeBeeps(), 1);
    }
}

TEST_F(TncConfig, ADamagedCommandFileLeavesTheOldConfiguration) {
    Configure("41013");
    pc.drives.Remove("VESKTNC5.HAM");
    pc.KeepLines("VESKTNC6.HAM", 12);
    pc.ReplaceLine("VESKTNC7.HAM", 13, "no end mark");
    // Taken after the damage is done, so the comparison shows what the dialogue itself changes.
    const auto before = pc.Files();
    // An absent file is reported as soon as the menus are answered, whereas a short file or one
    // without its end mark comes to light after LastAnswers.
    const struct {
        std::string keys, message;
    } cases[] = {
        {"T5100", "Missing file VESKTNC5.HAM"},
        {"T415200", "Missing file VESKTNC5.HAM"},
        {Concat("T6100", LastAnswers), "ERROR in  VESKTNC*.HAM file"},
        {Concat("T417200", LastAnswers), "ERROR in  VESKTNC*.HAM file"},
    };
    for (const auto& c : cases) {
        pc.Vesksub("TNC", c.keys);
        EXPECT_THAT(pc.Text(), HasSubstr(c.message));
        pc.Type("\r");
        EXPECT_EQ(pc.Status(), ExitStatus::Failed);
        EXPECT_EQ(pc.Files(), before) << c.keys;
    }
}

TEST_F(TncConfig, AFailedWriteKeepsTheOldFiles) {
    Configure("41013");
    const auto before = pc.Files();
    for (const std::string& keys : {Concat("T5200", LastAnswers), Concat("C4SY")}) {
        // The program starts while the disk still has room, so the failure falls on the writing
        // that the keys lead to.
        pc.Vesksub("TNC");
        pc.TypeWithFullDisk(keys);
        EXPECT_THAT(pc.Text(), HasSubstr("ERROR 61"));
        pc.Type(" ");
        EXPECT_EQ(pc.Files(), before) << keys;
    }
}

TEST_F(TncConfig, AMissingOrShortRigTableLeavesNothingOfTheOldRig) {
    const Lines table = pc.drives.ReadLines("VESKRIG.TAB");
    for (const int kept : {0, 31}) {
        SCOPED_TRACE(kept);
        // The pass before has shortened the table, and Configure needs the whole one to set up rig
        // 1 on COM3.
        pc.drives.WriteLines("VESKRIG.TAB", table);
        pc.drives.Remove(StationConfigName);
        Configure("41013");
        pc.KeepLines("VESKRIG.TAB", kept);
        pc.Vesksub("TNC", "T41024");
        EXPECT_THAT(pc.Text(), HasSubstr("Error or nissing  VESKRIG.TAB"));
        pc.Type(Concat('\r', LastAnswers, '\r'));
        // With 31 lines left, the new rig's port line is followed by those 31; with none,
        // VESKRIG.DEF ends up empty.
        const Lines written = kept == 0 ? Lines{} : Lines{"COM4:4800,0,8,2,CS,CD,DS     #2         "};
        Lines expected = written;
        expected.insert(expected.end(), table.begin(), table.begin() + kept);
        EXPECT_EQ(pc.drives.ReadLines("VESKRIG.DEF"), expected);

        pc.Vesksub("3X4");
        // COM3 belonged to the old rig and COM4 to the new one, so silence on both shows that
        // neither is still addressed.
        EXPECT_EQ(pc.Far("COM3").TakeSent() + pc.Far("COM4").TakeSent(), "");
    }
}

TEST_F(TncConfig, ThePortSettingsChangeAlone) {
    // A speed of five digits moves the later parameters by one column, which a change by fixed
    // columns would get wrong.
    pc.ReplaceLine("VESKTNC3.HAM", 1, "TNC PK-232 port COM:19200,N,8,1,CS");
    Configure("114200");
    Lines expected = pc.drives.ReadLines(StationConfigName);
    pc.Vesksub("TNC", "C4SSQ");
    EXPECT_EQ(pc.drives.ReadLines(StationConfigName), expected);

    // The question mark is on no menu line and must change nothing; the first S leads on to TNC-2.
    pc.Vesksub("TNC", "C4E7?S2OSY");
    // Offset 20 is the first character behind "COM1:", where 9600,N,8 takes up eight characters.
    expected.at(0).replace(20, 8, "4800,E,7");
    expected.at(12) = "-12/PK-232-HF2/COM2:2400,O,8,1,CS      ";
    EXPECT_EQ(pc.drives.ReadLines(StationConfigName), expected);
}

}  // namespace
}  // namespace vesk::test

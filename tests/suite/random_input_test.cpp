// Whatever comes from the keyboard, the ports or the disk: no crash, no hang, no harm to a logged QSO.
#include <gmock/gmock.h>

#include "contest/veskutil.h"
#include "help/veskhelp.h"
#include "logger/program/logger.h"
#include "tests/suite/seeded_run.h"
#include "tests/support/samples.h"
#include "tests/support/test_pc.h"
#include "tools/vesksub.h"

namespace vesk::test {
namespace {

using contest::RunVeskutil;
using help::RunHelpViewer;
using logger::RunVesko;
using logger::RunVeskodsp;
using tools::RunVesksub;
using enum TncType;

/// What a program may do to the QSOs that are in the log.
enum class Licence { ChangesNone, ChangesTheLast, ChangesAny };

// One row of the tables below. A row that leaves out the licence gets the strictest one,
// ChangesNone; the two TNC types go into the station configuration.
struct Use {
    Program program;
    std::string_view tail;
    std::string_view opening;  ///< keys that lead to where the work is done
    Licence licence = Licence::ChangesNone;
    TncType tnc1 = PlainText;
    TncType tnc2 = None;
};

// The first six rows hold the logger to ChangesTheLast. The last row is ChangesAny, which makes
// Monkey put the companion programs in place, and CheckLog then compares nothing.
const Use LoggerUses[] = {
    {RunVesko, "", "\r", Licence::ChangesTheLast, KamHost},
    {RunVesko, "", "\r", Licence::ChangesTheLast, KamHost, SoundCard},
    {RunVesko, "", "\r", Licence::ChangesTheLast, PlainText},
    {RunVesko, "", "D", Licence::ChangesTheLast, SoundCard, PlainText},
    {RunVeskodsp, "", "\r", Licence::ChangesTheLast, DualPort},
    {RunVeskodsp, "", "\r", Licence::ChangesTheLast, DualPort, PlainText},
    {RunVesko, "", "\r", Licence::ChangesAny, PlainText, PlainText},  // with the real companion programs
};

const Use CompanionUses[] = {
    {RunVesksub, "TNC", "T41013C\r\r\r\r"},
    {RunVesksub, "TNC", "C"},
    {RunVesksub, "BUFFER", "\r1"},
    {RunVesksub, "CONFIG", "\r"},
    {RunVesksub, "QSL", "W\r \r\r P\r\r\r3\r"},
    {RunVesksub, "SEEK/DL1", "", Licence::ChangesAny},
    {RunVesksub, "EN", "34\r\r\r"},
    {RunVesksub, "POINTERS", "\r\rY"},
    {RunVesksub, "BE", "60\r-25\r"},
    {RunVesksub, "AN", ""},
    {RunVesksub, "334", ""},
    {RunVesksub, "1022 0 9991", ""},
    {RunVeskutil, "INSTALL", "0ATEST\rOH2XYZ\rY15\rY500\r", Licence::ChangesAny},
    {RunVeskutil, "INSTALL", "", Licence::ChangesAny},
    {RunVeskutil, "ADD", "\r ", Licence::ChangesAny},
    {RunVeskutil, "LOGI.ASC", "", Licence::ChangesAny},
    {RunVeskutil, "NAME", "S\rC"},
    {RunVeskutil, "LST", "OH2XYZ\rEYYY0ETEST\r1\r\rY", Licence::ChangesAny},
    {RunVeskutil, "PO", ""},
    {RunVeskutil, "SU", ""},
    {RunVeskutil, "PUT1", ""},
    {RunVeskutil, "PREFIX", "3"},
    {RunHelpViewer, "README.HAM", ""},
    {RunHelpViewer, "AD", "OH2XYZ\rE\r\rY\r"},
    {RunHelpViewer, "AD", "OH2XYZ\rI\rIN.ADI\r\rY\r"},
    {RunHelpViewer, "/SETUP", "D\r 410"},
};

/// The shell and the editor are shut out, as they are on every `TestPc`.
class Monkey {
public:
    // The order matters: the sample folder has to be written before its TESTCW files are copied
    // and before the log header is read, and CW.WAE comes from the loop before it is copied to
    // CW.0.
    Monkey(const Use& use, Dice& dice) : use_(use), dice_(dice) {
        pc.InstallData();
        const Drives& drives = pc.drives;
        WriteSampleFolder(drives, dice.OneOf(Lines{"E0", "E0", "20", "50", "A0", "H1", "K0"}), "ZSDC");
        for (const std::string& code : Split("VOL CQW WAE")) drives.Copy("TESTCW." + code, "CW." + code);
        if (LogFile{drives}.HeaderContest() == Contest::Waedc) drives.Copy("CW.WAE", "CW.0");
        LogFile log{drives};
        for (const char letter : std::string_view{"ABCDEFGHIJKL"})
            log.Append(Qso(Concat("DL1A", letter), Band::Mhz14, "14"));
        drives.WriteLines(StationConfigName, SampleStationConfig(use.tnc1, use.tnc2, dice.OneOf(Lines{"", "OH2RBG"})));
        drives.Write("VESKRIG.DEF", "COM3:4800,0,8,2,CS,CD,DS     #3         \r\n" + drives.Read("VESKRIG.TAB"));
        drives.Write("RAM3.HAM", "an answer\r\n");
        drives.Write("IN.ADI", JoinLines(Lines(4, "<CALL:5>K1ABC <QSO_DATE:8>20261114 <BAND:3>20M <MODE:2>CW <EOR>")));
        // Under ChangesTheLast the companion programs are not put in place, since one of them
        // could change more than the last QSO and the logger would be held to account for it.
        if (use.licence != Licence::ChangesTheLast) {
            pc.StandIn("VESKSUB.EXE", RunVesksub);
            pc.StandIn("VESKUTIL.EXE", RunVeskutil);
            pc.StandIn("VESKHELP.EXE", RunHelpViewer);
        }
    }

    /// Starts the program again whenever it has ended.
    void Play(int actions) {
        // Taken again at each call, because DamagedFiles rewrites files between two calls and the
        // comparison has to begin from the log as it is now.
        qsos_ = LoggedQsos();
        // A failed ASSERT in CheckLog leaves just that function, so the loop has to look for the
        // failure itself.
        for (int done = 0; done < actions && !testing::Test::HasFailure(); ++done) {
            // Starting costs no action: the same round goes on to Act unless the opening keys have
            // already ended the program. Play(1) is thus a start and at most one action.
            if (done == 0 || pc.HasEnded()) Start();
            if (!pc.HasEnded()) Act();
        }
        // A program that is still running is hung up and must then end. The log is checked once
        // more, as the program may write to it on its way out.
        if (!pc.HasEnded()) pc.HangUpNow();
        EXPECT_TRUE(pc.HasEnded()) << use_.tail;
        CheckLog();
    }

    // The opening keys go through Type, so the log is checked after each of them. NoiseOnThePorts
    // calls this without Play: qsos_ is then empty, so the first comparison passes and fills it.
    void Start() {
        pc.Start(use_.program, use_.tail);
        Type(use_.opening);
    }

    TestPc pc;
    int inputs = 0;

private:
    void Act() {
        // No word begins with "/", which as a file name would lead out of the test's folder.
        static const Lines Words = Split(
            "\r \r \r \r Y 1 2 3 4 0 15 999 -1 DL1AB DL1AB\r K1ABC/P\r 05\r 3D2AA\r Q1Q\r "
            "VP2E/DL1ABCD/P\r LOGI.111\r CW.0\r \b \t \033 \003 ä ▀ ╚ ?");
        // Cases 0 to 8 have one chance in twelve each; default takes the other three, so a quarter
        // of the actions type a word from the list.
        switch (dice_.Below(12)) {
            case 0: return Press(FunctionKey(1 + dice_.Below(12)));
            case 1:
                return Press(FunctionKey(1 + dice_.Below(12), dice_.OneOf(std::array{Modifier::Shift, Modifier::Alt})));
            case 2: return Press(static_cast<Scan>(15 + dice_.Below(36)));
            case 3: return Press(static_cast<Scan>(static_cast<int>(Scan::Home) + dice_.Below(13)));
            case 4: return Click();
            case 5: return pc.Wait(Duration{dice_.Below(3000)});
            // The byte is turned into UTF-8 because Type decodes its text again. If it was a
            // slash, nothing is left to type.
            case 6: return Type(Without(ToUtf8(dice_.Bytes(1)), '/'));
            case 7: return Type(Chr('A' + dice_.Below(26)));
            case 8: return Type(" ");
            default: return Type(dice_.OneOf(Words));
        }
    }

    void Type(std::string_view text) {
        for (const char character : FromUtf8(text)) Press(character);
    }

    // A key may end the program in the middle of a word; the rest of the word is then dropped.
    void Press(Key key) {
        if (pc.HasEnded()) return;
        pc.Press(key);
        CheckLog();
    }

    void Click() {
        pc.ClickAt(1 + dice_.Below(ScreenRows), 1 + dice_.Below(ScreenColumns), static_cast<Button>(dice_.Below(3)));
        CheckLog();
    }

    /// What identifies each QSO; its score and its QSL flag may change.
    Lines LoggedQsos() const {
        const LogFile log{pc.drives};
        Lines qsos;
        for (int row = FirstQsoRow; row < log.NextFreeRow(); ++row) {
            qsos.push_back(Left(log.Row(row).Text(), qso_row::RstReceived.last));
        }
        return qsos;
    }

    void CheckLog() {
        ++inputs;
        if (use_.licence == Licence::ChangesAny) return;
        // Compares with the state at the previous check, not at the start of the session. With
        // twelve QSOs under ChangesTheLast, the first eleven must stand unchanged at the head of
        // the new list, whatever follows them.
        Lines kept = std::exchange(qsos_, LoggedQsos());
        if (use_.licence == Licence::ChangesTheLast && !kept.empty()) kept.pop_back();
        // Passes when kept is a prefix of qsos_, so added QSOs are accepted under ChangesNone as
        // well, while a lost or altered one stops mismatch before the end of kept.
        ASSERT_TRUE(std::ranges::mismatch(kept, qsos_).in1 == kept.end()) << use_.tail << '\n' << pc.Text();
    }

    const Use& use_;
    Dice& dice_;
    Lines qsos_;
};

// One Dice serves all the sessions, so they go on along one random sequence instead of repeating
// it, while a new Monkey writes its files anew for each use.
int PlayAll(std::span<const Use> uses, int actions) {
    Dice dice;
    int inputs = 0;
    for (int round = 0; round < Rounds(); ++round) {
        for (const Use& use : uses) {
            Monkey monkey{use, dice};
            monkey.Play(actions);
            inputs += monkey.inputs;
        }
    }
    return inputs;
}

TEST(RandomInput, KeysAndClicksInTheLogger) { RecordProperty("inputs", PlayAll(LoggerUses, 400)); }
TEST(RandomInput, KeysAndClicksInTheOtherPrograms) { RecordProperty("inputs", PlayAll(CompanionUses, 30)); }

TEST(RandomInput, NoiseOnThePorts) {
    // Two of the phrases are split after \xC0 because a hex escape takes in all the hex digits
    // that follow it, and D, 1, A, 2 and 0 are hex digits.
    const Lines phrases = {
        "\xC0"
        "D1A",
        "\xC0"
        "D20",
        "\rDX de K1ABC:    14080.0  JA1AA\a",
        "|A: ",
        "|0: ",
        "\rp2 ",
        "\r\n"};
    Dice dice;
    int bytes = 0;
    for (const Use& use : LoggerUses) {
        Monkey monkey{use, dice};
        // Keys go straight to pc in this test, past CheckLog, so the whole log file is kept here
        // and compared byte for byte at the end.
        const std::string log = monkey.pc.drives.Read(LogFileName);
        monkey.Start();
        for (int burst = 0; burst < 30 * Rounds(); ++burst) {
            std::string noise;
            while (noise.size() < 1000) noise += dice.Bytes(dice.Below(100)) + dice.OneOf(phrases);
            for (const char* const port : {"COM1", "COM2", "FOSSIL"}) {
                if (!monkey.pc.Far(port).settings) continue;
                monkey.pc.Receive(port, noise);
                bytes += Length(noise);
            }
            // Through the screens and their window layouts.
            monkey.pc.Press(dice.OneOf(std::array{Scan::F1, Scan::F2, Scan::F3, Scan::F4, Scan::AltX, Scan::AltM}));
        }
        EXPECT_FALSE(monkey.pc.HasEnded()) << monkey.pc.Text();
        EXPECT_TRUE(monkey.pc.drives.Read(LogFileName) == log);
    }
    RecordProperty("bytes", bytes);
}

// Cuts, replaces, strips or splices the bytes, or, in two draws out of six, overwrites single
// ones. place runs from 0 to the length: in case 0 the one leaves an empty file and the other an
// undamaged one.
std::string Damaged(std::string bytes, Dice& dice) {
    const int place = dice.Below(Length(bytes) + 1);
    switch (dice.Below(6)) {
        case 0: return Left(bytes, place);
        case 1: return dice.Bytes(Length(bytes));
        case 2: return Without(bytes, dice.OneOf(std::string_view{"\r\n "}));
        case 3: return Left(bytes, place) + dice.Bytes(1 + dice.Below(300)) + Mid(bytes, place + 1);
        default:
            // Most of what a program reads stands near the beginning of a file.
            for (int count = 1 + dice.Below(40); count > 0 && !bytes.empty(); --count) {
                // Hits one byte within the first 4000, or within the whole file if that is
                // shorter. An empty file has no place to choose, hence the test in the loop.
                bytes[static_cast<std::size_t>(dice.Below(std::min(Length(bytes), 4000)))] = dice.Bytes(1).front();
            }
            return bytes;
    }
}

TEST(RandomInput, DamagedFiles) {
    const Lines files = Split(
        "LOGI.ASC PREFIX.ASC PREFIX.ARR PREFIX.WAE CW.0 CW.VOL VESKWPX.WPX NAME7.HAM RAM1.HAM RAM3.HAM VESKTNC0.HAM "
        "VESKTNC3.HAM VESKRIG.DEF VESKRIG.TAB VESKERRO.ERR VESKBEAR.DEF VESKZONE.TAB SUMMARY.INI INFO1.HAM README.HAM IN.ADI");
    Dice dice;
    for (int round = 0; round < Rounds(); ++round) {
        for (const std::span<const Use> uses : {std::span<const Use>{LoggerUses}, {CompanionUses}}) {
            for (const Use& use : uses) {
                Monkey monkey{use, dice};
                const Drives& drives = monkey.pc.drives;
                monkey.Play(1);  // which leaves a call index to damage
                for (int count = 0; count < 3; ++count) {
                    const std::string file = dice.OneOf(files);
                    // Files that are not there are passed over and a file may be drawn twice, so
                    // between none and three files get damaged.
                    if (drives.Exists(file)) drives.Write(file, Damaged(drives.Read(file), dice));
                }
                monkey.Play(10);
            }
        }
    }
}

}  // namespace
}  // namespace vesk::test

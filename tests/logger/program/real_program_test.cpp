// The real programs in a terminal window, with pseudo-terminals as their TNCs.
#include <gmock/gmock.h>

#include <csignal>
#include <random>

#include "logger/records/call_index.h"
#include "tests/support/pty.h"
#include "tests/support/samples.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

using testing::EndsWith;

// Runs the built programs in a window and plays the TNCs itself at the other end of two
// pseudo-terminals. A test calls Prepare once for the files and then Start, which may be called
// again after the program has ended.
class RealLogger : public testing::Test, protected Station {
protected:
    void Prepare(std::string_view contest, TncType first, TncType second = TncType::None) {
        WriteSampleFolder(drives, contest);
        drives.WriteLines(StationConfigName, SampleStationConfig(first, second));
        // The logger finds its ports through this file, so it must name the pseudo-terminals of
        // this very run.
        drives.Write(drives.Home().native() + "/host.conf",
                     Concat("COM1 = ", tnc1.Device(), "\nCOM2 = ", tnc2.Device(), '\n'));
    }

    // Returns void because the ASSERT macros need that.
    void Start(std::string_view program = "VESKO.EXE") {
        window.emplace(Lines{DistFolder() / program}, drives.CurrentFolder(), drives.Home());
        ASSERT_TRUE(window->Shows("LOAD-MENU"));
        window->Type("\r");
        ASSERT_TRUE(window->Shows("MAIN SCREEN"));
        // Reading up to <START> also removes it, so a test sees only what is sent after the start.
        ASSERT_THAT(tnc1.TakeUntil("<START>"), EndsWith("<START>"));
    }

    Pty tnc1;
    Pty tnc2;
    // Declared last and so destroyed first, while the pseudo-terminals are still open.
    std::optional<Window> window;
};

TEST_F(RealLogger, AQsoThatWasShownSurvivesAKill) {
    Prepare("20", TncType::KamHost);
    Start();
    window->Type(keys::F(9) + "k1abc\r05\r");
    EXPECT_EQ(tnc1.TakeUntil("ITEM 10 └<1.3>"_cp), "<1.2>└D20ITEM 20 └<1.3><1.2>└D20ITEM 10 └<1.3>"_cp);
    ASSERT_TRUE(window->Shows("K1ABC", 6));
    // SIGKILL cannot be caught, so the program gets no chance to save: what was shown must already
    // be on disk, in the log and in its backup.
    window->Signal(SIGKILL);
    window->WaitForEnd();
    const LogRow qso = LogFile{drives}.Row(FirstQsoRow);
    EXPECT_EQ(qso[qso_row::CountryPointer], "C099");
    EXPECT_EQ(drives.ReadLines(LogBackupName).back(), qso.Text());

    Start();
    // After the restart the same call must be known as a duplicate, which shows that the killed
    // run's QSO is back in the call index too.
    window->Type(keys::F(9) + "k1abc ");
    EXPECT_TRUE(window->Shows("DUPLICATE", 8));
    EXPECT_TRUE(window->Shows(",..1,..,,,", 1));
}

TEST_F(RealLogger, TheDualPortBuildHearsAllPortsDuringAnEverydayQso) {
    Prepare("50", TncType::DualPort, TncType::PlainText);
    Start("VESKODSP.EXE");
    window->Type(keys::ShiftF(5) + "dl1ab\r");
    // One line carries two ports: the text after |A belongs to packet, the text before it to the
    // QSO.
    tnc1.Send("OH2XYZ DE DL1AB\r|A: DX de OH2A:      14025.0  K1ABC\a");
    tnc2.Send("CQ DE JA1AB");
    window->Type("\ranna\r\rdl1ab ");
    EXPECT_EQ(tnc1.TakeUntil("ITEM 13 <1.3>"), "<1.2>ITEM 33 <1.3><1.2>ITEM 23 <1.3><1.2>ITEM 13 <1.3>");
    for (const char* const text : {"OH2XYZ DE DL1AB", "14025.0  K1ABC", "CQ DE JA1AB", "BEFORE 1 ──┴Anna"}) {
        EXPECT_TRUE(window->Shows(text)) << window->Text();
    }
    window->Type(keys::Alt('q') + "q");
    EXPECT_EQ(window->WaitForEnd(), 0);
}

TEST_F(RealLogger, OutlastsNoiseAndAPulledPlugAndStopsSendingWhenTheTerminalCloses) {
    Prepare("20", TncType::PlainText, TncType::PlainText);
    Start();
    std::mt19937 random{73};
    std::string noise(3000, ' ');
    for (char& byte : noise) byte = static_cast<char>(random());
    // The bytes arrive in order, so once the marker shows, the logger has read all the noise
    // before it.
    tnc1.Send(noise + "\rEND OF NOISE");
    tnc2.Send(noise);
    ASSERT_TRUE(window->Shows("END OF NOISE", 20));
    // The second TNC vanishes in mid-run, and the QSO and the sending on the first one must go on.
    tnc2.Unplug();

    window->Type("k1abc\r05\r\r" + keys::F(2) + "hello\r");
    EXPECT_THAT(tnc1.TakeUntil("HELLO\r"), EndsWith("<1.2>HELLO\r"));
    window->Close();
    // Closing the terminal during a transmission must still send <1.4>, and nothing before it, so
    // that the TNC is not left sending.
    EXPECT_EQ(tnc1.TakeUntil("<1.4>"), "<1.4>");
    EXPECT_EQ(window->WaitForEnd(), 0);
    const LogFile log{drives};
    EXPECT_EQ(log.QsoCount(), 1);
    // The checkpoint is accepted only if the index was saved together with this log, so the exit
    // was an orderly one.
    EXPECT_TRUE(CallIndex{drives}.TakeCheckpoint(log));
}

}  // namespace
}  // namespace vesk::test

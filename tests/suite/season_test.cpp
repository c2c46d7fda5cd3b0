// A station's whole season with the built programs in a real terminal: a KAM in host mode on COM1, a TS-850S on COM3.
#include <gmock/gmock.h>

#include "logger/records/log.h"
#include "logger/records/name_file.h"
#include "platform/linux/process.h"
#include "tests/support/pty.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

using keys::Alt;
using keys::F;
using keys::ShiftF;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

/// What the operator waits to see, and then types.
struct Turn {
    // An empty sees sets no condition, so the keys are typed without waiting for a prompt; an
    // empty types makes the turn a mere wait.
    std::string sees;
    std::string types;
};

// One station goes through all the steps: the drives, the two pseudo-terminals and the current
// folder carry over from step to step, while each Start replaces the window.
class Season : public testing::Test {
protected:
    // The ports named here must agree with the answers in InstallTheSuite, which puts TNC-1 on
    // COM1 and rig control on COM3.
    void SetUp() override {
        for (const std::string& file : drives.List(DistFolder().native() + "/*")) drives.Copy(file, BaseName(file));
        ReplaceFile(drives.Home() / "host.conf", Concat("COM1 = ", tnc.Device(), "\nCOM3 = ", rig.Device()), false);
    }

    void Start(const std::string& program, const std::string& tail = "") {
        // emplace destroys the window of the previous program before it opens the new one, so a
        // program should have been brought to its end first, as TalkToEnd does.
        window.emplace(Lines{drives.Resolve(program + ".EXE"), tail}, drives.CurrentFolder(), drives.Home());
    }

    /// Throws, since nothing that follows a missed prompt means anything.
    void Talk(const std::vector<Turn>& turns) {
        for (const auto& [sees, types] : turns) {
            if (!window->Shows(sees)) throw std::runtime_error(Concat('"', sees, "\" is not in\n", window->Text()));
            window->Type(types);
        }
    }

    // A nonzero exit status throws as well, because the next program works with the files that
    // this one leaves behind.
    void TalkToEnd(const std::vector<Turn>& turns) {
        Talk(turns);
        if (window->WaitForEnd() != 0) throw std::runtime_error("No orderly end:\n" + window->Text());
    }

    void Run(const std::string& program, const std::string& tail, const std::vector<Turn>& turns) {
        Start(program, tail);
        TalkToEnd(turns);
    }

    void StartLogger(const std::string& program) {
        Start(program);
        Talk({{"LOAD-MENU", "\r"}, {"NEW CALL-->", ""}});
    }

    void QuitLogger() { TalkToEnd({{"NEW CALL-->", Alt('q')}, {"LOAD-MENU", "Q"}}); }

    /// Waits until the TNC has got this text.
    void ExpectSent(std::string_view text) {
        // The expected text is UTF-8 and is converted to the programs' character set for the
        // search; ToGlyphs then brings both sides into the same form. Output is taken up to the
        // text, so calls have to follow the order of sending.
        EXPECT_THAT(ToGlyphs(tnc.TakeUntil(FromUtf8(text))), HasSubstr(ToGlyphs(FromUtf8(text))));
    }

    void ExpectLogged(std::string_view call) { EXPECT_TRUE(window->Shows(call, 6)) << window->Text(); }

    /// Call, band and mode, points and country pointer of each QSO.
    Lines Qsos(std::string_view name = LogFileName) const {
        const LogFile log{drives, name};
        Lines qsos;
        for (int number = FirstQsoRow; number < log.NextFreeRow(); ++number) {
            const LogRow row = log.Row(number);
            // A row gives, for example, "DL1ABC 34 1 C035": band digit 3, mode digit 4, points "
            // 1", pointer C035. Without points the two columns stay blank, as in "G3ABC 34
            // C080"; TrimRight cuts them off when the pointer is blank too.
            qsos.push_back(TrimRight(Concat(FullCall(row), ' ', row[qso_row::BandDigit], row[qso_row::ModeDigit],
                                            row[qso_row::Points], ' ', row[qso_row::CountryPointer])));
        }
        return qsos;
    }

    void InstallTheSuite();
    void MakeAnEverydayQso();
    void InstallTheContest();
    void WorkTheContest();
    void GoOnWithADualPortTnc();
    void EnterALateQsoAndRescore();
    void DoThePaperwork();
    void PrintQslCards();
    void TakeTheLogThroughAdif();

    Station station;
    // Refers into station, so station has to be declared before it.
    Drives& drives = station.drives;
    Pty tnc;
    Pty rig;
    std::optional<Window> window;
};

void Season::InstallTheSuite() {
    Run("VESKHELP", "/SETUP",
        {{"Type disk address", "C"},
         {"[Enter] key = continue", "\r"},
         {"SETUP step 1", " "},
         {"TNC-1 MENU", "1"},
         {"COM PORT MENU", "1"},
         {"TNC-2 MENU", "0"},
         {"----Rig control for", "1"},
         {"COM-port for Rig control", "3"},
         {"BACKUP DISK", "C"},
         {"VIRTUAL DISK", "\r"},
         {"Type your Call", "oh2xyz\r"},
         {"AMTOR Selcal", "oxyz\r"},
         {"PACTOR CALL", "\r"},
         {"DX-Cluster call", "\r"},
         {"VESKTNC0.HAM updated", "\r"},
         {"SETUP step 2", " "},
         {"Your Latitude", "60\r"},
         {"Your Longitude", "-25\r"},
         {"---DONE TU---", "\r"},
         {"SETUP step 3", " "},
         {"SETUP step 4", " "},
         {"Call  ???", "oh2xyz\r"},
         {"MENU-5", "Y"},
         {"Name ???", "Eeva\r"},
         {"QTH ???", "Espoo\r"},
         {"Y.....CONTINUE", "Y"},
         {"How many lines", "500\r"},
         {"--Enter key--", "\r"},
         {"Install / Update done", " "}});
}

// An ordinary QSO outside any contest: the row has a country pointer but no points. The name typed
// in capitals comes back from the name file as "Anna", and the last line of the backup must equal
// the row in the log.
void Season::MakeAnEverydayQso() {
    drives.ChangeFolder("\\VESKRTTY");
    StartLogger("VESKO");
    ExpectSent("MYPTCALL OH2XYZ\r");
    Talk({{"", "g3abc "}, {"England", "\r"}, {"", "579\rANNA YORK\r\r"}});
    ExpectLogged("G3ABC");
    QuitLogger();
    ExpectSent("└C1ARESET└");

    EXPECT_THAT(Qsos(), ElementsAre("G3ABC 34   C080"));
    EXPECT_EQ(NameFile{drives}.LookUpName("G3ABC"), "Anna");
    EXPECT_EQ(drives.ReadLines(LogBackupName).back(), LogFile{drives}.Row(FirstQsoRow).Text());
}

// Works in a folder of its own, so the contest log is separate from the everyday one until
// TakeTheLogThroughAdif joins them.
void Season::InstallTheContest() {
    drives.ChangeFolder("\\VESKTEST");
    Run("VESKUTIL", "INSTALL",
        {{"ALREADY EXIST", "0"},
         {"DIGITAL CONTESTS", "E"},
         {"Contest name", "wae rtty\r"},
         {"Call  ???", "oh2xyz\r"},
         {"1...WAEDC", "1"},
         {"MENU-5", "Y"},
         {"CQ-ZONE", "15\r"},
         {"Y.....CONTINUE", "Y"},
         {"How many lines", "600\r"},
         {"<Any key>", " "},
         {"Rules for", " "},
         {"--Enter key--", "\r"}});
}

// The serial numbers tie the parts together: two QSOs go out as 001 and 002, the refused duplicate
// uses up no number, and the third QSO brings the counter to 4.
void Season::WorkTheContest() {
    StartLogger("VESKO");

    // Answering a CQ: own call, exchange, log.
    Talk({{"MoCALL", "dl1abc\r"}});
    ExpectSent("└T└└D20\rDE OH2XYZ OH2XYZ K └└E└");
    Talk({{"", "17\r"}});
    ExpectSent("DL1ABC DE OH2XYZ TU 599/001 001 001");
    Talk({{"", "\r"}});
    ExpectLogged("DL1ABC");

    // Calling CQ: report, thanks, log. The duplicate is told so and is not logged.
    Talk({{"", F(6) + "k1abc\r"}});
    ExpectSent("CQ WAE DE OH2XYZ");
    ExpectSent("K1ABC 599/002 002 002");
    Talk({{"", "230\r"}});
    ExpectSent("K1ABC TU DE OH2XYZ QRZ?");
    ExpectLogged("K1ABC");
    Talk({{"", "dl1abc\r"}});
    ExpectSent("QSO B4");

    // On the new band DL1ABC is no duplicate any more and can be logged again. The rig must be
    // told 7045000 Hz, the 7 MHz that the screen then shows.
    Talk({{"", Alt('b')}, {"TNC-1 BAND", "2"}});
    EXPECT_EQ(rig.TakeUntil("000;"), "MD6;FA00007045000;");
    Talk({{"Freq......  7", "dl1abc\r18\r"}, {"QSO Nr...   4", ""}});

    tnc.Send("└D1ADX de G3ABC:     7041.0  JA1ABC       RTTY\rend└"_cp);
    tnc.Send("└D20OH2XYZ DE JA1ABC QTC?└"_cp);
    Talk({{"7041.0  JA1ABC", ""}, {"DE JA1ABC QTC?", "ja1abc\r"}});
    // The series shrinks to the two QSOs from 14 MHz, and each line repeats the number received
    // there, 17 and 230. The times depend on the clock, so the pattern asks just for four digits.
    Talk({{"MSG-1", F(2)}, {"QTC.10", F(9) + F(9) + F(9) + F(9)}, {"QTC. 2", F(5)}});
    EXPECT_THAT(tnc.TakeUntil("QSL?"), ContainsRegex("QTC 1/2\r[0-9]{4}/DL1ABC/17\r[0-9]{4}/K1ABC/230\r"));
    Talk({{"QSLQTC", ShiftF(2) + F(2)}, {"NEW CALL-->", "55\r"}, {"QSO Nr...   5", ""}});

    Talk({{"", "dl1abc " + F(5)}, {"F8= Print QSL", F(1)}, {"NEW CALL-->", ShiftF(1) + ShiftF(11)}});
    Talk({{"No of QSO", " "}, {"NET OPER. TIME", " "}});
    QuitLogger();

    EXPECT_THAT(Qsos(), ElementsAre("DL1ABC 34 1 C035", "K1ABC 34 1 C099", "DL1ABC 24 1 C035", "JA1ABC 24 1 C092"));
    EXPECT_EQ(QtcNoteOf(LogFile{drives}.Row(5)), "QTC 2");
    EXPECT_EQ(LogFile{drives}.Header()[header_row::QtcPointer], " 3  ");
}

// Changes the TNC type and switches rig control off, then goes on with the same log in the other
// logger. That one must know K1ABC as a duplicate and give VK2ABC number 005, after the four QSOs
// already logged.
void Season::GoOnWithADualPortTnc() {
    Run("VESKSUB", "TNC",
        {{"Configuration earlier done", "T"},
         {"TNC-1 MENU", "9"},
         {"COM PORT MENU", "1"},
         {"TNC-2 MENU", "0"},
         {"----Rig control for", "0"},
         {"BACKUP DISK", "C"},
         {"VIRTUAL DISK", "\r"},
         {"Type your Call", "\r\r\r"},
         {"VESKTNC0.HAM updated", "\r"}});
    StartLogger("VESKODSP");
    Talk({{"", F(9) + "k1abc "}, {"DUPLICATE", ShiftF(1) + "vk2abc\r"}});
    ExpectSent("X\rVK2ABC 599/005 005 005");
    Talk({{"", "9\r"}});
    ExpectLogged("VK2ABC");
    QuitLogger();
}

// The list is taken before the late entry. After rescoring, SM5ABC must stand last with points and
// a country pointer, and the rows before it must come out exactly as they were.
void Season::EnterALateQsoAndRescore() {
    const Lines logged = Qsos();
    Run("VESKSUB", "EN",
        {{"BANDS", "1"},
         {"MODE", "4"},
         {"Date (ddmmyy)", "\r"},
         {"Time (hh)", "\r\r"},
         {"Call.......", "sm5abc\r"},
         {"Exchange ???", "44\r"},
         {"SM5ABC", "Q\r"},
         {"BANDS", "Q"}});
    Run("VESKSUB", "POINTERS", {{"LOG FILE", "\r"}, {"PREFIX FILE", "\r"}, {"Y......Cont.", "Y"}});

    Lines rescored = Qsos();
    EXPECT_THAT(rescored.back(), ContainsRegex("SM5ABC 14 1 C[0-9]{3}"));
    rescored.pop_back();
    EXPECT_EQ(rescored, logged);
}

// The result rests on the QSOs of the earlier steps: (6 + 2) points times (4 + 2 * 3 + 3 * 2) = 8
// * 16 = 128. Another QSO, QTC or country there changes the score here.
void Season::DoThePaperwork() {
    Run("VESKUTIL", "LST",
        {{"Homecall", "oh2xyz\r"},
         {"PAPERWORK MENU", "E"},
         {"Files for E-MAIL   Y/N", "Y"},
         {"Country list       Y/N", "Y"},
         {"Log lists for all bands", "N"},
         {"MENU-1", "0"},
         {"DIGITAL CONTESTS", "E"},
         {"Contest name", "wae rtty\r"},
         {"SELECT 2nd MSG", "1\r"},
         {"SELECT 3rd MSG", "\r"},
         {"S U M M A R Y", "Y"},
         {"PAPERWORK MENU", "F"},
         {"PKZIP", "Y"},
         {"[Type one character]", " "},
         {"PAPERWORK MENU", "Q"}});

    // 6 QSOs and 2 QTCs, times a country on 3.5 MHz (4), two on 7 MHz (3 each) and three on 14 MHz (2 each).
    EXPECT_THAT(drives.Read("OH2XYZ.SUM"), HasSubstr("Score:    128 "));
    // The host's own unzip tests the archive, so the check does not depend on the suite's reading
    // of its own files; unzip has to be installed.
    const Outcome unzip = RunProcess({Launch::Kind::Quiet, {"unzip", "-t", "OH2XYZ.ZIP"}}, drives.CurrentFolder());
    EXPECT_TRUE(unzip.succeeded);
    EXPECT_THAT(unzip.output, AllOf(HasSubstr("OH2XYZ.LOG"), HasSubstr("OH2XYZ.DUP"), HasSubstr("OH2XYZ.QTC")));
}

// The cards come out sorted by call, not in log order. DL1ABC was worked on two bands, and both
// QSOs stand together, hence RTTY twice before JA1ABC. Printing also marks the first row of the
// log as sent.
void Season::PrintQslCards() {
    Run("VESKSUB", "QSL",
        {{"QSL PRINT MENU", "W"},
         {"Log file ???", "\r"},
         {"!!! DONE !!!", " "},
         {"First ROW", "\r"},
         {"Last  ROW", "\r"},
         {"SORTING", " "},
         {"QSL PRINT MENU", "P"},
         {"Log file ???", "\r"},
         {"First ROW", "\r"},
         {"D = double-high", "\r"},
         {"How many QSO(s)", "2"},
         {"Any-key.....alter", "\r"},
         {"QSL PRINT MENU", "L"},
         {"", "Q"}});

    const std::string cards = drives.Read("LPT1.PRN");
    EXPECT_THAT(ToGlyphs(cards),
                ContainsRegex("DL1ABC.*RTTY.*RTTY.*JA1ABC.*K1ABC.*SM5ABC.*:3.5 : RTTY : 599 :.*VK2ABC"));
    EXPECT_EQ(LogFile{drives}.Row(FirstQsoRow).At(qso_row::QslFlag), qsl_flag::Sent);
}

// Exports the six contest QSOs, changes to the everyday folder, imports them there and merges the
// result into the log. G3ABC keeps its pointer; the others arrive in their old order without
// points or pointers.
void Season::TakeTheLogThroughAdif() {
    Run("VESKHELP", "ADIF", {{"Call-sign ????", "oh2xyz\re\r\ry\r"}, {"6  lines processed", "\r"}});
    drives.ChangeFolder("\\VESKRTTY");
    Run("VESKHELP", "ADIF",
        {{"Call-sign ????", "oh2xyz\ri\r\\vesktest\\oh2xyz.adi\r\ry\r"}, {"lines processed", "\r"}});
    Run("VESKUTIL", "ADD",
        {{"Select file #1", "\r"},
         {"No error found", " "},
         {"M...Merge", "M"},
         {"Select Input file", "oh2xyz.asc\r"},
         {"No error found", " "},
         {"M...Merge", "Q"}});

    EXPECT_THAT(Qsos(), ElementsAre("G3ABC 34   C080", "DL1ABC 34", "K1ABC 34", "DL1ABC 24", "JA1ABC 24", "VK2ABC 34",
                                    "SM5ABC 14"));
}

// One single test, because each step needs the files and the log left by those before it. A missed
// prompt throws and ends the season; a failed EXPECT lets the next steps run.
TEST_F(Season, FromInstallationToArchive) {
    InstallTheSuite();
    MakeAnEverydayQso();
    InstallTheContest();
    WorkTheContest();
    GoOnWithADualPortTnc();
    EnterALateQsoAndRescore();
    DoThePaperwork();
    PrintQslCards();
    TakeTheLogThroughAdif();
}

}  // namespace
}  // namespace vesk::test

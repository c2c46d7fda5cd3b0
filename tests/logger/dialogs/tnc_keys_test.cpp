// Modes, two TNCs, the terminal screens, QTCs and the cluster screen.
#include <random>

#include "tests/logger/dialogs/logger_pc.h"

namespace vesk::test {
namespace {

// Each case starts a logger of its own, presses its keys in order and then compares three things:
// the bytes that reached the TNC, a piece of the screen and the number of beeps. Nothing carries
// over between cases, so their order does not matter.
TEST(Keys, SendTheirCommandsAndShowTheirSettings) {
    using enum Scan;
    const struct {
        std::vector<Key> keys;
        std::string_view sent, shown;
        // A case that leaves this out still makes a claim: it expects no beep at all.
        int beeps = 0;
    } cases[] = {
        {{AltW, ShiftF9}, "<0.1><0.9>", "S+ 24 "},
        {{AltS, ShiftF7}, "<0.1>", "RST59 "},
        {{AltP}, "<7.1>", "Mode... PSK31"},
        {{AltG, 'd', AltP}, "<7.1><7.1>", "Mode...  HELL"},
        {{AltZ, 'd', AltR}, "<7.1><1.1>", "Mode...  RTTY"},
        {{AltG, '7', CtrlF10}, "<7.1><7.10>", "S- 2 "},
        {{AltG, 'e'}, "", "MAIN SCREEN"},
        {{AltA, '\r', F8, AltF9}, "<8.1><8.2>ITEM 7 <8.3><2.9>", "Mode... AMTOR"},
        {{AltA, 'k', 'a', 'b', 'c', '\r', F6, AltR, AltA, '+'}, "<2.1><1.1><2.1>", "Mode... AMTOR", 1},
        {{AltA, 'k', '\r'}, "", "Mode...  RTTY", 1},
        {{AltE, F6}, "<9.1><9.2>ITEM 4 OH2XYZ <9.3>", "Mode...PACTOR"},
        {{'K', '1', 'A', '\r', AltL}, "<1.2>ITEM 33 <1.3><5.1>", "K1A ▀<<**Call"},
        {{'K', '1', '\r', AltE, F1, F1, AltF8, AltF8}, "<1.2>ITEM 33 <1.3><5.1><5.5><5.6><9.7><5.8>", "PACTOR"},
        {{AltV, F6}, "<9.1>", "Mode... P-FEC", 1},
        {{AltJ, F7}, "<3.1>", "Mode...LAMTOR"},
        {{ShiftF8, ShiftF8, ShiftF8}, "<1.7><1.8><1.7>", "Inv=ON"},
        {{F1, F1, F1}, "<1.5><1.6><1.5>", "STOP-I"},
        {{F10, F6, F10, F8}, "<1.2>ITEM 3 OH2XYZ <1.3><1.2>ITEM 8 <1.3>", "Mo CQ │MoLONG"},
        {{ShiftF5, F7, 'K', '1', '\r', F6, F7, F8}, "<1.2>ITEM 25 <1.3>", "TX:OFF", 3},
        {{F9, 'K', '1', '\r', F7, F8}, "<1.2>ITEM 20 <1.3><1.2>ITEM 27 <1.3><1.2>ITEM 16 <1.3>", "MSG ?"},
        {{'K', '2', Left, '1', AltC, 'A', F6}, "", "\nK1A\n", 1},
        {{AltB, '4', F3, ShiftF6, AltT, Home}, "", "Freq...... 14", 5},
    };
    for (const auto& [keys, sent, shown, beeps] : cases) {
        // All cases share the assertions below, so the expected screen text is added to a failure
        // to tell which case it came from.
        SCOPED_TRACE(shown);
        LoggerPc pc;
        pc.Load();
        for (const Key key : keys) pc.Press(key);
        EXPECT_EQ(pc.Sent(), sent);
        EXPECT_THAT(pc.Text(), HasSubstr(shown));
        EXPECT_EQ(pc.TakeBeeps(), beeps);
    }
}

TEST(TwoTncs, EachHasItsBandAndBothAreHeardWhileOneSends) {
    LoggerPc pc;
    pc.SetTncs(TncType::KamHost, TncType::PlainText);
    pc.Configure(config_line::RigType, "1");
    pc.Load();
    pc.PressAll({Scan::AltB, ascii::Esc, '1'});
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE X14"));

    // The KAM in host mode frames its text between └D20 and └, while the plain TNC takes bare
    // text. FIRST must appear on row 20 without its frame, and the logger's own message must go
    // out inside one.
    pc.Far("COM1").busy = "└D20FIRST└"_cp;
    pc.Far("COM2").incoming = "SECOND";
    pc.Press(Scan::F6);
    EXPECT_EQ(pc.Sent(), "<1.2>└D20ITEM 4 OH2XYZ └<1.3>");
    EXPECT_EQ(pc.Row(20), "FIRST");
    EXPECT_EQ(pc.Row(14), "SECOND");

    pc.PressAll({Scan::ShiftF6, Scan::F1, Scan::F3});
    // Sent hands over only what has gone out since the last call for that port, so the message
    // checked above does not show up here again.
    EXPECT_EQ(pc.Sent(), "<1.5>");
    EXPECT_EQ(pc.Sent("COM2"), "<1.2>ITEM 4 OH2XYZ <1.3><1.5>");
    pc.Type("K1ABC\r05\r");
    // Row 1 of the log is the header, so the first QSO is in row 2. It was typed after the switch
    // to the second TNC and must carry that TNC's band.
    EXPECT_EQ(BandOf(pc.LogRowAt(2)), Band::Mhz3_5);
    // Quitting comes before the last check because the closing frames for the KAM go out only
    // then.
    pc.Quit();
    EXPECT_EQ(pc.Sent(), "└X└└C1AIN TERMINAL└└C1ARESET└");
}

TEST(SoundCard, TakesModeKeysAsFilterCommandsAndShowsTheTuningBar) {
    LoggerPc pc{Everyday};
    Lines config = SampleStationConfig(TncType::SoundCard);
    config[2].replace(1, 5, "╨\x01"_cp);
    pc.drives.WriteLines(StationConfigName, config);
    pc.Load();
    pc.PressAll({Scan::ShiftF7, Scan::AltW, Scan::AltH, Scan::AltX});
    EXPECT_EQ(pc.Sent("FOSSIL"), "\x01\x12\x01\x12") << "once for the key, and again after the help";
    EXPECT_EQ(pc.TakeBeeps(), 1);
    EXPECT_THAT(pc.Row(1), HasSubstr("Mode...  RTTY"));
    EXPECT_THAT(pc.Row(25), HasSubstr("RST589"));
    EXPECT_THAT(pc.Row(21), HasSubstr("DSP-Auto RX -- Free Narrow"));
    pc.Receive("FOSSIL", "\x02\x8B\x05");
    // The 13 characters from column 20 of row 24 are compared blanks and all, so a mark that is
    // one column off fails the test.
    EXPECT_EQ(pc.TextAt(24, 20, 13), "    █    _█_ ");
}

TEST(SoundCard, IsStoppedAroundEveryOtherProgram) {
    LoggerPc pc;
    pc.SetTncs(TncType::SoundCard);
    pc.Configure(config_line::AfterShellCommand, "echo");
    pc.Configure(config_line::BeforeShellCommand, "true");
    pc.Load();
    pc.Press(Scan::ShiftF11);
    pc.Quit();
    // The launched program must stand between the command configured for before it and the one for
    // after it. The list is taken after Quit because the run has to end on the "before" command
    // once more.
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("true", "echo", "true", "VESKUTIL.EXE PO", "echo", "true"));
}

TEST(Terminal, RollsAndRefusesWhatADualPortTncLacks) {
    LoggerPc pc;
    pc.SetTncs(TncType::DualPort, TncType::PlainText);
    pc.Load();
    pc.Receive("COM2", "OTHER");
    pc.PressAll({Scan::F2, 'a', Scan::F4});
    // Row 4 is read twice: here it shows what the second TNC received, and after the next keys it
    // must show a row of an earlier page instead.
    EXPECT_EQ(pc.Row(4), "OTHER");
    pc.PressAll({Scan::F9, Scan::ShiftF4, Scan::AltG, 'd', ascii::CtrlC});
    EXPECT_THAT(pc.Row(4), StartsWith("PAGE 1 ROW 4"));
    EXPECT_THAT(pc.Row(21), StartsWith("A═"));
    EXPECT_EQ(pc.TakeBeeps(), 1);
    // The refusal is seen from two sides: one beep for the operator, and not a single byte to the
    // TNC.
    EXPECT_EQ(pc.Sent(), "");
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE 1023"));
}

// Each case gives the background colours from top to bottom as pairs of first row and colour. For
// example {9, LightCyan}, {13, Blue} means that rows 9 to 12 are light cyan and rows 13 to 20 are
// blue.
TEST(Windows, ShareTheScreenAsTheTncsAllow) {
    using enum TncType;
    using Scan::AltM, Scan::AltX, Scan::F1, Scan::F2, Scan::F3, Scan::F4;
    const struct {
        TncType first, second;
        std::vector<Key> keys;
        std::vector<std::pair<int, Hue>> from_row;  ///< where each background begins, down to row 20
    } cases[] = {
        {PlainText, None, {F4}, {{9, Hue::Blue}}},
        {KamHost, None, {}, {{9, Hue::LightCyan}, {13, Hue::Blue}}},
        {KamHost, None, {F4}, {{9, Hue::Blue}}},
        {KamHost, PlainText, {F4, F4}, {{9, Hue::LightCyan}, {11, Hue::Brown}, {15, Hue::Blue}}},
        {PlainText, PlainText, {F3}, {{9, Hue::Blue}, {13, Hue::Brown}}},
        {PlainText, PlainText, {AltX, AltM, F1, F3}, {{9, Hue::LightCyan}, {13, Hue::Blue}}},
        {DualPort, SoundCard, {F2, F3, F4}, {{1, Hue::Blue}, {5, Hue::Brown}}},
        {DualPort, None, {F2, F4, F4}, {{1, Hue::LightCyan}, {15, Hue::Blue}}},
    };
    for (const auto& [first, second, keys, from_row] : cases) {
        LoggerPc pc;
        pc.SetTncs(first, second);
        pc.Load();
        for (const Key key : keys) pc.Press(key);
        std::vector<std::pair<int, Hue>> seen;
        // The scan starts at the first row that the case lists, so that pair checks the colour
        // there, and the later pairs check the exact row of each change.
        for (int row = from_row.front().first; row <= 20; ++row) {
            const Hue background = pc.ColourAt(row, 1).background;
            // Only a change of colour adds an entry, which turns up to 20 rows into the short list
            // that the case spells out.
            if (seen.empty() || seen.back().second != background) seen.emplace_back(row, background);
        }
        EXPECT_EQ(seen, from_row) << pc.Text();
    }
}

// Typed text waits until something sends it, as the first case shows. In the second case the a
// typed before F6 goes out with the b as AB, in capitals and after <1.2>, and the second F11 adds
// nothing to the one <1.12>. After AltE or CtrlC the letters keep their lower case.
TEST(Terminal, SendsLinesRowsAndSingleKeys) {
    using enum Scan;
    const struct {
        std::vector<Key> keys;
        std::string_view sent;
    } cases[] = {
        {{'a', "ä"_ch, '{'}, ""},
        {{'a', F6, 'b', '\r', 'c', F11, F11}, "<1.2>AB\rC<1.12>"},
        {{F7, '\r', ascii::Esc}, "<1.2> DE OH2XYZ \r<1.4>"},
        {{Up, Up, Down, '\r', F2}, "<1.2>PAGE 1 ROW 14\r<1.4>"},
        {{F6, Up, ShiftF9, 'x'}, "<1.9><1.2>PAGE 2 ROW 14"},
        {{F6, ShiftF5, '\r', Up, 'x'}, "<1.2>PAGE 2 ROW 14"},
        {{Up, F1, 'x'}, "<1.5>"},
        {{ShiftF11, F6, '1', '\r'}, "<1.2>1\r"},
        {{AltW, "ö"_ch, '\r'}, "<0.1><0.2>Ö\r"},
        {{AltE, 'h', 'i', F10, F12}, "<9.1>hi<5.11><5.13>"},
        {{AltP, '\x05', 'a'}, "<7.1>\x05"},
        {{ascii::CtrlC, 'm', 'y', ascii::Esc, '\r'}, "my\x1b\r"},
        {{AltJ, 'a', '\r', ascii::CtrlC, F1, 'b', '\r'}, "<3.1><3.5>b\r"},
    };
    for (const auto& [keys, sent] : cases) {
        LoggerPc pc;
        pc.Load();
        // Every case begins on the terminal screen, so the keys listed have their terminal meaning
        // and not the one of the main screen.
        pc.Press(F2);
        for (const Key key : keys) pc.Press(key);
        EXPECT_EQ(pc.Sent(), sent);
    }
}

TEST(Terminal, SendsAFullLineAClickedRowAndAnInfoFile) {
    LoggerPc pc;
    // The lines have different lengths and letters, so a lost, swapped or joined line would show
    // in the comparison with the file.
    pc.drives.WriteLines("INFO2.HAM", {Repeat('a', 50), Repeat('b', 46)});
    pc.Load();
    pc.Press(Scan::F2);
    pc.Type(Repeat('X', 78));
    // The 78th character fills the line and sends it with a carriage return, though none was
    // typed.
    EXPECT_EQ(pc.Sent(), "<1.2>" + Repeat('X', 78) + '\r');
    // One character fewer leaves the line waiting until F7 adds its text and the return. There is
    // no second <1.2>, because the transmission begun by the first line is still open.
    pc.Type(Repeat('X', 77));
    pc.Press(Scan::F7);
    EXPECT_EQ(pc.Sent(), Repeat('X', 77) + " DE OH2XYZ \r");
    pc.Receive("COM1", "UR   599  TU");
    // The click is on the second of the three blanks before 599, so UR is left out. Each run of
    // blanks shrinks to one: "  599  TU" goes out as " 599 TU ".
    pc.ClickAt(20, 4);
    EXPECT_EQ(pc.Sent(), " 599 TU ");
    pc.PressAll({Scan::ShiftF11, '1', Scan::ShiftF12, '2'});
    // The file must go out byte for byte, line ends included, so the test compares with what is on
    // the drive and not with the strings above.
    EXPECT_EQ(pc.Sent(), pc.drives.Read("INFO2.HAM"));
    EXPECT_EQ(pc.TakeBeeps(), 1);
}

TEST(Terminal, AClickOnTheTypedLineSendsNothingAndTheTypingGoesOn) {
    LoggerPc pc;
    pc.Load();
    pc.Press(Scan::F2);
    pc.Type("AB");
    const std::string screen = pc.Text();
    // The columns stand for the first typed letter, the place of the cursor, the empty part of the
    // line and its last column. AB fills columns 1 and 2, so the cursor has to stay in column 3
    // each time.
    for (const int column : {1, 3, 20, 80}) {
        pc.ClickAt(21, column);
        EXPECT_EQ(pc.Cursor(), (Position{21, 3})) << column;
    }
    EXPECT_EQ(pc.Text(), screen);
    EXPECT_EQ(pc.Sent(), "");
    // The C has to land behind AB and the whole line go out once, which shows that the clicks left
    // the input buffer alone as well as the screen.
    pc.Type("C\r");
    EXPECT_EQ(pc.Sent(), "<1.2>ABC\r");
}

/// On terminal screen 2, in a QSO with the station, where F5 sends a group.
void WorkQtcStation(LoggerPc& pc, std::string_view call = "K1ABC") {
    // This starts the logger anew, so the helper also serves after a Quit, when a test wants to go
    // on with the files left behind.
    pc.LoadInCqMode();
    // There is no return after the number: the QSO stays open, and the return that a test presses
    // later is what logs it.
    pc.Type(Concat(call, "\r007"));
    pc.Press(Scan::F2);
    // Throws away what the opening of the QSO has sent, so that a test compares only the traffic
    // of its groups.
    pc.Sent();
}

void LoadQtcLog(LoggerPc& pc, const std::vector<LogRow>& qsos) {
    WriteLog(pc.drives, Waedc, qsos, 1200);
    Lines rows = pc.drives.ReadLines(CurrentMessageFileName);
    // The group number and the QTC lines take the place of ╚, between "QTC " and " K". The row
    // must be written before WorkQtcStation starts the logger.
    rows[FirstRowOfPage1] = "QTC ╚ K▐▀"_cp;
    pc.drives.WriteLines(CurrentMessageFileName, rows);
    WorkQtcStation(pc);
}

std::string QtcCounters(const LoggerPc& pc) {
    // The slice runs from the pointer to the next group number, padding included. The pointer is
    // the log row up to which QSOs have been passed on, so a log without groups gives " 1   1 "
    // and ten QSOs in rows 2 to 11 make it " 11  2 ".
    return pc.LogRowAt(1)[{header_row::QtcPointer.first, header_row::NextQtcGroup.last}];
}

/// The group headings and the lines of the copy log that take a group back, without the QTC lines.
Lines QtcHeadings(const LoggerPc& pc) {
    Lines headings;
    for (const std::string& line : SplitLines(pc.CopyLog())) {
        // The time is cut off because it differs from run to run. Headings and deletions stay in
        // the order of the file, so a test can see that a group was taken back before it went out
        // again.
        if (line.starts_with("QTC group=")) headings.push_back(line.substr(0, line.find("   Time=")));
        if (Contains(line, "DELETED")) headings.push_back(line);
    }
    return headings;
}

// Load leaves pc in an open QSO with K1ABC, so a test can press F5 for a group straight away.
class Qtcs : public testing::Test {
protected:
    void Load(const std::vector<LogRow>& qsos) { LoadQtcLog(pc, qsos); }
    std::string Counters() { return QtcCounters(pc); }

    LoggerPc pc{Waedc, "D"};
};

TEST_F(Qtcs, AGroupSkipsTheStationItselfAndCanBeTakenBack) {
    Load(
        {Qso("DL1A", Band::Mhz7, "001"), Qso("K1ABC", Band::Mhz7, "002"), Qso("OK1A"), Qso("JA1A", Band::Mhz7, " 12")});
    pc.Press(Scan::F5);
    EXPECT_THAT(pc.Row(15), HasSubstr("No QTC(s)"));
    // Four presses of F9 ask for four QTCs, but only two rows qualify: K1ABC is the station itself
    // and OK1A has no number. The F9 after the group takes it back, and the next F5 must send the
    // very same group.
    pc.PressAll({Scan::F9, Scan::F9, Scan::F9, Scan::F9, Scan::F5, Scan::F9, Scan::F5, Scan::F4});
    const std::string group = "<1.2>QTC 1/2\r1200/DL1A/001\r1200/JA1A/12 K<1.3>";
    EXPECT_EQ(pc.Sent(), group + group);
    EXPECT_THAT(pc.CopyLog(), HasSubstr("1200/JA1A/12\r\n--F9-QTC DELETED-- !!!\r\nQTC group=  1/ 2   Call= K1ABC"));
    // Row 5 of the screen holds the second QTC line, and a click repeats that line alone, without
    // the heading.
    pc.ClickAt(5, 1);
    EXPECT_EQ(pc.Sent(), "<1.2>1200/JA1A/12\r");
    pc.PressAll({Scan::F2, '\r'});
    // The four loaded QSOs fill rows 2 to 5, so this one is in row 6. The pointer stands on row 5,
    // the last one passed on.
    EXPECT_EQ(QtcNoteOf(pc.LogRowAt(6)), "QTC 2");
    EXPECT_EQ(Counters(), " 5   2 ");

    pc.Type("W2XY\r008");
    pc.PressAll({Scan::AltC, '\r'});
    EXPECT_EQ(QtcNoteOf(pc.LogRowAt(7)), "QTC?10");
}

TEST_F(Qtcs, ASessionHoldsKeysBackOnTheQsoScreenUntilItIsEnded) {
    Load(std::vector(10, Qso("DL1A", Band::Mhz7, "001")));
    // The session opened by F5 goes on when F2 returns to the QSO screen. The keys tried there
    // give three beeps, and the band must not have changed by then.
    pc.PressAll({Scan::F5, Scan::F2, Scan::AltB, Scan::AltC, Scan::ShiftF6, Scan::AltT});
    EXPECT_EQ(pc.TakeBeeps(), 3);
    // ShiftF2 ends the session, and now AltB works: the 2 puts the QSO on 7 MHz. Row 12 follows
    // the ten loaded QSOs.
    pc.PressAll({Scan::ShiftF2, Scan::AltB, '2', '\r'});
    EXPECT_EQ(QtcNoteOf(pc.LogRowAt(12)), "QTC 10");
    EXPECT_EQ(BandOf(pc.LogRowAt(12)), Band::Mhz7);
}

TEST_F(Qtcs, AShortGroupCountsTheLinesSentAndAHighPointerKeepsItsDigits) {
    std::vector<LogRow> qsos;
    // These thousand rows give no QTC, so the search has to run on to JA1A in row 1002. That also
    // brings the pointer to four digits, which fill its field without a leading blank.
    for (int n = 0; n < 1000; ++n) qsos.push_back(Qso("K" + std::to_string(n)));  // without a number
    qsos.push_back(Qso("JA1A", Band::Mhz7, "012"));
    Load(qsos);
    pc.PressAll({Scan::F5, Scan::AltX});
    EXPECT_THAT(pc.Row(23), HasSubstr("tx.QTC")) << "that key ends the session";
    pc.PressAll({Scan::F2, '\r'});
    EXPECT_EQ(pc.TakeBeeps(), 1);
    // The note holds the one line that was sent, not the number asked for.
    EXPECT_EQ(QtcNoteOf(pc.LogRowAt(1003)), "QTC 1");
    EXPECT_EQ(Counters(), "1002 2 ");
}

TEST_F(Qtcs, TheQsoThatGetsAShortGroupIsPassedOnInALaterOne) {
    Load({Qso("DL1A", Band::Mhz7, "001"), Qso("K1ABC", Band::Mhz7, "002"), Qso("JA1A", Band::Mhz7, "003")});
    pc.PressAll({Scan::F9, Scan::F9, Scan::F9, Scan::F5, Scan::F2, '\r'});
    EXPECT_EQ(pc.TakeBeeps(), 1) << "the station's own QSO left the group of 3 short";
    EXPECT_EQ(QtcNoteOf(pc.LogRowAt(5)), "QTC 2");
    EXPECT_EQ(Counters(), " 4   2 ");

    // Empties the record of what was sent, so that the check at the end sees only the traffic with
    // W2XY.
    pc.Sent();
    pc.Type("W2XY\r008");
    pc.PressAll({Scan::F2, Scan::F9, Scan::F9, Scan::F9, Scan::F9, Scan::F9, Scan::F5});
    // The pointer stood on row 4, so the second group begins with row 5, the QSO with K1ABC that
    // received the first one. Its start time comes from the clock of the run and is therefore read
    // from the log.
    EXPECT_THAT(pc.Sent(), EndsWith("<1.2>QTC 2/1\r" + pc.LogRowAt(5)[qso_row::StartTime] + "/K1ABC/007 K<1.3>"));
}

/// What a station was sent stays counted once, in VESKO as in VESKODSP.
class QtcCounting : public testing::TestWithParam<TncType> {
protected:
    // The TNC has to be set before the test body calls Load, which starts the logger.
    void SetUp() override { pc.SetTncs(GetParam()); }
    void Load(int waiting) {
        std::vector<LogRow> qsos;
        // The calls are numbered, so DL1A is in row 2 and DL11A in row 12, and a test can tell
        // from a call where a group began.
        for (int n = 1; n <= waiting; ++n) qsos.push_back(Qso("DL" + std::to_string(n) + "A", Band::Mhz7, "001"));
        LoadQtcLog(pc, qsos);
    }

    LoggerPc pc{Waedc, "D"};
};

TEST_P(QtcCounting, AKillBeforeTheHeaderCaughtUpWithTheRowSendsNoGroupAgain) {
    Load(30);
    // K1ABC is logged without a group in row 32, so the QSO that claims QTCs is in row 33 and does
    // not directly follow the loaded ones.
    pc.PressAll({Scan::F2, '\r'});
    pc.Type("OK1AB\r008");
    pc.Press(Scan::F2);
    // Taken while the QSO with OK1AB is open and before its group, so this copy still says that
    // nothing has been passed on.
    const std::string header_before{pc.LogRowAt(1).Text()};
    pc.PressAll({Scan::F5, Scan::ShiftF2, Scan::F2, '\r'});
    ASSERT_EQ(QtcNoteOf(pc.LogRowAt(33)), "QTC 10");
    pc.Quit();

    // A kill at the header's write leaves the row of the QSO written and the header as it was before.
    std::string log = pc.drives.Read(LogFileName);
    // The old header has the same length as the new one, so the rows behind it keep their places
    // in the file.
    log.replace(0, header_before.size(), header_before);
    pc.drives.Write(LogFileName, log);
    WorkQtcStation(pc, "SP1XY");
    // The counters must come from the note in row 33, since the header in the file knows nothing
    // of that group.
    EXPECT_EQ(QtcCounters(pc), " 11  2 ");
    pc.PressAll({Scan::F5, Scan::ShiftF2, Scan::F2, '\r'});
    EXPECT_THAT(QtcHeadings(pc), ElementsAre("QTC group=  1/ 10   Call= OK1AB", "QTC group=  2/ 10   Call= SP1XY"));
    EXPECT_THAT(pc.CopyLog(), HasSubstr("1200/DL11A/001\r\n"));
    EXPECT_EQ(QtcCounters(pc), " 21  3 ");
}

TEST_P(QtcCounting, AGroupGoesBackWhenItsQsoIsAbandoned) {
    Load(12);
    // Esc drops the open QSO after its group has gone out. The next QSO takes row 14, the first
    // after the twelve loaded, and must not inherit the note.
    pc.PressAll({Scan::F5, Scan::ShiftF2, Scan::F2, ascii::Esc});
    pc.Type("W0ZZZ\r014\r");
    EXPECT_EQ(QtcNoteOf(pc.LogRowAt(14)), "") << "W0ZZZ received nothing";
    EXPECT_EQ(QtcCounters(pc), " 1   1 ");

    pc.Type("K1ABC\r007");
    pc.PressAll({Scan::F2, Scan::F5, Scan::ShiftF2, Scan::F2, '\r'});
    EXPECT_EQ(QtcNoteOf(pc.LogRowAt(15)), "QTC 10");
    EXPECT_EQ(QtcCounters(pc), " 11  2 ");
    // The group number is given back with the QTCs: the second heading is 1/10 again and not 2/10.
    EXPECT_THAT(QtcHeadings(pc), ElementsAre("QTC group=  1/ 10   Call= K1ABC", " --- QTC DELETED ---",
                                             "QTC group=  1/ 10   Call= K1ABC"));
}

TEST_P(QtcCounting, ClosingTheWindowInAQsoTakesItsGroupBackInTheCopyLogToo) {
    Load(12);
    pc.PressAll({Scan::F5, Scan::ShiftF2, Scan::F2});
    // The window goes away while the QSO is still open, so no key is left to abandon it. The
    // deletion must stand in the copy log just before its end line.
    pc.HangUpNow();
    EXPECT_THAT(QtcHeadings(pc), ElementsAre("QTC group=  1/ 10   Call= K1ABC", " --- QTC DELETED ---"));
    EXPECT_THAT(pc.CopyLog(), HasSubstr(" --- QTC DELETED ---\r\n####!!!!---END--- "));
}

TEST_P(QtcCounting, ASecondGroupToOneStationReplacesTheFirst) {
    Load(30);
    // The second F5 falls in the same QSO. Without taking back the first group, the counters would
    // reach 21 and 3, and ten QTCs would be lost to other stations.
    pc.PressAll({Scan::F5, Scan::ShiftF2, Scan::F2, Scan::F2, Scan::F5, Scan::ShiftF2, Scan::F2, '\r'});
    EXPECT_EQ(QtcNoteOf(pc.LogRowAt(32)), "QTC 10");
    EXPECT_EQ(QtcCounters(pc), " 11  2 ");
    EXPECT_THAT(QtcHeadings(pc), ElementsAre("QTC group=  1/ 10   Call= K1ABC", " --- QTC DELETED ---",
                                             "QTC group=  1/ 10   Call= K1ABC"));
}

// A deleted QSO claims no QTCs, also when it is deleted after a restart: its group goes out again, to the next station.
TEST_P(QtcCounting, AGroupGoesBackWhenItsQsoIsDeleted) {
    Load(12);
    pc.PressAll({Scan::F5, Scan::ShiftF2, Scan::F2, '\r'});
    ASSERT_EQ(QtcNoteOf(pc.LogRowAt(14)), "QTC 10");
    ASSERT_EQ(QtcCounters(pc), " 11  2 ");
    // With no QSO open, these keys delete the last one logged. Its row is marked free, and the QSO
    // with W0ZZZ then takes row 14 again.
    pc.PressAll({Scan::ShiftF2, ascii::Esc});
    EXPECT_EQ(pc.LogRowAt(14).At(qso_row::Marker), FreeMarker);
    EXPECT_EQ(QtcCounters(pc), " 1   1 ");

    pc.Type("W0ZZZ\r014");
    pc.PressAll({Scan::F2, Scan::F5, Scan::ShiftF2, Scan::F2, '\r'});
    EXPECT_EQ(QtcNoteOf(pc.LogRowAt(14)), "QTC 10");
    EXPECT_EQ(QtcCounters(pc), " 11  2 ");
    pc.Quit();
    // After a restart the logger has only its files to tell which group the last QSO had, and the
    // deletion must still find it.
    pc.LoadInCqMode();
    pc.PressAll({Scan::ShiftF2, ascii::Esc});
    EXPECT_EQ(QtcCounters(pc), " 1   1 ");
    EXPECT_THAT(QtcHeadings(pc), ElementsAre("QTC group=  1/ 10   Call= K1ABC", " --- QTC DELETED ---",
                                             "QTC group=  1/ 10   Call= W0ZZZ", " --- QTC DELETED ---"));
}

TEST_P(QtcCounting, AKillBeforeTheHeaderCaughtUpWithADeletionTakesTheGroupBackAtTheStart) {
    Load(12);
    pc.PressAll({Scan::F5, Scan::ShiftF2, Scan::F2, '\r'});
    ASSERT_EQ(QtcNoteOf(pc.LogRowAt(14)), "QTC 10");
    // Here the saved header is ahead of the rows: it counts a group whose QSO is about to be
    // freed. In the earlier test with a kill it was behind them.
    const std::string header_before{pc.LogRowAt(1).Text()};
    pc.PressAll({Scan::ShiftF2, ascii::Esc});
    pc.Quit();

    // A kill at the header's write leaves the row of the QSO freed and the header as it was before.
    std::string log = pc.drives.Read(LogFileName);
    log.replace(0, header_before.size(), header_before);
    pc.drives.Write(LogFileName, log);
    // At the start the freed row must win over the header, so the pointer falls back from 11 to 1.
    pc.LoadInCqMode();
    EXPECT_EQ(QtcCounters(pc), " 1   1 ");
}

// The station's own QSO that the deleted QSO's group passed over goes out to the next station, and none that the group
// before passed on goes out twice.
TEST_P(QtcCounting, ADeletedQsosGroupGoesBackToWhereTheGroupBeforeEnded) {
    std::vector<LogRow> qsos;
    for (int n = 1; n <= 20; ++n) qsos.push_back(Qso("DL" + std::to_string(n) + "A", Band::Mhz7, "001"));
    // OK1AB becomes the eleventh QSO, in row 12, just behind the group that K1ABC gets from rows 2
    // to 11.
    qsos.insert(qsos.begin() + 10, Qso("OK1AB", Band::Mhz7, "011"));
    LoadQtcLog(pc, qsos);
    pc.PressAll({Scan::F5, Scan::ShiftF2, Scan::F2, '\r'});
    pc.Type("OK1AB\r008");
    pc.PressAll({Scan::F2, Scan::F5, Scan::ShiftF2, Scan::F2, '\r'});
    ASSERT_EQ(QtcNoteOf(pc.LogRowAt(24)), "QTC 10");
    // The group for OK1AB skips row 12 and takes rows 13 to 22, so the pointer stands on 22.
    ASSERT_EQ(QtcCounters(pc), " 22  3 ");
    pc.Quit();
    pc.LoadInCqMode();
    pc.PressAll({Scan::ShiftF2, ascii::Esc});
    // Going back means row 11, where the group before ended. A pointer on 12, just before the
    // first QTC of the deleted group, would lose the QSO with OK1AB.
    EXPECT_EQ(QtcCounters(pc), " 11  2 ");

    pc.Type("W0ZZZ\r014");
    pc.PressAll({Scan::F2, Scan::F5});
    const std::string copy_log = pc.CopyLog();
    // Only the text after the last heading is searched, as DL11A also stands in the copy log under
    // the deleted group.
    EXPECT_THAT(copy_log.substr(copy_log.rfind("Call= W0ZZZ")), HasSubstr("\r\n1200/OK1AB/011\r\n1200/DL11A/001\r\n"));
}

// Runs every QtcCounting test twice, so a change to the counting has to hold with both kinds of
// TNC.
INSTANTIATE_TEST_SUITE_P(Builds, QtcCounting, testing::Values(TncType::KamHost, TncType::DualPort));

TEST(Cluster, SendsTypedLinesToTheTncThatHasPacket) {
    // The same typing must reach the right port in the right form. The KAM gets frames, the dual
    // port TNC gets its packet stream between |A and |0, and of two plain TNCs the second one is
    // used. Except on the dual port TNC, ä goes out as {.
    const struct {
        TncType first, second;
        std::string port, sent;
    } cases[] = {
        {TncType::KamHost, TncType::None, "COM1", "└C1AC OH2K└└D1Ahyv{\r└└D1A \r└"},
        {TncType::PlainText, TncType::None, "COM1",
         "\x03"
         "C OH2K\rhyv{\r \r"},
        {TncType::PlainText, TncType::PlainText, "COM2",
         "\x03"
         "C OH2K\rhyv{\r \r"},
        {TncType::DualPort, TncType::PlainText, "COM1",
         "|A\x03"
         "C OH2K\rhyvä\r \r|0"},
    };
    for (const auto& [first, second, port, sent] : cases) {
        LoggerPc pc;
        pc.SetTncs(first, second);
        pc.Load();
        pc.Press(Scan::AltX);
        // The literal is split because C is a hexadecimal digit and would be read as part of the
        // \x escape. The last return is pressed on an empty line, which goes out as a blank and a
        // return.
        pc.Type(
            "\x03"
            "C OH2K\rhyvä\r\r");
        pc.Press(Scan::F1);
        EXPECT_EQ(pc.Sent(port), sent);
        // The first attempt does not end the program: it leads back to the cluster screen, and
        // AltX there ends it.
        pc.Quit();
        EXPECT_THAT(pc.Row(25), StartsWith("[Alt]+ Mode=cluster")) << "to log off first";
        pc.Press(Scan::AltX);
        EXPECT_TRUE(pc.HasEnded());
    }
}

TEST(Cluster, SpotsSendsFilesAndLogs) {
    LoggerPc pc;
    pc.SetTncs(TncType::PlainText, TncType::PlainText, "OH2K");
    pc.drives.WriteLines("VESKPUT.LST", {"S ALL", Repeat('x', 90)});
    pc.LoadInCqMode();
    pc.Type("JA1AB\r25\r");
    // The spot is proposed from the last QSO, and Left and 5 edit its frequency before the return
    // sends it.
    pc.PressAll({Scan::AltX, Scan::AltL, Scan::AltD, Scan::Left, '5', '\r', Scan::AltS});
    pc.Type("\rS OH2A\r");
    // The typed S OH2A goes out where the file has S ALL, and the line of 90 characters is cut to
    // 79.
    EXPECT_EQ(pc.Sent("COM2"), "dx 14085.0 JA1AB *RTTY* Japan\rS OH2A\r" + Repeat('x', 79) + '\r');
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKUTIL.EXE PUT1"));
    EXPECT_THAT(pc.CopyLog(), HasSubstr("dx 14085.0"));
    pc.PressAll({Scan::AltM, Scan::AltD, Scan::AltF});
    EXPECT_EQ(pc.Row(25), "[Alt]+ Mode=  ----- spy mode -----       Help  Filter=Y  Log=Y  Beep=Y  F1=MAIN");
    EXPECT_EQ(pc.TakeBeeps(), 1);
}

TEST(Cluster, BeepsForEachSpotThatItShows) {
    LoggerPc pc;
    pc.SetTncs(TncType::PlainText, TncType::PlainText, "OH2K");
    pc.Load();
    pc.Press(Scan::AltX);
    std::string spots;
    for (const std::string_view call : {"K1ABC", "W1AW", "JA1XYZ", "VK2ABC"}) {
        // The four spots arrive in one piece, each with a bell of its own, so beeping once for
        // each batch would fail.
        spots += Concat("DX de OH2A:      14025.0  ", call, "\a\r");
    }
    pc.Receive("COM2", spots);
    EXPECT_EQ(pc.TakeBeeps(), 4);
}

TEST(Cluster, ShowsTheAnswersOfADualPortTncInCommandModeAndRunsItsOtherKeys) {
    LoggerPc pc;
    pc.SetTncs(TncType::DualPort);
    pc.Load();
    pc.Receive("COM1", "|A: not a spot\r");
    // The x is cleared by Esc before anything is sent, which is why the expected bytes have no
    // trace of it.
    pc.PressAll({Scan::AltX, 'x', ascii::Esc, ascii::CtrlC, 'M', 'H', '\r', Scan::AltQ});
    pc.Receive("COM1", "OH2K\r\ncmd:");
    EXPECT_EQ(pc.Row(23), "OH2K") << "in spy mode too";
    EXPECT_THAT(pc.Row(25), HasSubstr("TNC-1 COMMAND MODE!"));
    pc.PressAll({Scan::AltC, Scan::AltH, Scan::F10});
    EXPECT_THAT(pc.CopyLog(), HasSubstr("OH2K"));
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKHELP.EXE CLUSTER.HLP"));
    EXPECT_EQ(pc.Sent(), "|A\x03MH\r|0");
}

TEST(AnyStation, SurvivesRandomKeysClicksAndNoise) {
    using enum TncType;
    // The seed is fixed, so a run that fails can be repeated with the same build.
    std::mt19937 random{73};
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    // Only the first element names std::pair, and the other two take their type from it.
    for (const auto& [first, second] : {std::pair{KamHost, PlainText}, {PlainText, SoundCard}, {DualPort, PlainText}}) {
        LoggerPc pc{Waedc, "D"};
        pc.SetTncs(first, second);
        pc.Load();
        for (int step = 0; step < 4000; ++step) {
            // Random keys can also quit the program, and the test then goes on with the same
            // files.
            if (pc.HasEnded()) pc.StartLogger();
            const char byte = static_cast<char>(below(256));
            // Three of the eight values fall to the default, so digits are frequent, and with the
            // returns of case 4 they get QSOs into the log.
            switch (below(8)) {
                case 0: pc.Press(static_cast<Scan>(15 + below(80))); break;
                case 1: pc.ClickAt(1 + below(25), 1 + below(80)); break;
                case 2:
                    pc.Receive(std::array{"COM1", "COM2", "FOSSIL"}.at(below(3)), Chr(byte) + Chr(below(128)));
                    break;
                case 3: pc.Press(byte == '/' ? ascii::Esc : byte); break;
                case 4: pc.Type("\r"); break;
                default: pc.Press(static_cast<char>('0' + below(10)));
            }
        }
        if (!pc.HasEnded()) pc.HangUpNow();
        EXPECT_TRUE(pc.HasEnded());
        // Surviving is not enough: the log must still open under the logger's own demands and hold
        // at least one QSO.
        EXPECT_GT(OpenLog(pc.drives, LogFileName, LoggerDemands).QsoCount(), 0);
        EXPECT_THAT(pc.CopyLog(), Not(HasSubstr("= VESKSUB  1099")));
    }
}

}  // namespace
}  // namespace vesk::test

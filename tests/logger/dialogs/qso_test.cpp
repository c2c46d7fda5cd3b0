// From a typed call to the log.
#include "logger/records/name_file.h"
#include "logger/records/prefix_file.h"
#include "tests/logger/dialogs/logger_pc.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

// Reads the marks from the prefix file on the PC's drives, so a test sees what the logger has
// stored and not what it shows. The string has a place for each band: a QSO on 14 MHz puts the 1
// in the fourth place, ",..1,..,,,", and one on 7 MHz in the third, ",.1.,..,,,".
std::string MarksOf(const LoggerPc& pc, int country) {
    return PrefixFile{pc.drives}.Get(country)[prefix_record::WorkedMarks];
}

// In this mode two Enters make a QSO: the first sends the report to the call, the second sends the
// thanks and logs.
TEST(CqMode, SendsReportAndThanksAndLogs) {
    LoggerPc pc;
    pc.SetMessages({{Item::ReportMedium, "└┼ ┴ ╦▀"}, {Item::ThanksMedium, "TU ┐▀ comment"}});
    pc.Load();
    pc.Press(Scan::F6);
    // Sent() hands over what has gone out since it was last asked, so each check below covers just
    // the step before it.
    EXPECT_EQ(pc.Sent(), "<1.2>ITEM 4 OH2XYZ <1.3>");

    pc.Type("k1abc\r");
    EXPECT_EQ(pc.Sent(), "<1.2>K1ABC 599 001 15<1.3>");
    EXPECT_THAT(pc.Row(1), StartsWith(" 99 United States     NA   │         │,...,..,,,│NEWOH2XYZ"));
    EXPECT_EQ(pc.Row(7), "NEW CALL-->│K1ABC        │ 599│599    │--- -------               C099│<--NEW LOG");
    pc.Wait(1min);
    // Tab moves to column 4 of the exchange and "nyc" ends at column 7. Seven backspaces lead back
    // to column 0 without erasing, and the 5 goes in there, which gives "5   NYC".
    pc.Type("\tnyc\b\b\b\b\b\b\b5\r");
    EXPECT_EQ(pc.Sent(), "<1.2>TU OH2XYZ <1.3>");

    // The row starts with the date and two times: the call was entered at 1234 and, after the
    // minute's wait, the QSO was logged at 1235. In "534  35", the first 5 is the received number,
    // 34 the band and mode, 3 the points, and the last 5 opens the exchange.
    const std::string row = "14112612341235K1ABC     599    599   534  35   NYC           Z05 NY  C099   1*";
    EXPECT_EQ(pc.LogRowAt(2).Text(), row);
    // The backup gets the log's header first, then the same text as the log row.
    EXPECT_THAT(pc.drives.ReadLines(LogBackupName), ElementsAre(StartsWith(" 2 "), row));
    EXPECT_EQ(MarksOf(pc, sample_country::Usa), ",..1,..,,,");
    EXPECT_EQ(pc.Row(6), "141126│1234│K1ABC        │ 599│599   5│5   NYC           Z05 NY  C099│ 3│34│   1");
    EXPECT_EQ(pc.TakeBeeps(), 0);
}

// Without F6 first, the logger calls the other station: Enter after the call sends one message,
// Enter after the exchange another, and a third Enter logs without sending.
TEST(CallMode, SendsOwnCallThenExchangeAndLogsAtTheThirdEnter) {
    LoggerPc pc;
    pc.Load();
    pc.Type("DL1AB\r");
    EXPECT_EQ(pc.Sent(), "<1.2>ITEM 33 <1.3>");
    pc.Type("14\r");
    EXPECT_EQ(pc.Sent(), "<1.2>ITEM 23 <1.3>");
    EXPECT_EQ(pc.Row(21), " !!!!!  [Enter]  or  Fx");
    // The exchange has been sent by now, but the QSO must still be open so that it can be
    // corrected.
    EXPECT_EQ(pc.QsoCount(), 0);
    pc.Type("\r");
    EXPECT_EQ(pc.Sent(), "");
    EXPECT_EQ(pc.LogRowAt(2)[qso_row::Marks], "Z14     C020");

    // An exchange that F6 has sent does not go again, and only Enter logs.
    pc.Type("JA1AB\r");
    pc.Press(Scan::F6);
    // The Enter after 25 sends nothing, as F6 has already sent the exchange, and the letters typed
    // after it must not log the QSO either.
    pc.Type("25\rxx");
    EXPECT_EQ(pc.QsoCount(), 1);
    pc.Type("\r");
    EXPECT_EQ(pc.Sent(), "<1.2>ITEM 33 <1.3><1.2>ITEM 26 <1.3>");
    EXPECT_EQ(pc.LogRowAt(3)[qso_row::ReceivedNumber], "  25");
}

TEST(EverydayQso, SendsNothingKeepsTheNameAndKnowsNoDuplicates) {
    LoggerPc pc{Everyday};
    pc.Load();
    pc.PressAll({Scan::ShiftF7, Scan::ShiftF7});
    // The call has 13 characters, but its field in the row has 10. The log row therefore holds
    // "DL/K1ABC/Q", then the report 579, then the remaining "RPP".
    pc.Type("DL/K1ABC/QRPP\r449\rANNA BOSTON\r\r");
    EXPECT_EQ(pc.Sent(), "");
    EXPECT_EQ(pc.LogRowAt(2).Text(), "14112612341234DL/K1ABC/Q579RPP 449    34   ANNA BOSTON               C020   1*");
    // The name was entered with DL/K1ABC/QRPP and is found under the plain K1ABC, so prefix and
    // suffix do not count. Of "ANNA BOSTON" the first word is shown. The space after the call
    // starts the lookup.
    pc.Type("K1ABC ");
    EXPECT_THAT(pc.Row(8), StartsWith("───────────┴Anna─"));
    // The literal is split because a hex escape takes in all hex digits that follow: in "\x1bDL"
    // the D would become part of the escape.
    pc.Type(
        "\x1b"
        "DL/K1ABC/QRPP\r");
    // In an everyday log an earlier QSO is counted as BEFORE, not refused as DUPLICATE, so the
    // second QSO with the same call is logged.
    EXPECT_THAT(pc.Row(8), StartsWith("BEFORE 1 ──┴Anna─"));
    pc.Press(Scan::ShiftF5);
    pc.Type("\r\r\r");
    EXPECT_EQ(pc.Sent(), "<1.2>ITEM 23 <1.3><1.2>ITEM 13 <1.3>");
    EXPECT_EQ(pc.QsoCount(), 2);
}

// The log starts with two QSOs in rows 2 and 3, so the first one logged here goes to row 4.
TEST(Duplicates, AreRefusedOnTheSameBandUnlessTheCheckIsOff) {
    LoggerPc pc;
    WriteLog(pc.drives, CqWw, {Qso("K1ABC"), Qso("DL1AB")});
    pc.Load();
    pc.Type("K1ABC\r");
    // A refused call costs one beep, and nothing goes on the air.
    EXPECT_EQ(pc.TakeBeeps(), 1);
    EXPECT_EQ(pc.Sent(), "");

    pc.Press(Scan::F9);
    pc.Type("K1ABC ");
    EXPECT_THAT(pc.Row(6), HasSubstr("K1ABC"));
    EXPECT_THAT(pc.Row(8), StartsWith("DUPLICATE"));
    pc.Type("\r");
    // After F9 the duplicate is still marked, but Enter now answers the station with a message
    // instead of a beep.
    EXPECT_EQ(pc.Sent(), "<1.2>K1ABC ITEM 18 <1.3>");

    pc.Press(Scan::ShiftF3);
    pc.Type("\r05\r");  // Enter on the empty line brings the call back
    // With the check off the duplicate is logged, but "!!!D" stands where other rows have their
    // country, such as C099.
    EXPECT_EQ(pc.LogRowAt(4)[qso_row::CountryPointer], "!!!D");
    pc.PressAll({Scan::ShiftF3, Scan::AltB, '5'});
    pc.Type("K1ABC ");
    // On another band the same call is no duplicate. The 2 counts its QSO from the start and the
    // one just logged.
    EXPECT_THAT(pc.Row(8), StartsWith("BEFORE 2 "));

    pc.TakeBeeps();
    // The first three keystroke groups log the QSO. The last Enter falls on an empty line and must
    // beep, because a call comes back only if it was not logged.
    pc.Type("\r05\r\r");
    EXPECT_EQ(pc.TakeBeeps(), 1) << "a logged call does not come back";
    EXPECT_EQ(pc.QsoCount(), 4);
}

TEST(EntryLine, ACorrectedCallIsLookedUpSentAgainAndLogged) {
    LoggerPc pc;
    pc.LoadInCqMode();
    pc.Type("DL1?\r14");
    // Two backspaces cover the "14" and 13 the width of the call field, which puts the cursor on
    // the first letter of the call.
    pc.Type(Repeat('\b', 15) + "OK1AB\r");
    EXPECT_THAT(pc.Row(1), HasSubstr("Czech Republic"));
    // Drops what went out for the wrong call, so that the check below sees the second sending
    // alone.
    pc.Sent();
    // Pressing F2 twice leaves the screen and comes back with the entry intact. Right then passes
    // the 1 of "14" and the 5 replaces the 4, which gives the Z15 in the row.
    pc.PressAll({Scan::F2, Scan::F2, Scan::AltH, Scan::Right, '5', Scan::F12});
    EXPECT_EQ(pc.Sent(), "<1.2>OK1AB ITEM 10 <1.3>");
    EXPECT_EQ(FullCall(pc.LogRowAt(2)), "OK1AB");
    EXPECT_EQ(pc.LogRowAt(2)[qso_row::Marks], "Z15     C130");
}

TEST(EntryLine, ShowsThePrefixAndComesBackOnRedFromAnotherScreen) {
    LoggerPc pc{CqWw, "WD"};
    pc.LoadInCqMode();
    pc.Type("K1ABC\r");
    EXPECT_EQ(pc.TextAt(7, 62, 8), "K1      ");
    // From the start of the exchange, 13 backspaces lead to the start of the call. Enter takes W2
    // alone, and no rest of K1ABC stays behind it.
    pc.Type(Repeat('\b', 13) + "W2\r");
    EXPECT_EQ(pc.TextAt(7, 62, 8), "W2  C099");
    EXPECT_EQ(pc.ColourAt(1, 50), Blinking(colour::WhiteOnGreen));

    const std::string entry_line = pc.Row(7);
    pc.PressAll({Scan::F2, Scan::F2});
    EXPECT_EQ(pc.Row(7), entry_line);
    EXPECT_EQ(pc.ColourAt(1, 50), Blinking(colour::Normal));
    // The text could come back in the wrong colours, so columns in several fields of the entry
    // line are checked for the red.
    for (const int column : {13, 38, 40, 69}) EXPECT_EQ(pc.ColourAt(7, column), colour::YellowOnRed) << column;
}

// Alt-N notes the next station while the present QSO is still open. Alt-Y then ends that QSO, logs
// it and turns to the noted call, in one transmission after the other.
TEST(NextCall, FinishesThisQsoAndAnswersTheNextStation) {
    LoggerPc pc;
    pc.LoadInCqMode();
    pc.Type("K1ABC\r05");
    pc.Press(Scan::AltN);
    pc.Type("w2xy\r");
    EXPECT_THAT(pc.Row(21), HasSubstr("Next Call**>> W2XY"));
    pc.Sent();
    pc.Press(Scan::AltY);
    EXPECT_EQ(pc.Sent(), "<1.2>K1ABC TU QSL SK..NEW\r<1.3><1.2>ITEM 20 <1.3>");
    // Just K1ABC is logged. W2XY has been answered, but its exchange is yet to come.
    EXPECT_EQ(pc.QsoCount(), 1);
    EXPECT_EQ(pc.Row(21), "W2XY ▀<<**Call");
}

TEST(Messages, MacrosAreExpanded) {
    // A case gives the stored message, the text that must go out, and where needed the keys
    // pressed beforehand and the TNC type. The mark ▀ ends a message: alone it sends nothing.
    // After ═ the text stops without the closing <1.3>, so the transmitter stays on.
    const struct {
        std::string message, sent;
        std::vector<Key> keys = {};
        TncType tnc = TncType::PlainText;
    } cases[] = {
        {"╞┬├╛▀", "<1.2>K1ABC DE OH2XYZ 1234\rABCDE<1.3>"},
        {"A─B╟╩▀", "<1.2>A Anna BHI Anna B4<1.3>"},
        {"A─B╟╩▀", "<1.2>└D20A Anna B└└D20HI Anna B4└<1.3>", {}, TncType::KamHost},
        {"┴▐NOT SENT▀", "<0.2>TT2<0.3>", {Scan::AltW}},
        {"┐▀", "<4.2>OH2XYZ (OXYZ) <4.3>", {Scan::AltF}},
        {"╠╔╔╚▀", "<1.2>W1 DE OH2XYZ  ITEM 28  <1.3>", {Scan::AltN, 'w', '1', '\r'}},
        {"UP TO═HERE▀", "<1.2>UP TO"},
        {"LISTENING▀", "", {Scan::AltM}},
        {"▀", ""},
    };
    for (const auto& [message, sent, keys, tnc] : cases) {
        LoggerPc pc;
        pc.SetTncs(tnc);
        // This QSO is on 7 MHz, so K1ABC was worked before but is no duplicate now. It supplies
        // ABCDE from its exchange, lets the B4 message be sent, and makes the next QSO number 2,
        // which goes out as TT2 after Alt-W.
        WriteLog(pc.drives, CqWw, {Qso("K1ABC", Band::Mhz7, "599 ABCDE")});
        WriteNameFile(pc.drives, {{"K1ABC", "ANNA"}});
        // The name message holds a macro itself, so expansion must go on inside it: "A─B╟╩"
        // becomes "A Anna B", then "HI Anna ", then "B4".
        pc.SetMessages({{Item::ReportMedium, message}, {Item::NameMessage, "HI─▀"}, {Item::BeforeMessage, "B4▀"}});
        pc.LoadInCqMode();
        for (const Key key : keys) pc.Press(key);
        // The keys of a case may send something of their own, which must not be mixed with the
        // message under test.
        pc.Sent();
        pc.Type("K1ABC");
        pc.Press(Scan::F11);
        EXPECT_EQ(pc.Sent(), sent) << message;
    }
}

TEST(AutoCq, RepeatsOverMidnightUntilAKeyIsPressed) {
    LoggerPc pc;
    pc.SetMessages({{Item::CqMedium, "CQ ┐╡15▀"}});
    // Ten seconds before midnight, so the wait for the next CQ runs over the change of day, where
    // the time of day falls back to zero.
    pc.SetTimeOfDay(23h + 59min + 50s);
    pc.Load();
    pc.Press(Scan::F6);
    // After 23 seconds there has been just the CQ that F6 sent. The second comes with the 24th.
    pc.Wait(23s);
    EXPECT_THAT(pc.Row(3), StartsWith("AUTO-CQ 1 "));
    EXPECT_EQ(pc.Sent(), "<1.2>CQ OH2XYZ <1.3>");
    pc.Wait(1s);
    EXPECT_EQ(pc.Sent(), "<1.2>CQ OH2XYZ <1.3>");
    // One typed letter ends the repeats: a full minute, more than two periods, then passes in
    // silence.
    pc.Type("K");
    pc.Wait(1min);
    EXPECT_EQ(pc.Sent(), "");
}

TEST(LastQso, AnEditKeepsItsMultipliersAndTimeAndAltBTakesTheBandAndMode) {
    LoggerPc pc;
    pc.LoadInCqMode();
    pc.Type("K1ABC\r05 NY\r");
    const LogRow logged = pc.LogRowAt(2);
    // While the edit is open, F5, Alt-Q and Alt-Y must do nothing, neither start the browser nor
    // leave. Enter then saves the row as it was.
    pc.PressAll({Scan::ShiftF2, Scan::F5, Scan::AltQ, Scan::AltY, '\r'});
    EXPECT_EQ(pc.LogRowAt(2), logged);
    EXPECT_EQ(MarksOf(pc, sample_country::Usa), ",..1,..,,,");
    EXPECT_THAT(pc.TakeLaunches(), IsEmpty());

    pc.Wait(2min);
    pc.Press(Scan::ShiftF2);
    pc.Type(Repeat('\b', 13) + "VE3AB\r04 ON\r");
    // The row keeps 1234 as its first time and gets 1236 as its second, after two minutes' wait.
    EXPECT_EQ(pc.LogRowAt(2).Text(), "14112612341236VE3AB     599    599   434  304 ON             Z04 ON  C198   1*");
    // The edited row was the sole QSO with the USA, so its mark must go when the call becomes
    // Canadian. The next K1ABC then counts as a new multiplier again.
    EXPECT_EQ(MarksOf(pc, sample_country::Usa), ClearedWorkedMarks);
    pc.Type("K1ABC\r05 NY\r");
    EXPECT_EQ(pc.LogRowAt(3)[qso_row::Marks], "Z05 NY  C099");

    // The band and mode are changed before the edit opens. Alt-B within the edit moves the row to
    // them: 34 becomes 22, the report 59, and the mark goes from 14 to 7 MHz.
    pc.PressAll({Scan::AltB, '2', Scan::AltS, Scan::ShiftF2, Scan::AltB, '\r'});
    EXPECT_EQ(pc.LogRowAt(3).Text(), "14112612361236K1ABC     59     599   522  305 NY             Z05 NY  C099   2*");
    EXPECT_EQ(MarksOf(pc, sample_country::Usa), ",.1.,..,,,");
}

TEST(LastQso, AnEditKeepsTheBandAndModeOfItsRowAndScoresWithThem) {
    LoggerPc pc;
    std::string flags = SampleFlagLine(CqWw, "ZSD");
    // The third of the ten digits belongs to 7 MHz, as in the worked marks. With a 2 there, a QSO
    // worth 3 points counts 6.
    flags.replace(flags.find("1111111111"), 10, "1121111111");  // 7 MHz counts twice
    pc.SetMessages({{Item::Flags, flags}});
    pc.LoadInCqMode();
    pc.PressAll({Scan::AltB, '2'});
    pc.Type("K1ABC\r05 NY\r");
    const LogRow logged = pc.LogRowAt(2);
    EXPECT_EQ(logged[qso_row::Points], " 6");

    // Back on 14 MHz in SSB, the edit shows where the row stays, and where Alt-B would move it.
    pc.PressAll({Scan::AltB, '3', Scan::AltS, Scan::ShiftF2});
    EXPECT_THAT(pc.Row(7), StartsWith("NEW CALL-->│K1ABC        │ 599│"));
    EXPECT_THAT(pc.Row(8), EndsWith(" delete last log Alt-B┴  7 RTTY"));
    pc.Press(Scan::AltB);
    EXPECT_THAT(pc.Row(7), StartsWith("NEW CALL-->│K1ABC        │ 59 │"));
    EXPECT_THAT(pc.Row(8), EndsWith(" delete last log Alt-B┴ 14 SSB"));
    pc.Press(Scan::AltB);
    EXPECT_THAT(pc.Row(8), EndsWith(" delete last log Alt-B┴  7 RTTY"));
    pc.Type("\r");
    // Alt-B was pressed twice, so the row is back on its own band and mode, and saving must change
    // nothing, although the logger itself is on 14 MHz SSB.
    EXPECT_EQ(pc.LogRowAt(2), logged);
    EXPECT_EQ(MarksOf(pc, sample_country::Usa), ",.1.,..,,,");

    // With the band and mode of the row in use, Alt-B has nothing to move it to, until Alt-W chooses CW.
    pc.PressAll({Scan::AltB, '2', Scan::AltR, Scan::ShiftF2});
    pc.TakeBeeps();
    pc.Press(Scan::AltB);
    EXPECT_EQ(pc.TakeBeeps(), 1);
    EXPECT_THAT(pc.Row(8), EndsWith(" delete last log ─────┴  7 RTTY"));
    // Alt-W also works while the edit is open. It gives Alt-B a mode that differs from the row's,
    // and the row goes from 24 to 21 with its 6 points kept.
    pc.PressAll({Scan::AltW, Scan::AltB, '\r'});
    EXPECT_EQ(pc.LogRowAt(2).Text(), "14112612341234K1ABC     599    599   521  605 NY             Z05 NY  C099   1*");
}

TEST(LastQso, ADeletedQsoGivesBackAllItAdded) {
    LoggerPc pc;
    pc.LoadInCqMode();
    pc.Press(Scan::ShiftF2);
    // The log is still empty, so there is nothing to edit.
    EXPECT_EQ(pc.TakeBeeps(), 1);
    pc.Type("K1ABC\r05 NY\r");
    const LogRow logged = pc.LogRowAt(2);
    // Esc in the edit deletes the QSO instead of leaving it as it was.
    pc.PressAll({Scan::ShiftF2, ascii::Esc});
    EXPECT_EQ(pc.QsoCount(), 0);
    // Lines are only added to the backup, so a deletion is noted in a line of its own.
    EXPECT_EQ(pc.drives.ReadLines(LogBackupName).back(), "----QSO DELETED----");
    pc.Type("K1ABC\r05 NY\r");
    // The same QSO entered again gives an identical row, which shows that number, points and
    // multipliers had been given back.
    EXPECT_EQ(pc.LogRowAt(2), logged);

    pc.Press(Scan::ShiftF2);
    // The line is cut while the edit is open. The QSO must be back in the log with its mark, not
    // deleted.
    pc.HangUpNow();
    EXPECT_EQ(pc.LogRowAt(2), logged);
    EXPECT_EQ(MarksOf(pc, sample_country::Usa), ",..1,..,,,");
}

TEST(LastQso, AQsoInAFreeRowBeforeQsoRowsIsKnownByThatRowAndWritesOverNone) {
    LoggerPc pc;
    WriteLog(pc.drives, CqWw, {Qso("K1OLD"), Qso("G3ABC", Band::Mhz7), Qso("DL4OLD")});
    // Row 2 is marked free while rows 3 and 4 still hold QSOs, so the first free row is not the
    // end of the log.
    LogFile damaged{pc.drives};
    LogRow freed = damaged.Row(2);
    freed.Set(qso_row::Marker, FreeMarker);
    damaged.Write(2, freed);
    const LogRow old = pc.LogRowAt(4);

    pc.LoadInCqMode();
    pc.Type("G3ABC\r14\r");
    const LogRow logged = pc.LogRowAt(2);
    EXPECT_EQ(FullCall(logged), "G3ABC");
    // The number follows the row: row 2 holds QSO 1. The next one is number 4, since rows 3 and 4
    // are taken.
    EXPECT_EQ(logged[qso_row::QsoNumber], "   1");
    EXPECT_EQ(pc.LogRowAt(4), old);
    EXPECT_EQ(pc.drives.ReadLines(LogBackupName).back(), logged.Text());
    EXPECT_THAT(pc.Row(6), HasSubstr("│G3ABC "));
    EXPECT_THAT(pc.Row(3), EndsWith("QSO Nr...   4"));

    // The index has the QSO in its row, and the rows that it took into the log.
    for (const std::string_view call : {"G3ABC", "DL4OLD"}) {
        pc.Type(Concat(call, ' '));
        EXPECT_THAT(pc.Row(6), HasSubstr(Concat("│", call, ' '))) << call;
        EXPECT_THAT(pc.Row(8), StartsWith("DUPLICATE")) << call;
        pc.Press(ascii::Esc);
    }

    // An edit takes the QSO's own entry out of the index, not its QSO on 7 MHz, and then finds no duplicate.
    pc.PressAll({Scan::ShiftF2, '\r'});
    EXPECT_EQ(pc.LogRowAt(2), logged);
    pc.Press(Scan::ShiftF2);
    EXPECT_THAT(pc.Row(7), HasSubstr("│G3ABC "));
    pc.Press(ascii::Esc);
    EXPECT_EQ(pc.LogRowAt(2)[qso_row::Marker], "/");
    EXPECT_EQ(pc.LogRowAt(4), old);
    // The count ends at the first free row. With row 2 free again it is 0, though row 4 still
    // holds its QSO.
    EXPECT_EQ(pc.QsoCount(), 0);
    pc.Type("K1ABC\r05\r");
    EXPECT_EQ(FullCall(pc.LogRowAt(2)), "K1ABC");
    EXPECT_EQ(pc.LogRowAt(4), old);
}

TEST(Mouse, PicksUpWordsAndWorksTheBar) {
    LoggerPc pc;
    pc.Load();
    pc.ClickAt(22, 60);
    pc.Receive("COM1", "DE dl/k1abc/p 599 14/OK");
    // The click takes the received word under it as the call, in capitals and with both slashes.
    pc.ClickAt(20, 3);
    EXPECT_EQ(pc.Row(21), "DL/K1ABC/P ▀");
    pc.ClickAt(1, 1, Button::Right);
    pc.ClickAt(20, 19);
    // The right button stands for Enter here: the first click sends the report, this one the
    // thanks, and logs.
    pc.ClickAt(1, 1, Button::Right);
    EXPECT_EQ(pc.Sent(), "<1.2>ITEM 20 <1.3><1.2>ITEM 10 <1.3>");
    // From "14/OK" the exchange takes just the 14, although the slashes of a call are kept.
    EXPECT_EQ(pc.LogRowAt(2)[qso_row::Exchange], "14                Z14     C020");
    pc.ClickAt(24, 80);
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKUTIL.EXE PU1"));
}

TEST(Seek, WhatTheBrowserChangesIsKnownAfterwards) {
    LoggerPc pc{"K0", "D"};
    // Stands in for the log browser and changes the files behind the logger's back: W2XY replaces
    // K1ABC in row 2, and a name is stored.
    pc.StandIn("VESKSUB.EXE", [](Pc& child, const std::string&) {
        LogFile{child.drives}.Write(2, Qso("W2XY"));
        NameFile{child.drives}.Store("W2XY", "BOB");
        return ExitStatus::Done;
    });
    pc.LoadInCqMode();
    pc.Type("K1ABC\r\r");
    pc.Press(Scan::F5);
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE SEEK/K1ABC"));
    // What the logger knew before F5 is out of date. K1ABC must now be accepted, as its row is
    // gone, and W2XY must be a duplicate with the name Bob.
    pc.Type("K1ABC\rANNA\rW2XY ");
    EXPECT_THAT(pc.Row(8), StartsWith("DUPLICATE──┴Bob"));
    EXPECT_EQ(NameFile{pc.drives}.LookUpName("K1ABC"), "Anna");
}

}  // namespace
}  // namespace vesk::test

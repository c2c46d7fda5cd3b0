/*
 * Drives the log browser (SEEK) and the late entry of QSOs (EN) through the keyboard and checks
 * the screen as well as the stored log, name file and call index. QSO n lies on row n + 1 of the
 * log, since QSOs begin on row 2. On the screen the list begins on row 3, and a QSO's number
 * stands in columns 77 to 80, from which QsoOnRow reads it. The fixture provides the name file;
 * each test writes its own log before it starts a tool.
 */
#include "logger/records/call_index.h"
#include "logger/records/name_file.h"
#include "tests/tools/tools_pc.h"

namespace vesk::test {
namespace {

class LogBrowser : public testing::Test {
protected:
    LogBrowser() { WriteNameFile(pc.drives, {{"DL1AB", "HANS"}}); }

    /// QSO n is with K<n>AA, but every tenth with DL1AB.
    void WriteQsos(std::string_view contest, int count) {
        std::vector<LogRow> qsos;
        for (int n = 1; n <= count; ++n) qsos.push_back(Qso(n % 10 == 0 ? "DL1AB" : "K" + std::to_string(n) + "AA"));
        WriteLog(pc.drives, contest, qsos);
    }
    int QsoOnRow(int row) { return WholeVal(pc.TextAt(row, 77, 4)); }
    std::optional<std::string> NameOf(std::string_view call) { return NameFile{pc.drives}.LookUpName(call); }

    ToolsPc pc;
};

TEST_F(LogBrowser, ShowsARowUnderItsHeadings) {
    LogRow qso = Qso("KH6/DL1ABC/QRP", Band::Mhz21, "05 NY");
    qso.Set(qso_row::ReceivedNumber, "   5");
    qso.Set(qso_row::Points, " 3");
    WriteLog(pc.drives, "20", {qso});
    pc.Vesksub("SEEK");
    EXPECT_EQ(pc.Row(2), "DDMMYY│HHMM│ CALL         │RST│RST/Nr │Nr. sta. note-----z---s---Cnnn│Po│FM│ Nr");
    EXPECT_EQ(pc.Row(3), "141126│1200│KH6/DL1ABC/QRP│599│599   5│05 NY                         │ 3│54│   1");
}

TEST_F(LogBrowser, PagesBetweenBothEndsOfTheLog) {
    WriteQsos("20", 50);
    pc.Vesksub("SEEK/K1");
    EXPECT_THAT(pc.Row(23), StartsWith("--EOF-"));
    const struct {
        Scan key;
        // A page moves by 20 QSOs and stops at both ends: of 50 QSOs the last page begins at 31,
        // then come 11 and 1, where PgUp stays, and PgDn goes on to 21.
        int first_qso;
    } steps[] = {{Scan::PgDn, 31}, {Scan::PgUp, 11}, {Scan::PgUp, 1}, {Scan::PgUp, 1}, {Scan::PgDn, 21}};
    for (const auto& step : steps) {
        pc.Press(step.key);
        EXPECT_EQ(QsoOnRow(3), step.first_qso);
    }
    pc.Press(Scan::F10);
    EXPECT_TRUE(pc.HasEnded());
}

TEST_F(LogBrowser, SearchesByTheStartOfACall) {
    WriteQsos("20", 50);
    pc.Vesksub("SEEK/dl1ab<");
    // Every tenth QSO matches, so 10, 20, 30, 40 and 50 fill rows 3 to 7.
    EXPECT_EQ(QsoOnRow(7), 50);
    EXPECT_THAT(pc.Row(24), StartsWith("Name.......Hans "));

    pc.Type("k\r");
    EXPECT_THAT(pc.Row(24), HasSubstr("Enter Key = more"));
    pc.Type("\r\r");
    // The 45 K calls come 21 to a screen, so the third screen begins with the 43rd. As the tens
    // are left out, that is QSO 47, and 48 and 49 follow down to row 5, where Up puts the cursor.
    EXPECT_EQ(QsoOnRow(3), 47);
    pc.Press(Scan::Up);
    EXPECT_EQ(pc.Cursor(), (Position{5, 40}));
}

// Up leaves the cursor in column 40, where the exchange begins. From there 31 steps right reach
// the points in column 71, and 27 steps left the call in column 13. A changed call or FM column
// makes the checkpoint of the call index invalid; the other fields leave it valid.
TEST_F(LogBrowser, WritesBackTheRowUnderTheCursor) {
    const struct {
        Scan direction;
        int steps;
        std::string_view typed;
        Field field;
        std::string_view stored;
        bool index_holds;
    } cases[] = {
        {Scan::Right, 0, "jörg", qso_row::Exchange, "JORG", true},
        {Scan::Right, 31, "12", qso_row::Points, "12", true},
        {Scan::Right, 34, "52", {39, 40}, "52", false},
        {Scan::Left, 27, "w", qso_row::Call, "W7AA", false},
        {Scan::Left, 32, "2359", qso_row::StartTime, "2359", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        WriteQsos("20", 9);
        const LogFile before{pc.drives};
        CallIndex index{pc.drives};
        index.Recreate();
        for (int row = FirstQsoRow; row < before.NextFreeRow(); ++row) index.AddToCallIndex(before.Row(row), row);
        // The checkpoint has to match the log as it is before the edit, or TakeCheckpoint would
        // tell nothing about the edit.
        index.SaveCheckpoint(before);

        pc.Vesksub("SEEK/K7A");
        pc.Press(Scan::Up);
        pc.Press(c.direction, c.steps);
        // Esc has to end the browser, because the next case starts it again on the same PC.
        pc.Type(Concat(c.typed, "\r\x1B"));
        LogRow expected = before.Row(8);
        expected.Set(c.field, c.stored);
        // Comparing the whole row shows that no other field has changed.
        EXPECT_EQ(LogFile{pc.drives}.Row(8).Text(), expected.Text());
        EXPECT_EQ(CallIndex{pc.drives}.TakeCheckpoint(LogFile{pc.drives}), c.index_holds);
    }
}

TEST_F(LogBrowser, NeitherHelpTextNorAFreeRowIsWrittenBack) {
    WriteQsos("20", 9);
    // Each help line ends in a digit in column 80, where a list row has its QSO number, so help
    // text could pass for a QSO.
    pc.drives.WriteLines("HAM_SEEK.HLP", Lines(22, Repeat('?', 79) + '5'));
    const auto before = pc.Files();
    pc.Vesksub("SEEK");
    pc.Press(Scan::Up);
    pc.Type("X\r");
    pc.Press(Scan::AltH);
    pc.Press(Scan::Up);
    pc.Type("\r");
    // One beep for Enter on the free row and one for Enter on the help text.
    EXPECT_EQ(pc.TakeBeeps(), 2);
    EXPECT_EQ(pc.Files(), before);
}

TEST_F(LogBrowser, MarksCardsAsReceived) {
    std::vector<LogRow> qsos;
    // One QSO for each flag. A blank becomes "r" and "S" becomes "b", while "r" and "b" stay as
    // they are.
    for (const char flag : std::string{" Srb "}) qsos.emplace_back(Qso("K1ABC")).Set(qso_row::QslFlag, flag);
    WriteLog(pc.drives, "50", qsos);
    pc.Vesksub("SEEK/K1ABC");
    // The steps count from below the list, so 2 to 5 of them reach QSOs 4 to 1, and the fifth QSO
    // keeps its blank. F10 and Alt+R take turns because both mark a card.
    for (int ups = 2; ups <= 5; ++ups) {
        pc.Press(Scan::Up, ups);
        pc.Press(ups % 2 == 0 ? Scan::F10 : Scan::AltR);
    }
    EXPECT_THAT(pc.Column(qso_row::QslFlag), ElementsAre("r", "b", "r", "b", " "));
}

TEST_F(LogBrowser, StoresAndDeletesTheNameOfTheCallSearched) {
    WriteQsos("50", 10);
    pc.Vesksub("SEEK");
    // No call has been searched yet, so there is nothing to store a name for.
    pc.Press(Scan::F9);
    EXPECT_EQ(pc.TakeBeeps(), 1);
    // A name is stored with a capital first letter, and "**" deletes the stored one.
    for (const auto& [call, name] : {std::pair{"k1aa\r", "bob\r"}, {"dl1ab\r", "**\r"}}) {
        pc.Type(call);
        pc.Press(Scan::F9);
        pc.Type(name);
    }
    EXPECT_EQ(NameOf("K1AA"), "Bob");
    EXPECT_EQ(NameOf("DL1AB"), std::nullopt);
}

TEST_F(LogBrowser, F7OpensTheSecondLog) {
    WriteQsos("20", 5);
    WriteLog(pc.drives, "50", {Qso("JA1ZZZ")}, 200, "LOGI.111");
    pc.Vesksub("SEEK");
    pc.Press(Scan::F7);
    EXPECT_THAT(pc.Row(3), HasSubstr("JA1ZZZ"));
    EXPECT_THAT(pc.Row(2), HasSubstr("│QS│"));
}

TEST_F(LogBrowser, LateEntryFillsTheNextFreeRows) {
    WriteLog(pc.drives, "50");
    // Valid answers are mixed with refused ones, such as hour 25 before 24 and minute 60 before
    // 59. The seven beeps count the refusals, and the row below holds just the valid answers.
    pc.Vesksub("EN",
               "\r3"
               "82"
               "\r0101\r241226\r"
               "25\r24\r60\r59\r"
               "k1\rkh6/dl1abc/qrp\ranna\rhilo\r");
    EXPECT_EQ(pc.TakeBeeps(), 7);
    // Two empty answers take over the last date and time, so K1ABC gets 241226 and 2459 as well.
    // W1AW is given up with "q" and never reaches the log.
    pc.Type(
        "\r\rk1abc\r\r\r"
        "\r\rw1aw\rq\r"
        "5\r"
        "q\r");
    EXPECT_EQ(pc.Status(), ExitStatus::Done);
    // The call field holds ten characters; "/QR" from the rest of the call goes behind the first
    // report.
    EXPECT_EQ(pc.Line(LogFileName, 2),
              "24122624592459KH6/DL1ABC59 /QR 59     32   ANNA HILO                        1*");
    EXPECT_EQ(pc.Line(LogFileName, 3),
              "24122624592459K1ABC     59     59     32                                    2*");
    EXPECT_EQ(LogFile{pc.drives}.QsoCount(), 2);
    // The name is filed under the bare call, without "KH6/" and "/QRP".
    EXPECT_EQ(NameOf("DL1ABC"), "Anna");
}

// 29 February is taken in 2028, a leap year, and refused in 2026. Hour 24 is accepted, even with
// minute 59. Blanks, signs and points do not count as digits.
TEST(LateEntry, AsksAgainForADateOrTimeThatIsNoRealOne) {
    const struct {
        std::string_view date_and_time;
        bool taken;
    } cases[] = {
        {"141126\r00\r00", true},  {"290228\r24\r59", true}, {"311226\r12\r30", true}, {"2612ab", false},
        {"abcdef", false},         {"1411 6", false},        {"001126", false},        {"321226", false},
        {"310426", false},         {"290226", false},        {"140026", false},        {"141326", false},
        {"141126\r2a", false},     {"141126\r1.", false},    {"141126\r+1", false},    {"141126\r12\r5x", false},
        {"141126\r12\r-1", false},
    };
    for (const auto& [date_and_time, taken] : cases) {
        SCOPED_TRACE(date_and_time);
        ToolsPc pc;
        WriteNameFile(pc.drives);
        WriteLog(pc.drives, "20");
        pc.Vesksub("EN", Concat("34", date_and_time, "\r"));
        EXPECT_EQ(pc.TakeBeeps(), taken ? 0 : 1);
        if (!taken) continue;
        pc.Type("w1aw\r05\r");
        // A row begins with six characters of date and four of time, so "290228", "24" and "59"
        // are stored as "2902282459".
        EXPECT_EQ(Left(LogFile{pc.drives}.Row(2).Text(), 10), Without(date_and_time, '\r'));
    }
}

TEST_F(LogBrowser, LateEntryStopsAtTheEndOfTheLog) {
    // With 195 QSOs in 200 records there is room for two more: W1AW and W2AW are stored, W3AW is
    // refused, and the last exchange stays "05 NY".
    WriteLog(pc.drives, "20", std::vector(195, Qso("K1ABC")), 200);
    pc.Vesksub("EN",
               "34\r"
               "\r\rw1aw\r05 ct\r"
               "\r\rw2aw\r05 ny\r"
               "\r\rw3aw\r05 pa\r");
    EXPECT_THAT(pc.Row(25), HasSubstr("No roon for update"));
    EXPECT_EQ(TrimRight(pc.Column(qso_row::Exchange).back()), "05 NY");
}

TEST_F(LogBrowser, LateEntryKeepsItsQsoWhenTheNameFileIsFull) {
    WriteQsos("50", 1);
    // Room for one more name: Joe is still stored, and the message comes at once.
    WriteNameFile(pc.drives, {}, 11);
    pc.Vesksub("EN", "34\r\r\rw1aw\rjoe\r\r");
    EXPECT_THAT(pc.Text(), HasSubstr("NAME7.HAM is full"));
    pc.Type(" \r\rw2aw\rsue\r\r ");
    EXPECT_EQ(pc.Status(), ExitStatus::Failed);
    // One QSO from the start and two entered: W2AW is logged although its name no longer fits and
    // the program ends as failed.
    EXPECT_EQ(LogFile{pc.drives}.QsoCount(), 3);
    EXPECT_EQ(NameOf("W1AW"), "Joe");
    EXPECT_EQ(NameOf("W2AW"), std::nullopt);
}

}  // namespace
}  // namespace vesk::test

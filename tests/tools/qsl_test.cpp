/*
 * Follows QSL cards from the log row to the printed bytes and back to the flag in the log. The
 * tests write a log with chosen flags, work the QSL menu, the SEEK browser or the command for one
 * call by keys, and read the list, the card file and the flag column. That column is what ties the
 * runs together: it decides which QSOs are listed, and a run that fails or finds nothing must
 * leave it as it was.
 */
#include "tests/tools/tools_pc.h"
#include "tools/qsl_card.h"

namespace vesk::test {
namespace {

using namespace std::string_literals;

LogRow Flagged(std::string_view call, char flag) {
    LogRow qso = Qso(call);
    qso.Set(qso_row::QslFlag, flag);
    return qso;
}

class Qsl : public testing::Test {
protected:
    Qsl() { WriteNameFile(pc.drives, {{"DL1ABC", "HANS"}}); }

    // One character per QSO in log order, so the flags of a whole log compare as one short string.
    std::string Flags() { return Without(Without(JoinLines(pc.Column(qso_row::QslFlag)), '\r'), '\n'); }

    ToolsPc pc;
};

// Dates are day, month, year: 250399 gives 25MAR1999, while year 50 becomes 2050 and month 13
// leaves the name blank. A band '?' prints as 14, a mode '9' as CW, and 5NN keeps just its digit.
TEST_F(Qsl, ListLines) {
    const struct {
        std::string_view date, band_and_mode, rst, line;
    } cases[] = {
        {"250399", "16", "599", "K1ABC     25MAR199912003.5PACTOR599     "},
        {"050105", "92", " 59", "K1ABC      5JAN20051200 50 SSB  59      "},
        {"011350", "?9", "5NN", "K1ABC      1   20501200 14 CW   5       "},
        {"250399", "31", "   ", "K1ABC     25MAR19991200 14 CW           "},
    };
    for (const auto& c : cases) {
        LogRow qso = Qso("K1ABC");
        qso.Set(qso_row::Date, c.date);
        qso.Set({39, 40}, c.band_and_mode);
        qso.Set(qso_row::RstSent, c.rst);
        EXPECT_EQ(tools::MakeQslLine(qso).Text(), c.line);
    }
}

TEST_F(Qsl, EachChoiceListsAndMarksItsQsos) {
    const struct {
        std::string_view keys, flags;
        Lines calls_and_marks;
    } cases[] = {
        {"W\r \r\r ", "ssbbbs", {"K1Ar", "W9Z "}},
        {"A\r \r\r ", "ssbbbs", {"K1Ar", "K1Ar", "N2Br", "N2Br", "W1S ", "W9Z "}},
        {"R\r \r\r ", " sbbbs", {"K1Ar", "K1Ar"}},
        {"A\r 2\r3\r ", "sssrbs", {"W1S ", "W9Z "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The flags start as " ssRbs". With W, W9Z goes from blank to s and both K1A QSOs become
        // b, though one K1A line is listed. The keys 2 and 3 in the last case confine the run to
        // the first two QSOs.
        WriteLog(pc.drives, "50",
                 {Flagged("W9Z", ' '), Flagged("W1S", 's'), Flagged("K1A", 's'), Flagged("K1A", 'R'),
                  Flagged("N2B", 'b'), Flagged("N2B", 's')});
        const std::string log = pc.drives.Read(LogFileName);
        pc.Vesksub("QSL", Concat(c.keys, 'Q'));
        Lines listed;
        // The character at index 35 is the mark on the list. It is no plain copy of the log: with
        // R both K1A lines show r, though one of them had s.
        for (const std::string& line : pc.drives.ReadLines("LOGIQSL.SEQ"))
            listed.push_back(Left(line, 3) + line.at(35));
        EXPECT_EQ(listed, c.calls_and_marks);
        EXPECT_EQ(Lower(Flags()), c.flags);
        EXPECT_EQ(pc.drives.Read("LOGIQSL.BAC"), log);
    }
}

TEST_F(Qsl, TheBytesOfACard) {
    WriteLog(pc.drives, "50", {Flagged("DL1ABC", 'r'), Qso("DL1ABC", Band::Mhz7, "", "2359")});
    pc.Vesksub("QSL", "W\r \r\r P\r\r\r\r");
    pc.Press(Scan::Down, 9);
    pc.Type("73\r");
    // The escape character is written in octal, as a hexadecimal escape would swallow the E or F
    // that follows it, both being hexadecimal digits.
    EXPECT_EQ(pc.drives.Read("LOGIQSL.LST"),
              FromUtf8("\x12\x0F Hello Hans                    \x0E\x12\033G\033E    DL1ABC    \033H\033F\x12\x0F\r\n"
                       " OH2XYZ      Confirms         date        UTC   Band  Mode  RS(T)\r\n"
                       " the following 2-way     ┌─────────────┬───────┬────┬──────┬─────┐\r\n"
                       " contact(s)              : 14/NOV/2026 : 12.00 : 14 : RTTY : 599 :\r\n"
                       " With many thanks:       : 14/NOV/2026 : 23.59 :  7 : RTTY : 599 :\r\n"
                       "73                        \r\n"
                       " Thanks for QSL card      \r\n"
                       "                             Printed by the QZ7RX-HAM SYSTEM\r\n"
                       " \r\n"));

    pc.Type("DP\r2\rD2\r");
    const Lines card = pc.drives.ReadLines("LOGIQSL.LST");
    ASSERT_EQ(card.size(), 6);
    // The s suffix keeps the zero bytes, at which a plain literal would end when made into a
    // string.
    EXPECT_EQ(
        Mid(card[0], 34),
        "\033I\x02\033E\033[@\x04\0\0\0\x22\x02\x11    DL1ABC    \033[@\x04\0\0\0\x11\x01\x11\033F\033I\x10\x12\x0F"s);
    EXPECT_THAT(card[3], HasSubstr("23.59"));
    EXPECT_EQ(card[4], " With many thanks:        ");
}

TEST_F(Qsl, TheCardRunCanBeStoppedAndLeft) {
    WriteLog(pc.drives, "50", {Qso("K1A"), Qso("K1A"), Qso("K1A"), Qso("K2B"), Qso("K3C")});
    pc.Vesksub("QSL", "A\r \r\r P\r\r\r2");
    pc.TypeAhead("s");
    pc.Type("\r\rq");
    EXPECT_THAT(pc.Text(), HasSubstr("QSL PRINT MENU"));
    const std::string printed = pc.drives.Read("LOGIQSL.LST");
    // Twelve lines are two cards of six, so the s typed ahead lets K1A's cards finish and stops
    // the run before K2B.
    EXPECT_EQ(SplitLines(printed).size(), 2 * 6);
    EXPECT_THAT(printed, Not(HasSubstr("K2B")));
}

TEST_F(Qsl, NothingToPrintChangesNoFlag) {
    std::vector<LogRow> crowd;
    for (int n = 0; n < 2910; ++n) crowd.push_back(Qso("K" + std::to_string(n)));
    WriteLog(pc.drives, "50", crowd, 3000);
    const std::string log = pc.drives.Read(LogFileName);
    pc.Vesksub("QSL", "W\r \r\r");
    EXPECT_THAT(pc.Text(), HasSubstr("Too many QSL cards"));
    pc.Type("\rR\r\r9\r");
    EXPECT_THAT(pc.Text(), HasSubstr("ERROR# 1032   NO QSL AVAILABLE TO PRINT"));
    pc.Type(" P\r\r\r\r\r");
    EXPECT_THAT(pc.Text(), HasSubstr("ERROR# 1032   EMPTY FILE SELECTED"));
    EXPECT_EQ(pc.drives.Read(LogFileName), log);
}

TEST_F(Qsl, TheBrowserPrintsForOneCallAndAsksBeforeASecondCard) {
    const std::string call = "../$(A)|B";  // only ever data
    WriteLog(pc.drives, "50", {Flagged(call, 'S'), Flagged(call, 'r'), Qso("K1A"), Flagged(call, 'b'), Qso(call)});
    pc.Vesksub("SEEK/" + call);
    pc.Press(Scan::F8);
    pc.Type("p3");
    EXPECT_THAT(pc.Row(23), HasSubstr("QSL already prited"));
    pc.Type("n");
    EXPECT_THAT(pc.Row(23), HasSubstr("QSL already printed"));
    pc.Type("y");

    // The flags were "Sr b " before: the requested QSO becomes b and the blank one of this call s,
    // while K1A and the QSOs already marked stay.
    EXPECT_EQ(Flags(), "Sb bs");
    const Lines card = pc.drives.ReadLines("LPT1.PRN");
    ASSERT_EQ(card.size(), 7);
    EXPECT_THAT(card[0], HasSubstr(call));
    EXPECT_THAT(card[5], HasSubstr("14/NOV/2026"));
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre());
}

TEST_F(Qsl, ACardThatCouldNotBeWrittenIsNotMarkedAsSent) {
    WriteLog(pc.drives, "50", {Qso("K1ABC")});
    // A folder of that name keeps the card file from being opened for writing.
    pc.drives.MakeFolder("LOGIQSL.LST");
    pc.Vesksub("QSL/5XK1ABC", " ");
    EXPECT_EQ(pc.Status(), ExitStatus::Failed);
    EXPECT_EQ(Flags(), " ");
}

}  // namespace
}  // namespace vesk::test

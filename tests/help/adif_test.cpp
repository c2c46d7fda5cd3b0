/*
 * Checks the export of a log to ADIF and the import of ADIF into a log. Some tests give a text
 * straight to AdifReader and ImportRecords and look at the rows, the reasons for records left out,
 * or the raw fields. Others go through the dialogue on a test PC: they write a log or an ADIF file
 * to its drives, type the answers and then look at the screen and the files. The helpers at the
 * top make these two paths short.
 */
#include <gmock/gmock.h>

#include "help/adif_log.h"
#include "help/veskhelp.h"
#include "tests/support/samples.h"
#include "tests/support/test_pc.h"

namespace vesk::help {
namespace {

using test::Qso;
using test::TestPc;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

// The row is a copy, so the caller can go on using the one it passed.
LogRow With(LogRow row, std::initializer_list<std::pair<Field, std::string>> changes) {
    for (const auto& [field, text] : changes) row.Set(field, text);
    return row;
}

/// A file in memory.
AdifSource SourceOf(const std::string& adif) {
    // The source refers to the text and does not copy it, so the string must outlive the reader.
    // The offset is held to the size because substr throws beyond it; reading at or behind the end
    // gives an empty piece.
    return [&adif](std::int64_t offset, std::size_t size) {
        return adif.substr(std::min(static_cast<std::size_t>(offset), adif.size()), size);
    };
}

Import ImportOf(std::string_view adif) {
    // The reader's source needs a string that stays alive until the import is done.
    const std::string text{adif};
    AdifReader reader{SourceOf(text)};
    return ImportRecords(reader);
}

/// Each QSO as "call band+mode name".
Lines Imported(std::string_view adif) {
    Lines qsos;
    for (const LogRow& row : ImportOf(adif).qsos) {
        // "K1ABC 31 Ann" is band digit 3, which is 20M, and mode digit 1, which is CW. Without a
        // name the blank behind the digits is cut off.
        qsos.push_back(ToUtf8(TrimRight(Concat(FullCall(row), ' ', row[qso_row::BandDigit], row[qso_row::ModeDigit],
                                               ' ', row[qso_row::Exchange]))));
    }
    return qsos;
}

/// Read in pieces of `piece_size` bytes.
std::vector<AdifRecord> RecordsIn(const std::string& adif, std::size_t piece_size = 64 * 1024) {
    // A last record without <EOR> is not among the result, as Next returns nothing for it.
    AdifReader reader{SourceOf(adif), piece_size};
    std::vector<AdifRecord> records;
    while (std::optional<AdifRecord> record = reader.Next()) records.push_back(std::move(*record));
    return records;
}

/// Answers the dialogue and returns its last screen.
std::string Convert(TestPc& pc, std::string_view answers) {
    pc.Start(RunHelpViewer, "ADIF");
    pc.Type(answers);
    // The screen is read before the last Enter, so a test sees what stood there when its answers
    // ran out.
    const std::string screen = pc.Text();
    pc.Type("\r");
    return screen;
}

/// The log as an ADIF file, as the export writes it.
std::string Exported(const std::vector<LogRow>& qsos, std::string_view contest = "50") {
    // The PC lives only for this call, so no file of one export is there for the next.
    TestPc pc;
    test::WriteLog(pc.drives, contest, qsos);
    // The answers are the call, E for export, an empty line for the usual file name, which is the
    // call with .ADI, and Y to go ahead.
    Convert(pc, "OH2XYZ\rE\r\rY\r");
    return pc.drives.Read("OH2XYZ.ADI");
}

// Every record of the styles below is on 29 February 2024 at 12:00.
constexpr std::string_view When = "<QSO_DATE:8>20240229<TIME_ON:4>1200";

TEST(AdifExport, WritesALineForEachQso) {
    TestPc pc;
    // An old row: the year 99 has to become 1999, and a small r has to count as a card received.
    const LogRow old = With(Qso("VP2E/DL1ABC/MM", Band::Mhz50),
                            {{qso_row::Date, "311299"}, {qso_row::ModeDigit, "1"}, {qso_row::QslFlag, "r"}});
    test::WriteLog(pc.drives, "50", {Qso("K1ABC", Band::Mhz1_8, "ANN BOSTON"), old});
    // The call "oh2" is not taken and the dialogue asks again. Small letters will do, and the
    // stroke of OH2XYZ/P becomes an underscore in the file name.
    EXPECT_THAT(Convert(pc, "oh2\roh2xyz/p\re\r\ry\r"), HasSubstr("Done TU   2  lines processed"));
    EXPECT_EQ(
        pc.drives.Read("OH2XYZ_P.ADI"),
        "OH2XYZ/P  Logs for Logger program\r\ngenerated on 11-14-2026 at 12:34:00\r\n \r\n<EOH>\r\n \r\n"
        "<CALL:5>K1ABC <QSO_DATE:8:D>20261114 <TIME_ON:6>120000 <MODE:4>RTTY <BAND:4>160M <RST_SENT:3>599 "
        "<RST_RCVD:3>599 <NAME:26>ANN BOSTON                <QSL_SENT:1>N <QSL_RCVD:1>N <EOR>\r\n"
        "<CALL:14>VP2E/DL1ABC/MM <QSO_DATE:8:D>19991231 <TIME_ON:6>120000 <MODE:2>CW   <BAND:2>6M   "
        "<RST_SENT:3>599 <RST_RCVD:3>599 <NAME:26>                          <QSL_SENT:1>N <QSL_RCVD:1>Y <EOR>\r\n");

    // With contest E0 the exchange has a blank in front of it, which counts among the 26
    // characters of the field.
    test::WriteLog(pc.drives, "E0", {Qso("K1ABC", Band::Mhz7, "042")});
    Convert(pc, "OH2XYZ\rE\r\rY\r");
    EXPECT_THAT(pc.drives.Read("OH2XYZ.ADI"), HasSubstr("<NAME:26> 042                       <QSL"));
}

TEST(AdifExport, WritesAdifsOwnModes) {
    // The index is the mode digit of the log. Digits 0 and 1 both become CW, and 3 and 7 need a
    // SUBMODE besides the MODE. Digit 9 has no mode, so blanks stand in place of the field.
    const std::string_view fields[] = {
        "<MODE:2>CW   <BAND", "<MODE:2>CW   <BAND",
        "<MODE:3>SSB  <BAND", "<MODE:3>PSK <SUBMODE:5>PSK31 <BAND",
        "<MODE:4>RTTY <BAND", "<MODE:3>TOR  <BAND",
        "<MODE:3>PAC  <BAND", "<MODE:3>TOR <SUBMODE:4>GTOR <BAND",
        "<MODE:4>HELL <BAND", "<TIME_ON:6>120000      <BAND",
    };
    std::vector<LogRow> qsos;
    for (int digit = 0; digit <= 9; ++digit)
        qsos.push_back(With(Qso("K1ABC"), {{qso_row::ModeDigit, Chr('0' + digit)}}));
    const Lines lines = SplitLines(Exported(qsos));
    ASSERT_EQ(lines.size(), 15);
    for (int digit = 0; digit <= 9; ++digit) EXPECT_THAT(lines[5 + digit], HasSubstr(fields[digit])) << digit;
}

TEST(AdifExport, WritesAsciiAlone) {
    // Ä, Ö, Ü and Ç lose their marks, ½ becomes a blank and ß becomes SS.
    const std::vector qsos = {Qso("DL1ÄBC"_cp, Band::Mhz14, "JÖRG GROßE, MÜNCHEN ½ Çay"),
                              Qso("K1ABC", Band::Mhz14, "é")};
    const std::string everyday = Exported(qsos);
    EXPECT_THAT(everyday, HasSubstr("<CALL:6>DL1ABC "));
    // The name has 25 letters and is filled up to 26. SS is one longer than ß, so the field is 27
    // long, and its length must be counted after the letters are replaced. A length of 26 would
    // leave the last character outside the value.
    EXPECT_THAT(everyday, HasSubstr("<NAME:27>JORG GROSSE, MUNCHEN   Cay <QSL"));
    EXPECT_THAT(everyday, HasSubstr("<NAME:26>e                         <QSL"));
    EXPECT_THAT(Exported(qsos, "E0"), HasSubstr("<NAME:27> JORG GROSSE, MUNCHEN   Cay <QSL"));
    const auto is_ascii = [](char c) { return (c >= ' ' && c <= '~') || c == '\r' || c == '\n'; };
    EXPECT_TRUE(std::ranges::all_of(everyday, is_ascii));
    // What was replaced stays replaced: the import cannot bring the old letters back.
    EXPECT_THAT(Imported(everyday), ElementsAre("DL1ABC 34 JORG GROSSE, MUNCHEN   Cay", "K1ABC 34 e"));
}

TEST(AdifExport, StopsAtADamagedRowAndKeepsWhatCameBefore) {
    TestPc pc;
    test::WriteLog(pc.drives, "50", {Qso("K1A"), Qso("K1B"), Qso("K1C")});
    const Lines sound = pc.drives.ReadLines(LogFileName);
    // After the first QSO the log ends, or goes on with a row that is one character too long, or
    // with one of the right length whose last character is wrong. Sound rows behind the damaged
    // one are not exported either.
    for (const Lines& rest : {Lines{}, Lines{sound[2] + ' ', sound[3]}, Lines{Left(sound[2], 77) + 'x', sound[3]}}) {
        pc.drives.Write(LogFileName, JoinLines({sound[0], sound[1]}) + JoinLines(rest));
        EXPECT_THAT(Convert(pc, "OH2XYZ\rE\r\rY\r"), HasSubstr("Error or missing file  LOGI.ASC"));
        // The one record is K1A, which stands before the damage.
        EXPECT_EQ(RecordsIn(pc.drives.Read("OH2XYZ.ADI")).size(), 1);
        // Without this the next round could pass on the file of the round before.
        pc.drives.Remove("OH2XYZ.ADI");
    }
}

TEST(Adif, AnExportComesBackAsItWas) {
    // Among them QSOs without one report or both.
    constexpr std::string_view Sent[] = {"", "57", "579", "57", "579"};
    constexpr std::string_view Received[] = {"44", "449", ""};
    std::vector<LogRow> qsos;
    for (int n = 0; n < 40; ++n) {
        // Hour and minute are both n: 7 gives 0707. From 24 on the hour starts again, as 2525 %
        // 2400 = 0125 for 25. The minute stays below 40, so each is a real time.
        const std::string time = ZeroPadded(n * 101 % 2400, 4);
        // The calls grow from 3 to 14 characters, the most that the log holds. The name has "<"
        // and ">" in it, so the reader must go by the length and not by the next bracket. 28
        // February exists in each year, and the end time equals the start because the import fills
        // both from TIME_ON.
        qsos.push_back(With(Qso(Left("VP2E/DL1ABC/MM", 3 + n % 12), static_cast<Band>(n % 10), "JORG <3 <B>", time),
                            {{qso_row::Date, "2802" + ZeroPadded(n * 7 % 100, 2)},
                             {qso_row::EndTime, time},
                             {qso_row::RstSent, std::string{Sent[n % 5]}},
                             {qso_row::RstReceived, std::string{Received[n % 3]}},
                             {qso_row::ModeDigit, Chr('1' + n % 8)},
                             {qso_row::QslFlag, Mid(" SRB", 1 + n % 4, 1)}}));
    }
    for (const std::string_view contest : {"50", "E0"}) {
        TestPc pc;
        test::WriteLog(pc.drives, contest, qsos);
        Convert(pc, "OH2XYZ\rE\r\rY\r");
        // A report that the log does not hold is no field of three blanks.
        EXPECT_THAT(pc.drives.Read("OH2XYZ.ADI"), Not(HasSubstr(":3>   ")));
        // The import asks for two names, first the ADIF file and then the log. The empty answer
        // for the log means the call with .ASC.
        EXPECT_THAT(Convert(pc, "OH2XYZ\rI\rOH2XYZ.ADI\r\rY\r"), HasSubstr("OH2XYZ.ASC  updated  40  lines processed"));

        const LogFile before{pc.drives};
        const LogFile after = OpenLog(pc.drives, "OH2XYZ.ASC", LoggerDemands);
        // The legend is written anew with the call from the dialogue, so it is checked by itself
        // and the loop below begins behind it.
        EXPECT_EQ(after.Header().Text(),
                  "ddmmyyt-on    OH2XYZ    rst    rst    bmq  Name + QTH e.t.c.             nnnn*");
        // Stops when the counts differ, as the loop would otherwise read rows that the other log
        // does not have.
        ASSERT_EQ(after.QsoCount(), before.QsoCount());
        for (int row = FirstQsoRow; row < after.NextFreeRow(); ++row) {
            EXPECT_EQ(after.Row(row).Text(), before.Row(row).Text());
        }
    }
}

TEST(AdifImport, BringsBackAFileThatAnEarlierExportWrote) {
    // In the code page, and with the modes ATOR, PTOR and GTOR.
    constexpr std::string_view Written =
        "OH2XYZ  Logs for Logger program\r\n"
        "generated on 12-29-2026 at 17:22:42\r\n"
        " \r\n"
        "<EOH>\r\n"
        " \r\n"
        "<CALL:5>K1ABC <QSO_DATE:8:D>19990101 <TIME_ON:6>000100 <MODE:2>CW   <BAND:4>160M <RST_SENT:3>599 <RST_RCVD:3>599 <NAME:26>ANN BOSTON                <QSL_SENT:1>N <QSL_RCVD:1>N <EOR>\r\n"
        "<CALL:6>DL1ABC <QSO_DATE:8:D>20210615 <TIME_ON:6>123400 <MODE:3>SSB  <BAND:3>80M  <RST_SENT:3>579 <RST_RCVD:3>559 <NAME:26>J\x99RG M\x9ANCHEN              <QSL_SENT:1>Y <QSL_RCVD:1>N <EOR>\r\n"
        "<CALL:6>JA1XYZ <QSO_DATE:8:D>20221229 <TIME_ON:6>235900 <MODE:3>PSK  <BAND:3>40M  <RST_SENT:3>599 <RST_RCVD:3>449 <NAME:26>TARO TOKYO                <QSL_SENT:1>N <QSL_RCVD:1>Y <EOR>\r\n"
        "<CALL:6>VK2ABC <QSO_DATE:8:D>19991231 <TIME_ON:6>081500 <MODE:4>RTTY <BAND:3>20M  <RST_SENT:3>599 <RST_RCVD:3>599 <NAME:26>BRUCE SYDNEY              <QSL_SENT:1>Y <QSL_RCVD:1>Y <EOR>\r\n"
        "<CALL:4>9A1A <QSO_DATE:8:D>20000101 <TIME_ON:6>101000 <MODE:4>ATOR <BAND:3>30M  <RST_SENT:3>569 <RST_RCVD:3>579 <NAME:26>IVO                       <QSL_SENT:1>Y <QSL_RCVD:1>N <EOR>\r\n"
        "<CALL:10>OH2ABCDEFG <QSO_DATE:8:D>20260228 <TIME_ON:6>111100 <MODE:4>PTOR <BAND:3>15M  <RST_SENT:3>599 <RST_RCVD:3>599 <NAME:26>\x8ELLI S\x99"
        "DERBERG            <QSL_SENT:1>N <QSL_RCVD:1>Y <EOR>\r\n"
        "<CALL:14>VP2E/DL1ABC/MM <QSO_DATE:8:D>20260505 <TIME_ON:6>202000 <MODE:4>GTOR <BAND:3>10M  <RST_SENT:3>599 <RST_RCVD:3>599 <NAME:26>MARITIME MOBILE           <QSL_SENT:1>Y <QSL_RCVD:1>Y <EOR>\r\n"
        "<CALL:6>ZL2XYZ <QSO_DATE:8:D>20260606 <TIME_ON:6>060600 <MODE:4>HELL <BAND:3>17M  <RST_SENT:3>599 <RST_RCVD:3>599 <NAME:26>KIWI                      <QSL_SENT:1>N <QSL_RCVD:1>N <EOR>\r\n"
        "<CALL:5>PY1AA <QSO_DATE:8:D>20260707 <TIME_ON:6>070700 <MODE:2>CW   <BAND:3>12M  <RST_SENT:3>59  <RST_RCVD:3>57  <NAME:26>JOS\x90 GRO\xE1"
        "E                <QSL_SENT:1>N <QSL_RCVD:1>N <EOR>\r\n"
        "<CALL:5>G3ABC <QSO_DATE:8:D>20260808 <TIME_ON:6>080800 <MODE:3>SSB  <BAND:2>6M   <RST_SENT:3>599 <RST_RCVD:3>599 <NAME:26>Brian, Leeds              <QSL_SENT:1>N <QSL_RCVD:1>N <EOR>\r\n";
    Lines rows;
    // The log keeps its text in the code page, while the expected rows are UTF-8.
    for (const LogRow& row : ImportOf(Written).qsos) rows.push_back(ToUtf8(row.Text()));
    // A row begins with day, start and end, then ten places for the call, the report sent, four
    // more places and the report received. VP2E/DL1ABC/MM is longer than ten, so its last four
    // characters, C/MM, stand behind the first report. Band and mode digit follow, then the QSL
    // flag: blank for none, S for sent, R for received, B for both. The number at the end is
    // counted anew from 1.
    EXPECT_THAT(rows, ElementsAre("01019900010001K1ABC     599    599    01   ANN BOSTON                       1*",
                                  "15062112341234DL1ABC    579    559    12S  JÖRG MÜNCHEN                     2*",
                                  "29122223592359JA1XYZ    599    449    23R  TARO TOKYO                       3*",
                                  "31129908150815VK2ABC    599    599    34B  BRUCE SYDNEY                     4*",
                                  "010100101010109A1A      569    579    45S  IVO                              5*",
                                  "28022611111111OH2ABCDEFG599    599    56R  ÄLLI SÖDERBERG                   6*",
                                  "05052620202020VP2E/DL1AB599C/MM599    67B  MARITIME MOBILE                  7*",
                                  "06062606060606ZL2XYZ    599    599    78   KIWI                             8*",
                                  "07072607070707PY1AA     59     57     81   JOSÉ GROßE                       9*",
                                  "08082608080808G3ABC     599    599    92   Brian, Leeds                    10*"));
}

// Fields are taken by their full name: CALLSIGN, BAND_RX and NAME_INTL do not stand in for CALL,
// BAND and NAME. What comes before an <EOH> is dropped, even a whole record, and a second <EOH>
// starts afresh behind the records already read.
TEST(AdifImport, ReadsTheStylesOfOtherLoggers) {
    const struct {
        // A good length wins over what looks like a tag. The COMMENT of 16 characters is
        // "<EOR><CALL:3>K1X", so neither the end nor the second call in it counts. Without a
        // usable length the value runs to the next tag: <MODE:5> would end inside <NAME, so the
        // mode is CW.
        std::string_view style, adif;
        // Some loggers count characters where others count bytes. "Jörg" has 4 characters in 5
        // bytes, so a length of 4 taken as bytes would lose the g. "Åsa Ström J" has 11
        // characters, but its first 11 bytes end behind "Ström"; as the 11 characters reach the
        // next tag, they are the value. Before "// name" they would not, so there the bytes count.
        Lines qsos;
    } cases[] = {
        {"no blanks",
         "<CALL:5>K1ABC<QSO_DATE:8>20240229<TIME_ON:6>120000<BAND:3>20M<MODE:2>CW<NAME:3>Ann<EOR>",
         {"K1ABC 31 Ann"}},
        {"lower case",
         "<call:5>k1abc <qso_date:8>20240229 <time_on:4>1200 <band:3>40m <mode:5>psk31 <eor>",
         {"K1ABC 23"}},
        {"two on a line",
         "<CALL:3>K1A<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:3>SSB<NAME:3>Ann<EOR>"
         "<CALL:3>K1B<QSO_DATE:8>20240229<TIME_ON:4>1201<BAND:2>6M<MODE:3>USB<EOR>",
         {"K1A 92 Ann", "K1B 92"}},
        {"a field a line",
         "<CALL:3:S>K1A\n<QSO_DATE:8:D>20240229\r\n<TIME_ON:4:T>1200\n<BAND:4:E>160M\r<MODE:4>RTTY // mode\r\n<EOR>\n",
         {"K1A 04"}},
        {"longer names",
         "<CALL:3>K1A<CALLSIGN:3>K1B<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:3>20M<BAND_RX:3>80M<MODE:2>CW<NAME:1>A"
         "<NAME_INTL:1>B<EOR>",
         {"K1A 31 A"}},
        {"a header",
         "made by <x>: <CALL:3>K1X<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:3>20M<MODE:2>CW<EOR><NAME:1>X<eoh>"
         "<CALL:3>K1A<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<EOR>",
         {"K1A 91"}},
        {"two files",
         "<EOH><CALL:3>K1A<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<EOR>text<EOH>"
         "<CALL:3>K1B<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<EOR>",
         {"K1A 91", "K1B 91"}},
        {"tags in a value",
         "<CALL:3>K1A<QSO_DATE:8>20240229<TIME_ON:4>1200<COMMENT:16><EOR><CALL:3>K1X <BAND:2>6M<MODE:2>CW<EOR>",
         {"K1A 91"}},
        {"unusable lengths",
         "<CALL>K1A <QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:x>6M\n<MODE:5>CW<NAME:99999999999>Ann<EOR>",
         {"K1A 91 Ann"}},
        {"control characters",
         "<CALL:4>K1A\x1b<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:6>A\r\nB\x1a\x7f<EOR>",
         {"K1A 91 A  B"}},
        {"UTF-8",
         "<CALL:3>K1A<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:8>Jörg☺<EOR>",
         {"K1A 91 Jörg"}},
        {"UTF-8 with the replacement character",
         "<CALL:3>K1A<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:13>DAN FRANZ\uFFFDN<EOR>"
         "<CALL:3>K1B<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:15>Zoé Gérard\uFFFD<EOR>",
         {"K1A 91 DAN FRANZ?N", "K1B 91 Zoé Gérard?"}},
        {"lengths that count the characters of UTF-8",
         "<CALL:3>K1A<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:5>RAN\xef\xbf\xbdN<EOR>"
         "<CALL:3>K1B<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:3>Zo\xc3\xa9 <EOR>"
         "<CALL:3>K1C<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:4>Jörg<QTH:1>X<EOR>"
         "<CALL:3>K1D<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:4>Jörg<EOR>",
         {"K1A 91 RAN?N", "K1B 91 Zoé", "K1C 91 Jörg", "K1D 91 Jörg"}},
        {"lengths in characters whose bytes end before the last word",
         "<CALL:3>K1A<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:11>Åsa Ström J<QTH:1>X<EOR>"
         "<CALL:3>K1B<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:7>Åsa Ö X <EOR>"
         "<CALL:3>K1C<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:11>Åsa Ström // name\r\n<EOR>"
         "<CALL:3>K1D<QSO_DATE:8>20240229<TIME_ON:4>1200<BAND:2>6M<MODE:2>CW<NAME:11>Åsa Ström <EOR>",
         {"K1A 91 Åsa Ström J", "K1B 91 Åsa Ö X", "K1C 91 Åsa Ström", "K1D 91 Åsa Ström"}},
    };
    for (const auto& [style, adif, qsos] : cases) EXPECT_EQ(Imported(adif), qsos) << style;
}

// The same byte means different letters. 94h is ö in a DOS file and a closing quotation mark in
// Windows, 8Ah is è or Š, and E1h is ß or á. The cases fix which reading wins from the letters
// around it and from the other names.
TEST(AdifImport, ReadsNamesInTheCodePageOfTheirLogger) {
    const struct {
        std::string_view logger;
        std::vector<std::string_view> names;
        Lines qsos;
        // Counts names, not letters: the one name in the first case loses two characters and
        // counts once. A letter replaced by a similar one, such as Ł by L, is not lost.
        int names_with_lost_letters;
    } cases[] = {
        {"Windows",
         {"J\xF6rg M\xFCller", "Jos\xE9 P\xE9rez",
          "\xC5se \xD8"
          "deg\xE5rd",
          "\x93"
          "Bob\x94 \x95 \x80"},
         {"K1A 31 Jörg Müller", "K1A 31 José Pérez", "K1A 31 Åse Odegård", "K1A 31 \"Bob\" ? ?"},
         1},
        {"DOS",
         {"J\x94rg M\x81ller",
          "JOS\x90 GRO\xE1"
          "E",
          "\x8Flesund \xE1"},
         {"K1A 31 Jörg Müller", "K1A 31 JOSÉ GROßE", "K1A 31 Ålesund ß"},
         0},
        {"DOS, with letters that read as well in Windows-1252 among them",
         {"\x8Ekerman", "S\x94ren"},
         {"K1A 31 Äkerman", "K1A 31 Sören"},
         0},
        {"DOS, with letters at the end of names",
         {"Ren\x82", "Andr\x82 Kyl\x84"},
         {"K1A 31 René", "K1A 31 André Kylä"},
         0},
        {"DOS, with a letter that Windows-1252 reads as a capital after a small one",
         {"Gis\x8Ale", "Mich\x8Ale"},
         {"K1A 31 Gisèle", "K1A 31 Michèle"},
         0},
        {"DOS, in capitals, with a letter that Windows-1252 reads as a small one",
         {"M\x9ALLER", "K\x8ERKK\x8EINEN J\x9ARGEN"},
         {"K1A 31 MÜLLER", "K1A 31 KÄRKKÄINEN JÜRGEN"},
         0},
        {"Windows, with names in UTF-8 among them",
         {"Jörg Müller", "\xC5se", "Zo\xE9"},
         {"K1A 31 Jörg Müller", "K1A 31 Åse", "K1A 31 Zoé"},
         0},
        {"Windows, where E1h tells nothing", {"\xE1gnes"}, {"K1A 31 ágnes"}, 0},
        {"Windows, with bytes that code page 437 reads as letters too",
         {"O\x92"
          "Brien",
          "\x8Aimon \x9A"
          "afr\xE1nek",
          "Ana\xA0Lima", "\x84Jo\x93 \x96 Jr"},
         {"K1A 31 O'Brien", "K1A 31 Simon safránek", "K1A 31 Ana Lima", "K1A 31 \"Jo\" - Jr"},
         0},
        {"UTF-8 with letters that the code page lacks",
         {"Łukasz", "Dvořák", "Øja", "O’Brien", "„Zoë“ – Žofie", "Þór Œuvre…", "Şerban Țepeș", "Nguyễn Trương Lǚ",
          "Mu\u0308ller Dvor\u030Ca\u0301k"},
         {"K1A 31 Lukasz", "K1A 31 Dvorák", "K1A 31 Oja", "K1A 31 O'Brien", "K1A 31 \"Zoë\" - Zofie",
          "K1A 31 Thór OEuvre...", "K1A 31 Serban Tepes", "K1A 31 Nguyên Truong Lü", "K1A 31 Müller Dvorák"},
         0},
        {"UTF-8 with letters that have no form in the code page",
         {"Иван", "Łukasz 李", "Ann"},
         {"K1A 31 ????", "K1A 31 Lukasz ?", "K1A 31 Ann"},
         2},
    };
    for (const auto& [logger, names, qsos, names_with_lost_letters] : cases) {
        std::string adif;
        for (const std::string_view name : names) {
            // The names of a case go into one file, so names in UTF-8 and in a code page can stand
            // side by side. The records are otherwise alike, which leaves only the name to
            // compare.
            adif += Concat("<CALL:3>K1A", When, "<BAND:3>20M<MODE:2>CW", AdifField("NAME", name), "<EOR>\r\n");
        }
        EXPECT_EQ(Imported(adif), qsos) << logger;
        EXPECT_EQ(ImportOf(adif).names_with_lost_letters, names_with_lost_letters) << logger;
    }
}

TEST(Adif, NamesComeBackWithTheNearestLettersAndTheEndScreenCountsTheOthers) {
    TestPc pc;
    pc.drives.Write("NAMES.ADI",
                    Concat("<CALL:5>SP1AB", When, "<BAND:3>20M<MODE:2>CW<NAME:6>Łukasz<EOR>\r\n", "<CALL:5>UA1AB", When,
                           "<BAND:3>20M<MODE:2>CW<NAME:4>Иван<EOR>\r\n", Blanks(80), "\r\n"));
    EXPECT_THAT(Convert(pc, "OH2XYZ\rI\rNAMES.ADI\r\rY\r"),
                HasSubstr("1 name(s) with letters that the log cannot hold: they stand as \"?\""));
    // The imported log takes the place of the station's log, since the export reads that one.
    pc.drives.Write(LogFileName, pc.drives.Read("OH2XYZ.ASC"));
    Convert(pc, "OH2XYZ\rE\r\rY\r");
    EXPECT_THAT(pc.drives.Read("OH2XYZ.ADI"), HasSubstr("<NAME:26> Lukasz  "));
}

TEST(AdifImport, TakesRealDaysAndTimesAlone) {
    const struct {
        // The expected text is either the first 14 characters of the row, which are date, start
        // and end, or the reason for leaving the record out. "20000229" at "235959" gives 290200
        // 2359 2359, without the seconds. The log has two digits for the year, so only 1951 to
        // 2050 can be told apart: 51 is 1951 and 50 is 2050. A wrong date is named before a wrong
        // time.
        std::string_view date, time, row_or_reason;
    } cases[] = {
        {"20240229", "1200", "29022412001200"}, {"20000229", "235959", "29020023592359"},
        {"19991231", "0000", "31129900000000"}, {"20231399", "2567", "bad QSO_DATE"},
        {"20230229", "1200", "bad QSO_DATE"},   {"19000229", "1200", "bad QSO_DATE"},
        {"20240431", "1200", "bad QSO_DATE"},   {"20240100", "1200", "bad QSO_DATE"},
        {"2024229", "1200", "bad QSO_DATE"},    {"202402290", "1200", "bad QSO_DATE"},
        {"20240229", "2400", "bad TIME_ON"},    {"20240229", "1260", "bad TIME_ON"},
        {"20240229", "120060", "bad TIME_ON"},  {"20240229", "120", "bad TIME_ON"},
        {"20240229", "12000", "bad TIME_ON"},   {"20240229", "12:00", "bad TIME_ON"},
        {"19510101", "1200", "01015112001200"}, {"20501231", "1200", "31125012001200"},
        {"19501231", "1200", "bad QSO_DATE"},   {"20510101", "1200", "bad QSO_DATE"},
        {"18991231", "1200", "bad QSO_DATE"},   {"20600101", "1200", "bad QSO_DATE"},
        {"00000229", "1200", "bad QSO_DATE"},
    };
    for (const auto& [date, time, row_or_reason] : cases) {
        const Import imported = ImportOf(Concat("<CALL:3>K1A", AdifField("QSO_DATE", date), AdifField("TIME_ON", time),
                                                "<BAND:3>20M<MODE:2>CW<EOR>"));
        const std::string outcome =
            imported.qsos.empty() ? imported.left_out.begin()->first : Left(imported.qsos.front().Text(), 14);
        EXPECT_EQ(outcome, row_or_reason) << date << ' ' << time;
    }
}

// MODE alone is often enough, but a SUBMODE can change the result: TOR is 5 and TOR with GTOR is
// 7. Older files and other loggers put the submode into MODE, so PSK31 or GTOR must be taken there
// as well, in small letters too.
TEST(AdifImport, TakesTheModesOfAdifAndOfEarlierFiles) {
    const struct {
        std::string_view mode, submode;
        char digit;
    } cases[] = {
        {"CW", "", '1'},        {"SSB", "", '2'},        {"SSB", "LSB", '2'},       {"USB", "", '2'},
        {"LSB", "", '2'},       {"PSK", "PSK31", '3'},   {"PSK31", "", '3'},        {"PSK", "PSK63", '3'},
        {"RTTY", "", '4'},      {"TOR", "", '5'},        {"TOR", "AMTORFEC", '5'},  {"AMTORFEC", "", '5'},
        {"ATOR", "", '5'},      {"PAC", "", '6'},        {"PAC2", "", '6'},         {"PAC3", "", '6'},
        {"PAC", "PAC4", '6'},   {"PTOR", "", '6'},       {"TOR", "GTOR", '7'},      {"GTOR", "", '7'},
        {"HELL", "", '8'},      {"HELL", "FMHELL", '8'}, {"tor", "gtor", '7'},      {"PCW", "", '1'},
        {"CW", "PCW", '1'},     {"PSK", "QPSK63", '3'},  {"PSK125", "", '3'},       {"PSK10", "", '3'},
        {"PSKFEC31", "", '3'},  {"PSKAM50", "", '3'},    {"QPSK31", "", '3'},       {"QPSK125", "", '3'},
        {"TOR", "SITORB", '5'}, {"FMHELL", "", '8'},     {"FSKHELL", "", '8'},      {"HELL80", "", '8'},
        {"HFSK", "", '8'},      {"PSKHELL", "", '8'},    {"HELL", "SLOWHELL", '8'}, {"PSK63F", "", '3'},
        {"FSK31", "", '3'},     {"PSK250", "", '3'},     {"QPSK250", "", '3'},      {"ASCI", "", '4'},
    };
    for (const auto& [mode, submode, digit] : cases) {
        const std::string adif = Concat("<CALL:3>K1A", When, "<BAND:3>20M", AdifField("MODE", mode),
                                        submode.empty() ? "" : AdifField("SUBMODE", submode), "<EOR>");
        EXPECT_THAT(Imported(adif), ElementsAre(Concat("K1A 3", digit))) << mode << ' ' << submode;
    }
    // A SUBMODE without a MODE is not enough, and for an unknown mode the reason names the MODE
    // and not the SUBMODE.
    std::string unknown = Concat("<CALL:3>K1A", When, "<BAND:3>20M<SUBMODE:4>GTOR<EOR>",  //
                                 "<CALL:3>K1B", When, "<BAND:3>20M<MODE:4>MFSK<SUBMODE:3>FT4<EOR>");
    // Names that begin like one of the suite's modes.
    for (const std::string_view mode : {"PACKET", "RTTYM", "PSK2K", "HELLO", "CWX"}) {
        unknown += Concat("<CALL:3>K1C", When, "<BAND:3>20M", AdifField("MODE", mode), "<EOR>");
    }
    // The reasons come sorted by their text, whatever the order of the records.
    EXPECT_THAT(ImportOf(unknown).left_out,
                ElementsAre(Pair("no MODE", 1), Pair("unknown MODE CWX", 1), Pair("unknown MODE HELLO", 1),
                            Pair("unknown MODE MFSK", 1), Pair("unknown MODE PACKET", 1), Pair("unknown MODE PSK2K", 1),
                            Pair("unknown MODE RTTYM", 1)));
}

// Nothing may be carried over from the record before. K1B has no BAND and must not get the 20M of
// K1A, and K1C must not get its reports or its QSL flag.
TEST(AdifImport, EveryRecordStandsAlone) {
    // In the style of a logger that writes QSL_RCVD only when it is Y, and leaves out what it does not know.
    const Import imported = ImportOf(Concat(
        "<CALL:3>K1A<QSO_DATE:8>20240229<QSO_DATE_OFF:8>20240301<TIME_ON:4>2359<BAND:3>20M<MODE:2>CW<RST_SENT:2>55"
        "<RST_RCVD:3>449<QSL_SENT:1>Y<QSL_RCVD:1>Y<EOR>\r\n",
        "<CALL:3>K1B", When, "<MODE:2>CW<EOR>\r\n",                                    // no BAND
        "<CALL:3>K1C", When, "<BAND:3>40M<MODE:2>CW<EOR>\r\n",                         //
        "<CALL:3>K1D<TIME_ON:4>1200<BAND:3>40M<MODE:2>CW<QSL_RCVD:1>Y<EOR>\r\n",       // no QSO_DATE
        "<CALL:3>K1E<QSO_DATE:8>20240229<BAND:3>40M<MODE:2>CW<QSL_SENT:1>y<EOR>\r\n",  // no TIME_ON
        "<CALL:3>K1F", When, "<BAND:3>80M<MODE:4>RTTY<QSL_SENT:1>y<QSL_SENT_VIA:1>B<EOR>\r\n", "<CALL:3>K1G", When,
        "<BAND:3>80M<EOR>\r\n",                                // no MODE
        "<CALL:3>K1H", When, "<BAND:0><MODE:2>CW<EOR>\r\n"));  // no BAND either
    Lines rows;
    // The first 41 characters end with the QSL flag: 14 for date and times, 10 for the call, 3 + 4
    // + 3 + 4 for the reports and what follows them, and 3 for band, mode and flag.
    for (const LogRow& row : imported.qsos) rows.push_back(Left(row.Text(), 41));
    // K1A keeps the day of QSO_DATE and not that of QSO_DATE_OFF. QSL_SENT_VIA is no QSL_SENT, and
    // a small y counts like Y, so K1F has S.
    EXPECT_THAT(rows, ElementsAre("29022423592359K1A       55     449    31B",  //
                                  "29022412001200K1C                     21 ",  //
                                  "29022412001200K1F                     14S"));
    // The empty BAND of K1H counts as a missing one, together with K1B.
    EXPECT_THAT(imported.left_out,
                ElementsAre(Pair("no BAND", 2), Pair("no MODE", 1), Pair("no QSO_DATE", 1), Pair("no TIME_ON", 1)));
}

TEST(AdifImport, LeavesOutWhatTheLogCannotHoldAndSaysWhy) {
    // One fault of each kind among three good records. The call of 14 characters just fits and the
    // one of 15 does not. K1H has no <EOR> and is counted as well, so that no record is lost
    // without a word.
    const std::string adif = Concat(
        "<CALL:3>K1A", When, "<MODE:2>CW<EOR> <CALL:3>K1B", When, "<BAND:3>20M<MODE:2>CW<EOR> <CALL:3>K1C", When,
        "<BAND:2>2m<MODE:2>CW<EOR> <CALL:3>K1D", When, "<BAND:2>2M<EOR>", "<CALL:3>K1E", When,
        "<BAND:3>40M<MODE:3>FT8<EOR> <MODE:2>CW<EOR> <CALL:3>K1F", When, "<BAND:3>40M<MODE:3>SSB<EOR>",
        "<CALL:3>K1G<QSO_DATE:10>2024-02-29<TIME_ON:4>1200<BAND:3>40M<MODE:2>CW<EOR>", "<CALL:15>VP2E/G3ABC/QRPP", When,
        "<BAND:3>40M<MODE:2>CW<EOR><CALL:14>VP2E/G3ABC/QRP", When, "<BAND:3>40M<MODE:2>CW<EOR> <CALL:3>K1H");
    EXPECT_THAT(Imported(adif), ElementsAre("K1B 31", "K1F 22", "VP2E/G3ABC/QRP 21"));
    // A record counts under one reason only, so the counts add up to the 8 on the screen. K1D has
    // neither a known band nor a mode and goes under its band. 2m and 2M are one reason.
    EXPECT_THAT(ImportOf(adif).left_out,
                ElementsAre(Pair("CALL longer than 14 characters", 1), Pair("bad QSO_DATE", 1),
                            Pair("no <EOR> at the end of the file", 1), Pair("no BAND", 1), Pair("no CALL", 1),
                            Pair("unknown BAND 2M", 2), Pair("unknown MODE FT8", 1)));

    TestPc pc;
    // Without an answer for the input file the import looks in the folder \LOGGER, which has to
    // exist before the file is written.
    pc.drives.MakeFolder("\\LOGGER");
    pc.drives.Write("\\LOGGER\\OH2XYZ.ADI", adif);
    const std::string screen = Convert(pc, "OH2XYZ\rI\r\r\rY\r");
    EXPECT_THAT(screen, HasSubstr("8 record(s) left out:"));
    EXPECT_THAT(screen, HasSubstr("2  unknown BAND 2M"));
    // Numbers are given to the QSOs that were taken, so records left out between them leave no
    // gap.
    EXPECT_EQ(LogFile(pc.drives, "OH2XYZ.ASC").Row(3)[qso_row::QsoNumber], "   2");
}

TEST(AdifImport, ShowsTheReasonsOfMostRecordsFirst) {
    // Each unknown mode in as many records as its number says; 13 reasons fit.
    const struct {
        // With 13 modes each gets its line. With 14 the last line is needed for the remainder, so
        // 12 are named and M02 and M01 are put together: 2 + 1 = 3 records for 2 reasons.
        int modes;
        std::string_view last_line;
    } cases[] = {{13, "      1  unknown MODE M01\n"}, {14, "      3  for 2 other reasons\n"}};
    for (const auto& [modes, last_line] : cases) {
        std::string adif;
        for (int mode = 1; mode <= modes; ++mode) {
            // Mode number n stands in n records, so the order on the screen must be the reverse of
            // the order in the file.
            for (int record = 0; record < mode; ++record) {
                adif += Concat("<CALL:3>K1A", When, "<BAND:3>20M", AdifField("MODE", "M" + ZeroPadded(mode, 2)),
                               "<EOR>\r\n");
            }
        }
        // The sum of 1 to modes: 91 records for 13 modes and 105 for 14.
        std::string shown = Concat(std::to_string(modes * (modes + 1) / 2), " record(s) left out:\n");
        // The twelve lines that both cases share, from the most frequent reason down. For 14 modes
        // these are M14 to M03.
        for (int mode = modes; mode > modes - 12; --mode) {
            shown += Concat(InPlaces(mode, 7), "  unknown MODE M", ZeroPadded(mode, 2), '\n');
        }
        TestPc pc;
        pc.drives.Write("MODES.ADI", adif);
        EXPECT_THAT(Convert(pc, "OH2XYZ\rI\rMODES.ADI\r\rY\r"), HasSubstr(Concat(shown, last_line, '\n'))) << modes;
    }
}

TEST(AdifImport, CountsEveryRecordLeftOutWithoutNamingEveryValue) {
    std::string adif;
    // Each mode occurs once, so only the limit on different reasons keeps the list from growing
    // with the file.
    for (int mode = 0; mode < 3 * MostReasons; ++mode) {
        adif += Concat("<CALL:3>K1A", When, "<BAND:3>20M", AdifField("MODE", "M" + std::to_string(mode)), "<EOR>\r\n");
    }
    // A missing MODE comes after the limit is reached and must still get a reason of its own, and
    // the good record behind it must still be imported.
    adif += Concat("<CALL:3>K1B", When, "<BAND:3>20M<EOR>\r\n<CALL:3>K1C", When, "<BAND:3>20M<MODE:2>CW<EOR>\r\n");
    const Import imported = ImportOf(adif);
    // The first MostReasons modes by name, one entry for the other modes and one for the missing
    // MODE.
    EXPECT_EQ(imported.left_out.size(), MostReasons + 2);
    EXPECT_EQ(imported.left_out.at("unknown MODE M99"), 1);
    // Of three times MostReasons modes the first third is named, which leaves two thirds.
    EXPECT_EQ(imported.left_out.at("other unknown MODE"), 2 * MostReasons);
    EXPECT_EQ(imported.left_out.at("no MODE"), 1);

    TestPc pc;
    pc.drives.Write("MODES.ADI", adif);
    // The joint entry has the highest count and so comes first on the screen. The total has one
    // more record than there are modes, the one without a MODE.
    EXPECT_THAT(Convert(pc, "OH2XYZ\rI\rMODES.ADI\r\rY\r"),
                HasSubstr(Concat(std::to_string(3 * MostReasons + 1), " record(s) left out:\n",
                                 InPlaces(2 * MostReasons, 7), "  other unknown MODE\n")));
}

TEST(AdifImport, WritesNoMoreQsosThanAMergeTakes) {
    std::string adif = "<EOH>\r\n";
    // Three good QSOs more than fit, and below them one record with a fault, which together make
    // the 4 left out. The fault comes behind the limit, so reading must go on after the last QSO
    // is taken.
    for (int n = 1; n <= MostMergedQsos + 3; ++n) {
        adif += Concat(AdifField("CALL", "K" + std::to_string(n)), When, "<BAND:3>20M<MODE:2>CW<EOR>\r\n");
    }
    adif += Concat("<CALL:3>K1A", When, "<BAND:3>20M<EOR>\r\n");
    TestPc pc;
    pc.drives.Write("MANY.ADI", adif);
    const std::string screen = Convert(pc, "OH2XYZ\rI\rMANY.ADI\r\rY\r");

    const std::string beyond =
        Concat(InPlaces(3, 7), "  more than the ", std::to_string(MostMergedQsos), " QSOs that a merge takes");
    EXPECT_THAT(screen, HasSubstr("4 record(s) left out:"));
    EXPECT_THAT(screen, HasSubstr(beyond));
    EXPECT_THAT(screen, HasSubstr(Concat("updated ", Printed(MostMergedQsos), " lines processed")));
    const LogFile log{pc.drives, "OH2XYZ.ASC"};
    EXPECT_EQ(log.QsoCount(), MostMergedQsos);
    // The first QSOs of the file are kept and the last ones dropped, so the last row has the call
    // whose number is the limit.
    EXPECT_EQ(FullCall(log.Row(log.NextFreeRow() - 1)), "K" + std::to_string(MostMergedQsos));
    EXPECT_EQ(log.Row(log.NextFreeRow() - 1)[qso_row::QsoNumber], std::to_string(MostMergedQsos));
    // The legend and ten free rows come on top of the QSOs.
    EXPECT_EQ(log.RecordCount(), MostMergedQsos + 11);
}

TEST(AdifFile, ReadsAFileInPiecesAsItWouldWhole) {
    std::string adif = "made by <x>: <CALL:3>K1X<EOR> <EOH>\r\n";
    for (int n = 0; n < 40; ++n) {
        // In every third record NAME has no length and runs to the next tag; in the others the 5
        // covers "Ann" and the line end. The COMMENT holds brackets inside its 9 characters. Some
        // records have an <EOH> before their end, and yet each of the 40 gives one entry, so K5 is
        // found at index 5 below.
        adif += Concat(AdifField("CALL", "K" + std::to_string(n)), " <COMMENT:9>a <b> <c> <NAME",
                       n % 3 == 0 ? "" : ":5", ">Ann\r\n", n % 7 == 0 ? "<EOH>" : "", "<eor>\r\n");
    }
    // Whether a length holds depends on what follows the <EOR> that it runs over.
    adif += "<CALL:3>K1Y<NAME:8>Ann<EOR>\r\n<EOR><CALL:3>K1Y<NAME:9>Ann<EOR> <EOR>";
    // The value of 300 characters is longer than the pieces tried below, so it must be put
    // together from several. The final K1 has no <EOR> and is not counted.
    adif += Concat(AdifField("NOTES", Repeat('x', 300)), "<CALL:3>K1Z<EOR><CALL:2>K1");
    // A piece larger than the file gives the result that the small pieces must repeat.
    const std::vector<AdifRecord> whole = RecordsIn(adif, adif.size() + 1);
    ASSERT_EQ(whole.size(), 43);
    // The reader hands out values as they stand, line ends included; it is the import that tidies
    // them.
    EXPECT_THAT(whole[5], ElementsAre(Pair("CALL", "K5"), Pair("COMMENT", "a <b> <c>"), Pair("NAME", "Ann\r\n")));
    // The 8 characters take in the first <EOR>, since another <EOR> follows after a line end
    // alone. The same holds for the 9 below, which end behind the blank.
    EXPECT_EQ(whole[40].at("NAME"), "Ann<EOR>");
    EXPECT_EQ(whole[41].at("NAME"), "Ann<EOR> ");
    EXPECT_EQ(whole[42].at("NOTES").size(), 300);
    // With a size of 1 each tag is split at each of its characters, and the other sizes move the
    // cuts to ever different places.
    for (const std::size_t piece_size : {1, 2, 3, 5, 8, 13, 64}) EXPECT_EQ(RecordsIn(adif, piece_size), whole);
}

TEST(AdifFile, HoldsLittleOfARecordThatRunsOn) {
    // A length beyond the end of the file, a value that runs on, and a last record without an end.
    std::string adif = Concat("<EOH><CALL:999999999>K1A <NOTES>", Repeat('x', 3 * AdifReader::LongestValue), "<EOR>");
    const std::size_t first_record = adif.size();
    adif += "<CALL:3>K1B";
    // Four times as many fields as a record may keep, and no <EOR>, so the reader must bound what
    // it holds while it looks for the end.
    for (int n = 0; n < 4 * AdifReader::MostFields; ++n) adif += AdifField("APP_X_" + std::to_string(n), "y");
    std::size_t handed_out = 0;
    constexpr std::size_t PieceSize = 1024;
    // Counts the bytes handed out, which shows how far the reader goes and whether it reads parts
    // again.
    AdifReader reader{[&](std::int64_t offset, std::size_t size) {
                          const std::string piece = SourceOf(adif)(offset, size);
                          handed_out += piece.size();
                          return piece;
                      },
                      PieceSize};

    const std::optional<AdifRecord> first = reader.Next();
    ASSERT_TRUE(first);
    // The length of 999999999 must not send the reader through the rest of the file before it
    // returns the first record.
    EXPECT_LE(handed_out, 2 * first_record);
    EXPECT_EQ(first->at("CALL"), "K1A ");
    // The rest of a value that is too long is dropped, but the record itself remains.
    EXPECT_EQ(first->at("NOTES"), Repeat('x', AdifReader::LongestValue));
    // Without an <EOR> there is no second record; what was read of it can be had from Unfinished.
    EXPECT_FALSE(reader.Next());
    EXPECT_EQ(reader.Unfinished().size(), AdifReader::MostFields);
    // The first fields are the ones kept, so the call is still there to name the record.
    EXPECT_EQ(reader.Unfinished().at("CALL"), "K1B");
}

TEST(AdifFile, ReadsAFileOnceWhateverItsLengthsSay) {
    // Every field of a record claims a length that ends far on: in one run of blanks, or inside a later tag.
    constexpr int TagWidth = 16;  // "<APP_X:" and eight digits and ">"
    const std::string head = Concat("<EOH>\r\n<CALL:3>K1A", When, "<BAND:3>20M<MODE:2>CW");
    // The offset right behind the given number of tags, counted from the start of the file.
    const auto tags_end = [&](int fields) { return Length(head) + (fields * TagWidth); };
    const struct {
        std::string_view style;
        int fields;
        // Gives the offset in the file where the value of field n is to end. For "blanks" the ends
        // are strewn over the run of blanks in steps of 997; for "tags" they lie five characters
        // inside a later tag, first the last one and then further to the front.
        std::function<int(int)> end_of_field;
        std::string tail;
    } cases[] = {
        {"blanks", 300, [&](int n) { return tags_end(300) + 1 + (n * 997 % 300'000); }, Blanks(300'000) + "x"},
        {"tags", 6000, [&](int n) { return tags_end(6000 - 1 - n / 2) + 5; }, ""},
    };
    for (const auto& [style, fields, end_of_field, tail] : cases) {
        std::string adif = head;
        for (int n = 0; n < fields; ++n) {
            // The length is what lies between the end of this tag and the wanted offset. For the
            // first field of "blanks" that is 300 * 16 + 1 - 16 = 4785, so the tag reads
            // <APP_X:00004785>.
            adif += Concat("<APP_X:", ZeroPadded(end_of_field(n) - (Length(adif) + TagWidth), 8), '>');
        }
        adif += tail + "<EOR>";
        std::size_t handed_out = 0;
        AdifReader reader{[&](std::int64_t offset, std::size_t size) {
            const std::string piece = SourceOf(adif)(offset, size);
            handed_out += piece.size();
            return piece;
        }};
        const std::optional<AdifRecord> record = reader.Next();
        ASSERT_TRUE(record) << style;
        // The useless lengths must not swallow the fields before them.
        EXPECT_EQ(record->at("MODE"), "CW") << style;
        // Reading each value through to its claimed end would hand out many times the size of the
        // file. The bound allows some reading ahead, but no work that grows with the number of
        // fields.
        EXPECT_LE(handed_out, 3 * adif.size()) << style;
    }
}

TEST(AdifImport, LeavesFreeRowsBehindTheQsos) {
    // With 490 QSOs there are 503 rows: the legend, the QSOs and 12 free ones. With 491 there are
    // ten free rows, 1 + 491 + 10 = 502, and likewise 1 + 2000 + 10 = 2011.
    for (const auto& [qsos, rows] : {std::pair{0U, 503U}, {490U, 503U}, {491U, 502U}, {2000U, 2011U}}) {
        const Lines log = ImportedLog(LegendRow("OH2XYZ"), std::vector(qsos, Qso("K1A")));
        EXPECT_EQ(log.size(), rows);
        // The legend is row 0 of the list, so the first free row has the index qsos + 1. It is
        // blank up to the stroke at its end.
        EXPECT_EQ(log[qsos + 1], Blanks(77) + '/');
    }
}

TEST(Adif, ARefusalHarmsNoFile) {
    TestPc pc;
    test::WriteLog(pc.drives, "50", {Qso("K1ABC")});
    // Makes the OH2XYZ.ADI that several cases below name as their input.
    Convert(pc, "OH2XYZ\rE\r\rY\r");
    // An output file that is already there must outlast a refusal too, so each check has to come
    // before the file is opened for writing.
    pc.drives.Write("OH2XYZ.ASC", "an earlier import");
    std::string garbage;
    // Bytes of many values, but the same in each run, so a failure can be repeated.
    for (int n = 0; n < 5000; ++n) garbage += static_cast<char>(n * n * 31 + n / 3);
    pc.drives.Write("GARBAGE", garbage);
    std::string no_end = "<EOH>\r\n";
    // Three near misses of <EOR>: another word, a zero in place of the O, and a tag without its
    // closing bracket.
    for (const std::string_view end : {"<EOF>", "<E0R>", "<EOR"}) {
        no_end += Concat("<CALL:3>K1A", When, "<BAND:3>20M<MODE:2>CW", end, "\r\n");
    }
    pc.drives.Write("NO_END.ADI", no_end);
    pc.drives.MakeFolder("FOLDER");
    // Taken once, before the first case. The cases share one PC, so a file that one of them harms
    // makes the later ones fail as well.
    const auto before = pc.Files();

    const struct {
        // The answers are the call, E or I, the file names and Y or N. An import has two names, an
        // export one. Files are compared by what the name leads to and not by its spelling:
        // ./oh2xyz.adi is OH2XYZ.ADI. The log LOGI.ASC is refused as output both when it is named
        // and when it follows from the call LOGI.
        std::string_view answers, message;
    } cases[] = {
        {"OH2XYZ\rE\r\rN\r", "PROGRAM HALTED"},
        {"OH2XYZ\rE\rGARBAGE\rY\r", "Error or missing file  GARBAGE"},
        {"OH2XYZ\rE\roh2xyz.adi\rY\r", "must not be the input file"},
        {"OH2XYZ\rI\r\r\rY\r", "C:\\LOGGER\\OH2XYZ.ADI is missing or too short"},
        {"OH2XYZ\rI\rGARBAGE\r\rY\r", "holds no ADIF record"},
        {"OH2XYZ\rI\rNO_END.ADI\r\rY\r", "NO_END.ADI holds no <EOR>"},
        {"OH2XYZ\rI\rFOLDER\r\rY\r", "FOLDER is a folder"},
        {"OH2XYZ\rI\rOH2XYZ.ADI\rFOLDER\rY\r", "FOLDER is a folder"},
        {"OH2XYZ\rE\rFOLDER\rY\r", "FOLDER is a folder"},
        {"OH2XYZ\rI\rOH2XYZ.ADI\r./oh2xyz.adi\rY\r", "must not be the input file"},
        {"OH2XYZ\rI\rOH2XYZ.ADI\rc:\\station\\logi.asc\rY\r", "must not be LOGI.ASC"},
        {"LOGI\rI\rOH2XYZ.ADI\r\rY\r", "must not be LOGI.ASC"},
        {"OH2XYZ\rI\rOH2XYZ.ADI\r\\NOWHERE\\X.ASC\rY\r", "path not found"},
    };
    for (const auto& [answers, message] : cases) {
        EXPECT_THAT(Convert(pc, answers), HasSubstr(message));
        // Answering N ends with the same status as a fault.
        EXPECT_EQ(pc.Status(), ExitStatus::Failed);
        // Compared inside EXPECT_TRUE, so a failure prints the message of the case and not the
        // contents of the files.
        EXPECT_TRUE(pc.Files() == before) << message;
    }
}

}  // namespace
}  // namespace vesk::help

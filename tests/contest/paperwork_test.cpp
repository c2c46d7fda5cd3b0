/*
 * Runs the reports on small logs whose results can be worked out by hand. Scored builds a row,
 * SixQsos a log with known totals, and ContestPc writes a log together with message files and a
 * prefix file whose worked countries agree with it. A test then enters a command with its keys and
 * reads the lists that were written. The tests of rest periods and log lines call the contest
 * functions directly on a log from LogOf. Many expected numbers go back to SixQsos, so a change
 * there moves them too.
 */
#include "contest/paperwork/log_list.h"
#include "contest/paperwork/qso_rate.h"
#include "logger/records/prefix_file.h"
#include "platform/linux/process.h"
#include "tests/contest/utility_pc.h"

namespace vesk::test {
namespace {

using enum Band;
using testing::IsSupersetOf;

/// `marks` are the log's columns 61-73: QTC note or zone mark, multiplier code and country pointer.
LogRow Scored(std::string_view call, Band band, int points, std::string_view marks, std::string_view hhmm = "1200") {
    // The text begins at column 44, so padding the number to 17 characters puts the marks at
    // column 61. In " Z14 B   C020" the zone is then in columns 62-64, the code from 66 and the
    // country pointer in 70-73.
    LogRow qso = Qso(call, band, LeftJustified("001", 17) + std::string{marks}, hhmm);
    qso.SetNumber(qso_row::Points, points);
    return qso;
}

/// 6 QSOs, 5 of them net, with 13 points, 3 zones and 3 codes. The prefix file has 4 countries on 3 continents, and 5
/// countries by band: Germany on 3.5 and 7 MHz, the USA on 14, Japan on 21, and one far down the table on 1.8.
std::vector<LogRow> SixQsos() {
    // The points are 2 + 2 + 3 + 0 + 3 + 3 = 13. Zone 14 counts on two bands, which with zone 5
    // makes 3, and the codes are B, NY and JA1. The second K1ABC on 14 MHz is the duplicate that
    // leaves 5 net QSOs.
    return {Scored("DL1AA", Mhz3_5, 2, " Z14 B   C020"),        Scored("DL1AA", Mhz7, 2, " Z14     C020", "1201"),
            Scored("K1ABC", Mhz14, 3, " Z05 NY  C099", "1300"), Scored("K1ABC", Mhz14, 0, "         !!!D", "1310"),
            Scored("JA1XY", Mhz21, 3, "     JA1 C092", "1311"), Scored("IT9ZZ", Mhz1_8, 3, "         C344", "1312")};
}

struct ContestPc : UtilityPc {
    ContestPc(std::string_view contest, std::string_view kinds, const std::vector<LogRow>& qsos = SixQsos()) {
        // The folder has to be there first, because the prefix file opened below is changed record
        // by record and not built anew.
        WriteSampleFolder(drives, contest, kinds);
        WriteLog(drives, contest, qsos, Length(qsos) + 500);
        PrefixFile prefixes{drives};
        // Record 344 is given a prefix, a name and a continent here, as the lists print IT9 and
        // the continents are counted: with Sicily in EU there are 3 for 4 countries.
        PrefixRecord sicily = prefixes.Get(344);
        sicily.Set(prefix_record::PrefixList, "IT9");
        sicily.Set(prefix_record::CountryName, "Sicily");
        sicily.Set(prefix_record::Continent, "EU");
        prefixes.Put(344, sicily);
        for (const LogRow& qso : qsos) {
            const std::string pointer = qso[qso_row::CountryPointer];
            // Only pointers such as "C020" count, here as country 20. The "!!!D" of a duplicate
            // and the "?031" of a damaged row are passed over, which keeps the prefix file in step
            // with the net QSOs.
            if (pointer.starts_with('C')) prefixes.CountWorkedCountry(WholeVal(Mid(pointer, 2)), *BandOf(qso));
        }
        prefixes.Save();
    }

    int Score() {
        Enter("ST", " ");
        const std::string file = drives.Read("VESKPUT.LST");
        // The label is 14 characters long. WholeVal skips the blank behind it and stops at the end
        // of the number, so the rest of the file does no harm.
        return WholeVal(file.substr(file.find("SCORE.........") + 14));
    }
};

TEST(Statistics, EachFormulaGivesTheScoreWorkedOutByHand) {
    const struct {
        // The letters in `kinds` choose what multiplies the 13 points: D the 5 countries by band,
        // Z the 3 zones, and S, C or W the 3 codes. O beside D counts a country once for all
        // bands, which makes 4. Contest 20 with ZSD thus gives (5 + 3 + 3) * 13 = 143.
        std::string_view contest, kinds;
        int score;
    } cases[] = {
        {"C0", "D", 5 * 13},
        {"20", "ZSD", (5 + 3 + 3) * 13},
        {"60", "SOD", (4 + 3) * 13},
        {"H1", "WO", 3 * 13},
        {"J0", "SD", (1 + 3) * 13},      // NA QSO party: North America only
        {"A0", "DC", (5 + 3) * 13 * 5},  // Volta: times the net QSOs
        {"30", "D", 5 * 3 * 13},         // OK DX: countries times stations
        {"70", "DC", (5 + 3) * 13 * 3},  // BARTG: times the continents
        {"80", "DCO", (4 + 3) * 13 * 3},
        {"G0", "SD", (5 + 3) * 13 * 3},
        {"E0", "D", (4 + 3 + 2 + 2) * 13},  // WAEDC: by the band's weight, and none for 1.8 MHz
        {"E0", "DC", (5 + 3) * 13},
        {"31", "W", 3 * 13},  // VK/ZL and NRAU only share their keys with OK DX and BARTG
        {"72", "S", 3 * 13},
    };
    for (const auto& [contest, kinds, score] : cases) {
        // Every case gets a PC of its own, so no list or prefix count is carried over.
        EXPECT_EQ(ContestPc(contest, kinds).Score(), score) << contest << ' ' << kinds;
    }
}

TEST(Statistics, BonusesQtcsAndCountriesThatDoNotCount) {
    ContestPc anarts{
        "B0", "DC", {Scored("VK2AA", Mhz7, 40, " 400 VK2 C201"), Scored("K1ABC", Mhz14, 20, "         C099")}};
    Lines rows = anarts.drives.ReadLines("CW.0");
    // Index 34 and offset 43 are row 35 and columns 44-46 of the message file. Country 99 entered
    // there no longer counts as a multiplier.
    rows.at(34).replace(43, 3, "099");
    anarts.drives.WriteLines("CW.0", rows);
    // Of the two countries only 201 counts, and VK2 is the one code. That makes 2 * 60 points * 2,
    // and the 400 from the first row's marks is added at the end without being multiplied: 640.
    EXPECT_EQ(anarts.Score(), (1 + 1) * 60 * 2 + 400);

    const std::vector<LogRow> qtcs = {Scored("DL1AA", Mhz14, 1, "QTC?10   C020"),
                                      Scored("K1ABC", Mhz14, 1, "QTC 5W1  C099"),
                                      Scored("VE3AA", Mhz14, 1, "QTC 10E3 C198")};
    ContestPc waedc{"E0", "DC", qtcs};
    // The numbers behind QTC add up to 10 + 5 + 10 = 25, on top of 3 points. The multipliers are 3
    // countries and the codes W1 and E3, so the score is 28 * 5 = 140.
    EXPECT_EQ(waedc.Score(), (3 + 25) * (3 + 2));
    waedc.Enter("SC", "  ");
    EXPECT_EQ(waedc.LineOf("SCORE.LST", 10), "CALL AREA         0        0       27        0        0          27");
}

TEST(Statistics, TheClusterMailHoldsCountriesCodesZonesAndTotals) {
    std::vector<LogRow> qsos = SixQsos();
    // Logged from ak down to aa, so the list AA to AK below shows that codes are sorted and put in
    // capitals. With NY there are twelve on 14 MHz, one more than fits in a line. The rows have no
    // points and no country pointer and so add only codes.
    for (char letter = 'k'; letter >= 'a'; --letter)
        qsos.push_back(Scored("K2ABC", Mhz14, 0, Concat("     a", letter)));
    ContestPc pc{"20", "ZSD", qsos};
    PrefixFile prefixes{pc.drives};
    // The lists print only the first prefix, without the sign behind it: "W/ K N" comes out as W
    // and "IT9. IW9" as IT9.
    for (const auto& [country, list] : {std::pair{99, "W/ K N"}, {344, "IT9. IW9"}}) {
        PrefixRecord record = prefixes.Get(country);
        record.Set(prefix_record::PrefixList, list);
        prefixes.Put(country, record);
    }
    prefixes.Save();
    pc.Enter("put1", " ");
    // The band digits in the heading are read downwards: 1, 3, 7, 14, 21, 28. In ",11..." for DL
    // the ones thus stand for 3.5 and 7 MHz. The score is (5 countries + 14 codes + 3 zones) * 13
    // = 286, and the net QSOs are 5 + 11 = 16.
    EXPECT_EQ(pc.LinesOf("VESKPUT.LST"), SplitLines(R"(SEND OH2XYZ
Statistics 11-14-2026 / 12:34Z
OH2XYZ         SAMPLE TEST
STATISTICS:  QSOs/Countries/Bands, States/Provinces, Others
---------------------------------------------------------------
MHz..137122  MHz..137122  MHz..137122  MHz..137122  MHz..137122
        418          418          418          418          418
CTRY---------CTRY---------CTRY---------CTRY---------CTRY-------
DL   ,11...  JA   ,...1.  W    ,..1..  IT9  1.....

3.5-MHz   B
 14-MHz   AA   AB   AC   AD   AE   AF   AG   AH   AI   AJ   AK
 14-MHz   NY
 21-MHz   JA1

ZONES:   1        10        20        30        40
         ....:....v....:....v....:....v....:....v
1.8 MHz= ........................................
3.5 MHz= .............Y..........................
  7 MHz= .............Y..........................
 14 MHz= ....Y...................................
 21 MHz= ........................................
 28 MHz= ........................................

NET QSO....... 16       QSO-POINTS.... 13       COUNTRY WKD... 4
COUNTRY MULTI. 5        ST/PR/OTH..... 14       ZONE.......... 3
SCORE......... 286
/EXIT)"));
}

TEST(ScoreTable, CountsByBandAndIsFramedOnlyAsMail) {
    ContestPc pc{"60", "SD"};
    // The table begins with an empty line, which the line break right after the opening bracket
    // provides. The log runs from 1200 to 1312, 73 minutes with both ends counted. The 58 minutes
    // between 1201 and 1300 are a rest, which leaves 00:15 of operating time.
    const Lines table = SplitLines(R"(
-------------------------------------------------------------------
CONTACTS:  OH2XYZ        SAMPLE TEST                 11-14-2026
----------------------------------------------------------------------------
           1.8-MHz   3.5-MHz    7-MHz   14-MHz   21-MHz   28-MHz       TOTAL
No of QSO         1        1        1        2        1        0           6
Net QSO           1        1        1        1        1        0           5
POINTs            3        2        2        3        3        0          13
COUNTRY           1        1        1        1        1        0           5
ST/PR/OTH         0        1        0        1        1        0           3
----------------------------------------------------------------------------


            --------------- QSO / Hour Rate ---------------
DDMM  AT    00z 01z 02z 03z 04z 05z 06z 07z 08z 09z 10z 11z
1411
DDMM  AT    12z 13z 14z 15z 16z 17z 18z 19z 20z 21z 22z 23z
1411          2   4
            -----------------------------------------------
REST AT: 1201/00:58
NET OPER. TIME: 00:15  REST PERIODS: 1  TOTAL REST TIME: 00:58
Limit of rest periods not accounted for ARRL/WAEDC Contest)");
    pc.Enter("SC", "  ");
    EXPECT_EQ(pc.LinesOf("SCORE.LST"), table);

    Lines mail = {"SEND OH2XYZ", "SCORE.LST"};
    contest::Append(mail, table);
    mail.emplace_back("/EXIT");
    // The same log sent as mail must give the same table, with only the lines for the mail program
    // before and behind it.
    pc.Enter("PO", "  ");
    EXPECT_EQ(pc.LinesOf("SCORE.LST"), mail);
    EXPECT_EQ(pc.Status(), ExitStatus::Done);
}

TEST(Summary, JoinsTheScoreTheOperatorsTextAndTheTables) {
    std::vector<LogRow> qsos = SixQsos();
    // Column 70 holds a question mark, neither C nor blank, which must bring up the note about
    // errors in the log without adding a country.
    qsos.push_back(Scored("3D2AA", Mhz10, 0, "         ?031", "1313"));
    ContestPc pc{"70", "ZDC", qsos};
    pc.drives.WriteLines("SUMMARY.INI", {"I have kept to the rules."});
    pc.Enter("SU", " ");
    EXPECT_THAT(pc.Text(), HasSubstr("rerun this\n\n--DONE TU--\nOutput files:\nSUMMARY.LST"));
    // (5 countries + 3 codes + 3 zones) * 13 points * 3 continents = 429.
    EXPECT_EQ(pc.LineOf("SUMMARY.LST", 9), "Score:    429");
    EXPECT_EQ(pc.LineOf("SUMMARY.LST", 11), "I have kept to the rules.");
    // Only the presence of these lines is checked, not their order. "REST AT:" is empty because
    // the 58 minutes that count as a rest in the score table's contest 60 do not count in contest
    // 70.
    EXPECT_THAT(pc.LinesOf("SUMMARY.LST"),
                IsSupersetOf({"ZONE              0        1        1        1        0        0           3",
                              "CONTINENTS                                                                 3",
                              "Note !!!  error(s) in LOGI.ASC, column 70, C or blank assumed.",
                              "  7 MHz= .............Y..........................",
                              "REST AT:", "DL   ,**...  JA   ,...*.  W    ,..*..  IT9  *....."}));
}

TEST(Reports, EndWithAMessageOnFilesThatTheyCannotUse) {
    const auto with_column = [](int column, std::string_view text) {
        std::vector<LogRow> qsos = SixQsos();
        qsos.at(2).Set({column, column}, text);
        return qsos;
    };
    const struct {
        std::string_view tail;
        std::vector<LogRow> qsos;
        std::string_view damaged_file, message;
    } cases[] = {
        {"PO", with_column(40, "9"), "", "WRONG MODE IN LOGI.ASC   QSO NR.= 3"},
        {"SU", with_column(40, "0"), "", "WRONG MODE IN LOGI.ASC   QSO NR.= 3"},
        {"PU1", with_column(39, "x"), "", "column 39, line  4"},
        {"PU1", SixQsos(), "PREFIX.ASC", "VESKSUB 1004"},
        {"SC", SixQsos(), "CW.0", "MISSING CW.0"},
    };
    for (const auto& [tail, qsos, damaged_file, message] : cases) {
        ContestPc pc{"H0", "D"};
        // The bad rows are written only now. The constructor above dereferences the band of each
        // QSO with a country pointer, so it is given the readable SixQsos.
        WriteLog(pc.drives, "H0", qsos);
        if (!damaged_file.empty()) pc.drives.Write(damaged_file, "garbage");
        // Taken after the damage, so the loop at the end checks that the damaged file is left
        // alone as well. New files are allowed.
        const auto before = pc.Files();
        pc.Enter(tail);
        EXPECT_THAT(pc.Text(), HasSubstr(std::string{message}));
        // Some messages wait for a key before the program ends.
        if (!pc.HasEnded()) pc.Type("\r");
        EXPECT_EQ(pc.Status(), ExitStatus::Failed) << message;
        for (const auto& [name, bytes] : before) EXPECT_TRUE(pc.drives.Read(name) == bytes) << name;
    }
}

// The QSOs are taken by value, so numbering them from 1 does not touch the caller's rows. The
// header's "first" is what the OH test lines below show as the exchange sent in QSO 1.
contest::ContestLog LogOf(Contest contest, ContestMode mode, std::vector<LogRow> qsos) {
    int number = 0;
    for (LogRow& qso : qsos) qso.SetNumber(qso_row::QsoNumber, ++number);
    LogRow header;
    header.Set(header_row::OwnCall, SampleOwnCall);
    header.Set(header_row::FirstExchange, "first");
    return {header, std::move(qsos), true, contest, mode, "TEST"};
}

TEST(QsoRate, FindsTheRestPeriodsOfEachContest) {
    using enum ContestMode;
    const struct {
        Contest contest;
        ContestMode mode;
        // `rests` lists each start and length, and lengths leave out the minutes of the QSOs on
        // both sides: 1000 to 1031 is a rest of 00:30, with 00:02 left for operating. The pairs of
        // cases stand on either side of a contest's limit: for Sartg 29 free minutes are no rest,
        // but 30 are.
        std::string_view qsos, rests, operating;
    } cases[] = {
        {Contest::Sartg, Digital, "", "", "00:00"},
        {Contest::Sartg, Digital, "141000 141030", "", "00:31"},
        {Contest::Sartg, Digital, "141000 141031", "1000/00:30", "00:02"},
        {Contest::Sartg, Digital, "30112350 01120010", "", "00:21"},
        {Contest::Sartg, Digital, "141000 161000 161005", "1000/47:59", "00:07"},
        {Contest::WpxCw, Ssb, "141000 141100 141201", "1100/01:00", "01:02"},
        {Contest::CqWw, Cw, "141000 141100", "", "01:01"},
        {Contest::CqWw, Ssb, "141000 141100", "1000/00:59", "00:02"},
        {Contest::BartgSpring, Digital, "141000 141300", "", "03:01"},
        {Contest::Nrau, Cw, "141000 141300 142400", "1000/02:59  1300/10:59", "00:03"},
        // QSOs entered late, behind later ones
        {Contest::Sartg, Digital, "141000 141100 141005", "1005/00:54", "00:07"},
        {Contest::Sartg, Digital, "151000 151010 141200 141205", "1205/21:54", "00:17"},
        {Contest::Sartg, Digital, "01120010 30112350", "", "00:21"},
        // Across the end of a month or a year, and gaps of several days, by the calendar
        {Contest::Wpx, Digital, "29091200 29091210 29092350 01100010 01100020 01101150",
         "1210/11:39  2350/24:19  0020/11:29", "00:24"},
        {Contest::Sartg, Digital, "3012251000 0201261000", "1000/71:59", "00:02"},
        {Contest::Sartg, Digital, "141000 181000", "1000/95:59", "00:02"},
        {Contest::Sartg, Digital, "2802241000 0103241000", "1000/47:59", "00:02"},
    };
    for (const auto& [contest, mode, day_times, rests, operating] : cases) {
        std::vector<LogRow> qsos;
        // An empty text splits into nothing and so gives the log without QSOs.
        for (const std::string& day_time : Split(day_times)) {  // DDHHMM, DDMMHHMM or DDMMYYHHMM
            qsos.push_back(Qso("K1ABC", Mhz14, "", Right(day_time, 4)));
            // All but the last four digits are the date, so 2, 4 or 6 columns are set. A month or
            // year that is not given keeps the value that Qso put there.
            qsos.back().Set({1, Length(day_time) - 4}, day_time);
        }
        const Lines lines = contest::QsoRateOf(LogOf(contest, mode, qsos), {}).lines;
        // The rests are in the last line but one, and column 10 is the first behind "REST AT: ".
        EXPECT_EQ(Trim(Mid(lines.at(lines.size() - 2), 10)), rests) << day_times;
        EXPECT_THAT(lines.back(), StartsWith(Concat("NET OPER. TIME: ", operating))) << day_times;
    }
    // An hour that does not exist is handed back in `wrong_hour`, so that the caller can report
    // it.
    EXPECT_EQ(contest::QsoRateOf(LogOf(Contest::Sartg, Digital, {Qso("K1ABC", Mhz14, "", "2500")}), {}).wrong_hour, 25);
}

TEST(LogList, LaysOutTheLinesOfEachKindOfLog) {
    using enum ContestMode;
    // The second call and its exchange are long enough to fill their columns, which shows that the
    // neighbours keep their places.
    const std::vector<LogRow> qsos = {Qso("OH1AA", Mhz7, "012 KALLE"), Qso("EA8/OH2XY/QRP", Mhz3_5, "12345678901"),
                                      Scored("K1ABC", Mhz14, 12, " Z05 NY  C099", "1234")};
    const struct {
        Contest contest;
        ContestMode mode;
        // A "1" stands for the serial number and a "2" for the time: QSO 3 with both sends "0003
        // 1234". Other text is sent as it is, and the whole is cut at ten characters, so ABCDEFG
        // with 0002 ends in 000. In the OH test a QSO also sends what came in with the one before,
        // so QSO 2 sends KALLE from QSO 1.
        contest::SentMessages sent;
        std::size_t qso;
        std::string_view line;
    } cases[] = {
        {Contest::Wpx,
         Digital,
         {"1", "2"},
         3,
         "141126:1234: K1ABC       :599 0003 1234:599 001       :14:12:Z05 NY  C099:   3"},
        {Contest::CqWw,
         Ssb,
         {"15", ""},
         1,
         "141126:1200: OH1AA       :59 15        :59  012 KALLE : 7: 0:            :   1"},
        {Contest::Sac,
         Cw,
         {"ABCDEFG", "1"},
         2,
         "141126:1200: EA8/OH2XY/QRP599ABCDEFG000:59912345678901: 3: 0:            :   2"},
        {Contest::OhTest,
         Cw,
         {"1", ""},
         1,
         "141126:1200: OH1AA       :599 0001FIRST:599 012 KALLE :*2: 0:            :   1"},
        {Contest::OhTest,
         Cw,
         {"1", ""},
         2,
         "141126:1200: EA8/OH2XY/QRP599 0002KALLE:59912345678901:*1: 0:            :   2"},
        {Contest::PileUp, Cw, {}, 1, "141126:1200:OH1AA     :599:599: 7:RTTY:  :012 KALLE                     :   1"},
    };
    for (const auto& [contest, mode, sent, qso, line] : cases) {
        // Three heading lines come first, so QSO 1 is at index 3. Each line is filled up to 80
        // characters.
        EXPECT_EQ(contest::LogListLines(LogOf(contest, mode, qsos), sent, {}, "2026").at(2 + qso),
                  LeftJustified(line, 80));
    }
}

/// The answers of the contest lists behind the three about the files, for a digital WAEDC with serial numbers.
constexpr std::string_view WaedcAnswers = "0Ewae rtty\r1\r\ry";

TEST(Paperwork, OneLogGoesAllTheWayToAnArchive) {
    ContestPc pc{"E0", "D"};
    pc.drives.WriteLines("VESKCOPY.LST", {"1/10"});
    // A file left from another contest. It must be gone at the end, so that it cannot be taken for
    // part of this log.
    pc.drives.WriteLines("OH2XYZ.LOG", {"of the last contest"});
    pc.Enter("LST", Concat("oh\roh2xyz/p\roh2xyz\rceyyy", WaedcAnswers));
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE POI"));
    EXPECT_EQ(pc.Row(11), "1.....Edit OH2XYZ.LOG");
    EXPECT_EQ(pc.LineOf("OH2XYZ.14", 1),
              "L O G  OH2XYZ     WAE RTTY             2026          ---- 14.0 MHz BAND ----");
    // Three heading lines, the two QSOs with K1ABC including the duplicate, and one closing line.
    EXPECT_EQ(pc.LinesOf("OH2XYZ.14").size(), 3 + 2 + 1);
    // There is no QSO on 28 MHz, yet the file is made: the archive checked below has to contain
    // it.
    EXPECT_EQ(pc.drives.Read("OH2XYZ.28"), "");
    // The weighted bands of the WAEDC give (4 + 3 + 2 + 2) * 13 = 143, as in the table of
    // formulas.
    EXPECT_EQ(pc.LineOf("OH2XYZ.SUM", 9), "Score:    143");
    EXPECT_EQ(pc.LineOf("OH2XYZ.DUP", 10), "     :14 1310 14D**K1ABC");
    EXPECT_THAT(pc.LinesOf("OH2XYZ.PRF"),
                IsSupersetOf({" 20 : DL DA-K DM-R          : Germany                   : EU    -*-*- - -",
                              "       3,5 MHz=   1", "TOTAL..........   5   Country multipliers",
                              "TOTAL..........   4   Separate countries"}));

    pc.Type("fy q");
    EXPECT_EQ(pc.Status(), ExitStatus::Done);
    pc.Enter("LST", "oh2xyz\rhyfy q");  // a later run packs the same files
    // The real unzip program tests the archive, so it has to be installed where the tests run.
    const Outcome unzip = RunProcess({Launch::Kind::Quiet, {"unzip", "-t", "OH2XYZ.ZIP"}}, pc.drives.CurrentFolder());
    EXPECT_TRUE(unzip.succeeded) << unzip.output;
    for (const char* extension : {"SUM", "DUP", "1", "3", "7", "14", "21", "28", "PRF", "QTC"}) {
        // The blank behind the extension keeps OH2XYZ.14 from passing for OH2XYZ.1.
        EXPECT_THAT(unzip.output, HasSubstr(Concat("OH2XYZ.", extension, ' ')));
    }
    EXPECT_FALSE(pc.drives.Exists("OH2XYZ.LOG"));
}

TEST(Paperwork, ListsAndDupeSheetBreakIntoPages) {
    // One count stays on the first page of both lists, the others run over it, and 3001 gives many
    // pages.
    for (const int count : {30, 120, 151, 3001}) {
        std::vector<LogRow> qsos;
        Lines calls;
        for (int n = 0; n < count; ++n) {
            // The first letter goes round W, K, 9 while the number falls from 9999, so the calls
            // are all different, equally long and logged far from sorted order.
            calls.push_back(Concat(CharAt("WK9", n % 3 + 1), std::to_string(9999 - n)));
            qsos.push_back(Qso(calls.back()));
        }
        ContestPc pc{"E0", "D", qsos};
        pc.Enter("LST", Concat("oh2xyz\rennn", WaedcAnswers));
        EXPECT_EQ(pc.Row(24), "--DONE TU--");
        // A page takes 57 QSOs and 4 further lines: 120 QSOs need 3 pages and 120 + 12 = 132
        // lines.
        EXPECT_EQ(Length(pc.LinesOf("LOGI.LST")), count + (count / 57 + 1) * 4) << count;

        Lines read_by_columns;
        // The text starts behind the last ruled line of the heading. The offset found counts from
        // 0 and the mark is 4 characters long, so the next column is 5 further on. Form feeds then
        // separate the pages.
        const Lines pages =
            Split(Mid(pc.drives.Read("DUPE.LST"), pc.drives.Read("DUPE.LST").rfind("--\r\n") + 5), '\f');
        for (const std::string& page : pages) {
            // Each page is read down its first column, then the second and the third, as a person
            // would. Split drops the padding and the empty places, so the calls must come out in
            // sorted order across all pages.
            for (const int column : {20, 44, 68}) {
                for (const std::string& line : SplitLines(page))
                    contest::Append(read_by_columns, Split(Mid(line, column, 10)));
            }
        }
        std::ranges::sort(calls);
        EXPECT_TRUE(read_by_columns == calls) << count;
        // The first page has room for 50 calls below its heading and each later one for 150: 3001
        // calls give 3101 / 150 + 1 = 21 pages.
        EXPECT_EQ(Length(pages), (count + 100) / 150 + 1) << count;
    }
}

TEST(Paperwork, AFailedStepIsNeverReportedAsDone) {
    for (const char* blocked : {"DUPE1.SEQ", "DUPE.SEQ", "VESKPUT.SEQ", "OH2XYZ.SUM"}) {
        ContestPc pc{"E0", "D"};
        // A folder with the name of the output file makes writing that file fail, and each name
        // stops the work at a different step.
        pc.drives.MakeFolder(blocked);
        pc.Enter("LST", Concat("oh2xyz\reynn", WaedcAnswers));
        EXPECT_THAT(pc.Text(), HasSubstr(Concat(blocked, " failed")));
        pc.Type(" ");
        EXPECT_EQ(pc.Status(), ExitStatus::Failed);
    }
    ContestPc pc{"H0", "D"};
    // No earlier run has made any lists here, and the program must say that there is no archive.
    pc.Enter("LST", "oh2xyz\rhyfy");
    EXPECT_THAT(pc.Text(), HasSubstr("OH2XYZ.ZIP was not written"));
}

TEST(Paperwork, AnEverydayLogHasOneListAndNoScore) {
    ContestPc pc{"50", "D"};
    pc.Enter("LST", "oh2xyz\re");
    EXPECT_THAT(pc.Text(), HasSubstr("For normal QSO select"));
    pc.Type(" g ");
    // Three heading lines, all six QSOs and one closing line.
    EXPECT_EQ(pc.LinesOf("LOGI.LST").size(), 3 + 6 + 1);
    pc.Type("p30");
    EXPECT_EQ(pc.LinesOf("COUNTRY.LST").size(), 2 + 379 + 10);
    pc.Type("k");
    // After this key none of the lists may be left in the folder.
    EXPECT_THAT(pc.drives.List("*.LST"), ElementsAre());
    pc.Press(Scan::F1);

    pc.Enter("SC", "  ");
    EXPECT_EQ(pc.LinesOf("SCORE.LST").size(), 8);
    pc.Enter("ST", " ");
    // The countries are the last line here; the score and the closing /EXIT that a contest's mail
    // has do not follow.
    EXPECT_EQ(pc.LinesOf("VESKPUT.LST").back(), "COUNTRY WKD... 4        COUNTRY MULTI. 5");
}

TEST(PrefixUtility, ADamagedFileIsNamedAndGivesNoList) {
    ContestPc pc{"H0", "D"};
    std::string bytes = pc.drives.Read("PREFIX.ASC");
    // A row is 80 bytes with its CR LF, so row 12 takes up offsets 880 to 959, and 957 is its last
    // character before the line end. Overwriting that one byte keeps the length of the file.
    bytes.at(12 * 80 - 3) = ' ';
    pc.drives.Write("PREFIX.ASC", bytes);
    pc.Enter("PREFIX");
    EXPECT_THAT(pc.Text(), HasSubstr("ERROR IN PREFIX.ASC  LINE = 12"));
    // The keys go on to ask for a list after the error, and there must still be none.
    pc.Type(" 4 0");
    EXPECT_TRUE(pc.HasEnded());
    EXPECT_FALSE(pc.drives.Exists("COUNTRY.LST"));
    EXPECT_TRUE(pc.drives.Read("PREFIX.ASC") == bytes);
}

}  // namespace
}  // namespace vesk::test

/*
 * Runs the maintenance program on a simulated PC: the tests lay log, call index or name files on
 * its drives, start the program with a command tail, type keys, and then read the screen, beeps,
 * exit status and files. The tail picks the part under test: ADD leads to the log utility, NAME to
 * the name program, and a log's own name to the log editor. Where an action must be refused, the
 * files are compared as well as the message. The drives last as long as the UtilityPc, so a second
 * Enter on the same one goes on with what the first left behind.
 */
#include "logger/records/call_index.h"
#include "logger/records/name_file.h"
#include "tests/contest/utility_pc.h"

namespace vesk::test {
namespace {

// Calls count up from 1, so Qsos(3) holds K1AA, K2AA and K3AA, all with the same band and
// exchange. No call repeats within a list, and a different prefix keeps the rows of two logs apart
// after a merge.
std::vector<LogRow> Qsos(int count, std::string_view prefix = "K") {
    std::vector<LogRow> qsos;
    for (int n = 1; n <= count; ++n) qsos.push_back(Qso(Concat(prefix, std::to_string(n), "AA"), Band::Mhz14, "001"));
    return qsos;
}

/// The first rows of a log, byte for byte.
std::string FirstRows(const UtilityPc& pc, int count, std::string_view name = LogFileName) {
    // A record takes 80 bytes and the header is the first, so a count of 1 + n covers the header
    // and n QSOs.
    return Left(pc.drives.Read(name), 80 * count);
}

// The number counts the header as row 1, so QSO n stands in row n + 1.
void SetMarker(const Drives& drives, std::string_view name, int number, char marker) {
    LogFile log{drives, name};
    LogRow row = log.Row(number);
    row.Set(qso_row::Marker, marker);
    log.Write(number, row);
}

TEST(Dispatch, AnUnknownVerbShowsTheHelpUntilAnOrdinaryKey) {
    for (const char* tail : {"", "L", "XY"}) {
        UtilityPc pc;
        pc.drives.WriteLines("VAV_EDE4.HLP", {"the verbs"});
        pc.Enter(tail);
        EXPECT_EQ(pc.Row(1), "the verbs");
        // F1 does not count as an ordinary key: it beeps once and leaves the help up, and the
        // program ends only with the x typed after it.
        pc.Press(Scan::F1);
        EXPECT_EQ(pc.TakeBeeps(), 1);
        pc.Type("x");
        EXPECT_EQ(pc.Status(), ExitStatus::Done);
    }
}

TEST(Dispatch, ADamagedLogGetsItsMessageAndIsLeftAsItWas) {
    for (const auto& [tail, keys] :
         {std::pair{"ADD", "\r"}, {"LOGI.ASC", ""}, {"LST", "oh2xyz\r"}, {"PO", ""}, {"SU", ""}, {"PREFIX", ""}}) {
        // Both kinds of damage sit in row 37, the number that the message must show. The cut
        // leaves 36 * 80 + 50 = 2930 bytes, which is 36 whole rows and 50 bytes of the next one.
        for (const bool cut_off : {false, true}) {
            UtilityPc pc;
            WriteSampleFolder(pc.drives, "H0");
            WriteLog(pc.drives, "H0", Qsos(40));
            cut_off ? pc.drives.Write(LogFileName, Left(pc.drives.Read(LogFileName), 36 * 80 + 50))
                    : SetMarker(pc.drives, LogFileName, 37, 'x');
            // Taken after the damage is done, so that an attempt to repair or rewrite the log
            // shows up as a difference.
            const auto before = pc.Files();
            pc.Enter(tail, keys);
            EXPECT_THAT(pc.Text(), HasSubstr("Error trap!!,  run:  VESKSUB 1002  0  37")) << tail;
            EXPECT_EQ(pc.Status(), ExitStatus::Failed) << tail;
            EXPECT_TRUE(pc.Files() == before) << tail;
        }
    }
}

// LOGI.ASC may grow to 10,000 records: 600 + 9400 just fits, while 9401 leaves the file at its old
// length. LOGI.111 is not held to that limit and goes from 9991 to 10,091. In the first case the
// answers 0 and 10000 are passed over and only 250 counts, which gives 600 + 250 = 850.
TEST(LogUtility, AddsFreeRowsBehindAllOthersUpToTheLimit) {
    const struct {
        std::string_view name;
        int records;
        std::string_view answers, message;
        int records_after;
    } cases[] = {
        {"LOGI.ASC", 600, "0\r10000\r250\r", "free space = 818", 850},
        {"LOGI.ASC", 600, "9400\r", "Done thanks", 10'000},
        {"LOGI.ASC", 600, "9401\r", "TOO MANY LINES", 600},
        {"LOGI.ASC", 9991, "", "> 9990 LINES", 9991},
        {"LOGI.111", 9991, "100\r", "Done thanks", 10'091},
        {"LOGI.ASC", 31, "100\r", "< 500    SELECT ADD", 131},
    };
    for (const auto& [name, records, answers, message, records_after] : cases) {
        UtilityPc pc;
        WriteLog(pc.drives, "H0", Qsos(30), records, name);
        const std::string before = pc.drives.Read(name);
        pc.Enter("ADD", Concat(name, "\r\ra", answers));
        EXPECT_THAT(pc.Text(), HasSubstr(std::string{message}));
        // The old rows must still open the longer file byte for byte; the length alone would not
        // reveal a row that was moved or rewritten.
        EXPECT_TRUE(FirstRows(pc, records, name) == before) << message;
        EXPECT_EQ(pc.drives.TestLength(name), 80 * records_after) << message;
    }
}

TEST(LogUtility, OffersAnEverydayLogInPlaceOfAMissingOne) {
    UtilityPc pc;
    pc.Enter("ADD", "\ry");
    EXPECT_THAT(pc.Text(), HasSubstr("( 500  TO 9999)"));
    pc.Type("600\r1");
    EXPECT_THAT(pc.Text(), HasSubstr("VESKTNC0.HAM missing"));
    pc.Type("\r");
    // A run that stops for want of the station file must not leave a half-made log behind.
    EXPECT_TRUE(pc.Files().empty());

    pc.drives.WriteLines(StationConfigName, SampleStationConfig());
    pc.Enter("ADD", "\ry600\r1 q");
    EXPECT_TRUE(pc.HasEnded());
    EXPECT_EQ(pc.LineOf("LOGI.ASC", 1),
              " 2      51    OH2XYZ     15 1   1 2021        Log file for normal QSO        *");
    // The 600 rows asked for do not include the header, hence 601 records.
    EXPECT_EQ(OpenLog(pc.drives, LogFileName, LoggerDemands).RecordCount(), 601);
}

// A new log is offered where nothing would be lost: for a missing file, an empty one, and one of 7
// bytes, which is less than a single 80-byte row. A folder of that name gets the error without the
// offer.
TEST(LogUtility, SaysAtOnceWhatStandsInThePlaceOfTheLog) {
    const struct {
        std::function<void(const Drives&)> make;
        std::string_view message;
        bool offers_new_log;
    } cases[] = {
        {[](const Drives& drives) { drives.MakeFolder(LogFileName); }, "ERROR 70: LOGI.ASC: Is a directory", false},
        {[](const Drives& drives) { drives.Write(LogFileName, ""); }, "File  LOGI.ASC  is empty", true},
        {[](const Drives& drives) { drives.Write(LogFileName, "--EOF--"); }, "File  LOGI.ASC  holds no whole row",
         true},
        {[](const Drives&) {}, "File  LOGI.ASC  missing", true},
    };
    for (const auto& [make, message, offers_new_log] : cases) {
        SCOPED_TRACE(message);
        UtilityPc pc;
        make(pc.drives);
        pc.Enter("ADD", "\r");
        EXPECT_THAT(pc.Text(), HasSubstr(std::string{message}));
        EXPECT_EQ(Contains(pc.Text(), "Write a new log for normal QSO"), offers_new_log);
        pc.Type("q");
        EXPECT_TRUE(pc.HasEnded());
    }
}

TEST(LogUtility, MergesQsosUnchangedBehindTheLastOne) {
    for (const int own : {0, 5}) {
        UtilityPc pc;
        WriteLog(pc.drives, "H0", Qsos(own));
        WriteLog(pc.drives, "50", Qsos(10, "W"), 30, "OTHER.ASC");
        // Mid counts from 1, so byte 81 is where the second row starts and the header of OTHER.ASC
        // is dropped. Its rows 2 to 12 are the 10 QSOs and one free row, which makes 1 + own + 11
        // = own + 12 rows to compare. The log's own header is part of that and must come through
        // the merge unchanged.
        const std::string expected = FirstRows(pc, 1 + own) + Mid(FirstRows(pc, 12, "OTHER.ASC"), 81);
        // The m picks the merge, and other.asc is the file name that follows it.
        pc.Enter("ADD", "\r\rmother.asc\r");
        EXPECT_EQ(FirstRows(pc, own + 12), expected);
        EXPECT_THAT(pc.Text(), HasSubstr("No error found"));
    }
}

// A merge is all or nothing: one QSO above the limit leaves the log with none, not with as many as
// would fit.
TEST(LogUtility, MergesAsManyQsosAsTheLargestLogHasRoomFor) {
    for (const int qsos : {MostMergedQsos, MostMergedQsos + 1}) {
        UtilityPc pc;
        WriteLog(pc.drives, "H0", {}, MostLogRecords);
        WriteLog(pc.drives, "50", Qsos(qsos, "W"), qsos + 20, "OTHER.ASC");
        pc.Enter("ADD", "\r\rmother.asc\r");
        EXPECT_EQ(LogFile{pc.drives}.QsoCount(), qsos == MostMergedQsos ? qsos : 0);
    }
}

TEST(LogUtility, AMergeWithoutRoomSaysWhatTheLogCanTake) {
    // A log of 1001 records with one QSO: room for 986 QSOs, and 9985 once A has made it 10,000 records.
    const struct {
        std::string_view log;
        int qsos;
        std::string_view told, prompt;
        int rows_to_add;
    } cases[] = {
        {"LOGI.ASC", 2000, "FILE-2 has 2000 QSO(s), room for 986: add at least 1014 line(s) with A",
         "SELECT ADD FUNCTION  (A)", 1014},
        {"LOGI.ASC", MostMergedQsos, "FILE-2 has 9986 QSO(s), but LOGI.ASC takes at most 9985 more, even with A",
         "TOO MANY QSOs IN FILE-2", 0},
        {"LOGI.111", MostMergedQsos, "FILE-2 has 9986 QSO(s), room for 986: add at least 9000 line(s) with A",
         "SELECT ADD FUNCTION  (A)", 9000},
    };
    // The rows to add are the QSOs less the room: 2000 - 986 = 1014 and 9986 - 986 = 9000.
    // LOGI.ASC can gain only 8999 rows before it has 10,000, so its room ends at 986 + 8999 =
    // 9985, one short of 9986. LOGI.111 may pass 10,000 and is told to add them.
    for (const auto& [log, qsos, told, prompt, rows_to_add] : cases) {
        UtilityPc pc;
        WriteLog(pc.drives, "H0", Qsos(1), 1001, log);
        WriteLog(pc.drives, "50", Qsos(qsos, "W"), qsos + 20, "OTHER.ASC");
        const std::string merge = "mother.asc\r";
        pc.Enter("ADD", Concat(log, "\r\r", merge));
        EXPECT_THAT(pc.Text(), HasSubstr(std::string{told})) << log;
        EXPECT_THAT(pc.Text(), HasSubstr(std::string{prompt})) << log;
        if (rows_to_add == 0) continue;

        // One row fewer than it says is too few; as many as it says are enough.
        pc.Type(Concat("\r\ra", std::to_string(rows_to_add - 1), "\r\r", merge));
        EXPECT_THAT(pc.Text(), HasSubstr("add at least 1 line(s) with A")) << log;
        // The row missing from the first addition is made up here, so both additions together give
        // the number told. The QSO the log already had accounts for the + 1.
        pc.Type(Concat("\r\ra1\r\r", merge, '\r'));
        EXPECT_EQ(LogFile(pc.drives, log).QsoCount(), qsos + 1) << log;
    }
}

TEST(LogUtility, RefusesAMergeThatCouldLoseAQso) {
    const struct {
        std::string_view typed;
        int qsos, records;
        std::string_view stray_qso_in, message;
    } cases[] = {
        {"logi.asc", 5, 30, "", "SAME AS  FILE-1"},
        {"\\station\\logi.asc", 5, 30, "", "SAME AS  FILE-1"},
        {"\\nowhere\\b", 5, 30, "", "< 20 line(s)"},
        {"b", 5, 19, "", "< 20 line(s)"},
        {"b", 26, 30, "", "is FULL"},
        {"b", 590, 600, "", "SELECT ADD FUNCTION  (A)"},
        {"b", 5, 30, "B", "ERROR IN QSO Nr  9    COLUMN 78  (/ EXCEPTED)"},
        {"b", 5, 30, "LOGI.ASC", "ERROR IN QSO Nr  9    COLUMN 78   / EXCEPTED"},
    };
    for (const auto& [typed, qsos, records, stray_qso_in, message] : cases) {
        UtilityPc pc;
        WriteLog(pc.drives, "H0", Qsos(3));
        WriteLog(pc.drives, "H0", Qsos(qsos, "W"), records, "B");
        // Row 9 lies behind the last QSO in either file: 3 QSOs end in row 4 of LOGI.ASC and 5 end
        // in row 6 of B. A used row among the free ones must stop the merge, whichever file it is
        // in.
        if (!stray_qso_in.empty()) SetMarker(pc.drives, stray_qso_in, 9, UsedMarker);
        const auto before = pc.Files();
        pc.Enter("ADD", Concat("\r\rm", typed, '\r'));
        EXPECT_THAT(pc.Text(), HasSubstr(std::string{message}));
        EXPECT_TRUE(pc.Files() == before) << message;
    }
}

// Opens the editor on a log whose call index agrees with it, so that a test can tell whether an
// edit leaves the index valid.
struct LogEditor : testing::Test {
    void Open(const std::vector<LogRow>& qsos) {
        WriteLog(pc.drives, "E0", qsos);
        LogFile log{pc.drives};
        LogRow header = log.Header();
        header.Set(header_row::QtcPointer, " 17");
        log.Write(HeaderRowNumber, header);
        CallIndex index{pc.drives};
        index.Recreate();
        for (int row = FirstQsoRow; row < log.NextFreeRow(); ++row) index.AddToCallIndex(log.Row(row), row);
        // The checkpoint ties the index to the log as it now stands, so it has to follow the
        // header change and the last call added.
        index.SaveCheckpoint(log);
        pc.Enter("logi.asc");
    }

    // Moves the cursor with the arrow keys as a user would. It goes only upwards and presses Up at
    // least once, so the target must lie above the cursor, and the column must be one where the
    // cursor can stop.
    void Overtype(int row, int column, std::string_view text) {
        do pc.Press(Scan::Up);
        while (pc.Cursor().row > row);
        while (pc.Cursor().column != column) pc.Press(pc.Cursor().column > column ? Scan::Left : Scan::Right);
        pc.Type(text);
    }

    // Reads the number at the right end of the top list row. The log's header is listed as 0, so
    // on the first page QSO n stands on screen row n + 2.
    int FirstListedQso() const { return WholeVal(pc.TextAt(2, 75, 5)); }

    UtilityPc pc;
};

TEST_F(LogEditor, PagesJumpsAndSearches) {
    Open(Qsos(100));
    pc.Press(Scan::PgUp);
    EXPECT_EQ(FirstListedQso(), 0);
    pc.Press(Scan::PgDn);
    EXPECT_EQ(FirstListedQso(), 20);
    pc.Type("70\r");
    // A jump puts the wanted QSO on the second list row, with the one before it above: 70 gives 69
    // at the top. Pages are 20 apart, so PgUp then shows 49.
    EXPECT_EQ(FirstListedQso(), 69);
    pc.Press(Scan::PgUp);
    EXPECT_EQ(FirstListedQso(), 49);
    pc.Type("5000\rk\r");
    EXPECT_EQ(FirstListedQso(), 84);

    // K10AA begins with K10 too, but from this place in the log the search must come to K100AA.
    // That is QSO 100 and thus row 101 of the file.
    pc.Type("k10\r");
    EXPECT_EQ(pc.Row(3), "14112612001200K100AA        599599    34   001                           *  100");
    Overtype(3, 44, "777\r");
    EXPECT_EQ(Left(LogFile{pc.drives}.Row(101)[qso_row::Exchange], 3), "777");
    pc.Press(Scan::Home);
    EXPECT_TRUE(pc.HasEnded());
}

TEST_F(LogEditor, SavesWhatWasTypedAndNothingElse) {
    Open({Qso("EA8/OH2XYZ/QRP"), Qso("K1ABC")});
    std::string expected = pc.drives.Read(LogFileName);
    const std::string index = pc.drives.Read(CallIndexName);
    EXPECT_EQ(pc.TextAt(3, 15, 17), "EA8/OH2XYZ/QRP599");

    Overtype(3, 26, "MM 5\n79\r");
    // The screen shows a long call in one piece, but the file keeps its first ten characters, then
    // the report, then the rest. Typing from column 26 turns QRP into MM and a blank, then runs on
    // into the report, where the line feed adds nothing. In the file, the 7 bytes from offset 80 +
    // 24 therefore change from 599/QRP to 579/MM and a blank.
    expected.replace(80 + 24, 7, "579/MM ");
    EXPECT_TRUE(pc.drives.Read(LogFileName) == expected) << FirstRows(pc, 4);
    // The first ten characters of the call are the same as before, so the index must be too.
    EXPECT_TRUE(pc.drives.Read(CallIndexName) == index);

    // Escape without Enter drops what was typed into the row.
    Overtype(4, 15, "W9\x1b");
    EXPECT_TRUE(pc.drives.Read(LogFileName) == expected);
}

// Column 16 is the second character of the call, so K2AA becomes K5AA, and column 39 is the band
// digit. Either change must alter the index file and make its checkpoint fail for the log, or the
// index would go on answering for a QSO that is no longer there.
TEST_F(LogEditor, AChangedCallOrBandVoidsTheCallIndex) {
    for (const int column : {16, 39}) {
        Open(Qsos(3));
        const std::string index = pc.drives.Read(CallIndexName);
        Overtype(4, column, "5\r\x1b");
        EXPECT_FALSE(pc.drives.Read(CallIndexName) == index);
        EXPECT_FALSE(CallIndex{pc.drives}.TakeCheckpoint(LogFile{pc.drives}));
    }
}

// The steps share one session and build on each other. The QSOs fill screen rows 3 to 5, so row 2
// is the header and row 6 the first free row. Marking row 6 with * makes a fourth QSO, after which
// row 5 cannot be freed until row 6 has been.
TEST_F(LogEditor, OnlyTheLastQsoCanBeFreed) {
    Open(Qsos(3));
    const struct {
        int screen_row;
        char marker;
        int qsos;
    } steps[] = {{2, '/', 3}, {4, '/', 3}, {5, 'x', 3}, {6, 'x', 3},
                 {6, '*', 4}, {5, '/', 4}, {6, '/', 3}, {5, '/', 2}};
    for (const auto& [screen_row, marker, qsos] : steps) {
        Overtype(screen_row, 74, Concat(marker, "9\r"));
        EXPECT_EQ(OpenLog(pc.drives, LogFileName, LoggerDemands).QsoCount(), qsos) << screen_row << marker;
    }
}

TEST(NameProgram, SortsDropsRepeatedCallsAndCopiesOnlyAfterASort) {
    UtilityPc pc;
    WriteNameFile(pc.drives,
                  {{"W1AW", "HIRAM"}, {"OH2XYZ", "PEKKA"}, {"9A1A", "IVO"}, {"OH2XYZ", "KALLE"}, {"K1ABC", "BOB"}});
    // An output file from an earlier run must not pass for the result of a sort in this one, so c
    // only beeps.
    pc.drives.Write("NAME7OUT.HAM", "from an earlier run");
    pc.Enter("NAME", "c");
    EXPECT_EQ(pc.TakeBeeps(), 1);
    EXPECT_THAT(pc.Text(), HasSubstr(" File  NAME7.HAM   5 LINES,  FREE SPACE = 72"));

    pc.Type("s\rcq");
    // Digits sort before letters, and of the two rows for OH2XYZ the later one, KALLE, is kept.
    // The 4 names are followed by 200 free records, 204 in all.
    Lines expected = {"9A1A      IVO            *", "K1ABC     BOB            *", "OH2XYZ    KALLE          *",
                      "W1AW      HIRAM          *"};
    expected.resize(204, std::string{FreeNameRecord});
    EXPECT_EQ(pc.LinesOf(NameFileName), expected);
    EXPECT_THAT(pc.drives.List("NAME7*"), ElementsAre("NAME7.HAM", "NAME7OUT.HAM"));

    // The name is added between the sort and the c, so copying the sorted file at that point would
    // wipe it out.
    pc.Enter("NAME", "s\reg3abc\r1JOHN\rg3abc\rqcq");
    EXPECT_EQ(pc.LineOf(NameFileName, 5), "G3ABC     JOHN           *") << "a name filed after the sort was lost";
}

TEST(NameProgram, AFailedSortOrCopyNeverReplacesTheNameFile) {
    UtilityPc pc;
    WriteNameFile(pc.drives, {{"W1AW", "HIRAM"}, {"K1ABC", "BOB"}, {"9A1A", "IVO"}});
    const std::string before = pc.drives.Read(NameFileName);
    pc.Enter("NAME", "s\r");
    pc.drives.Remove("NAME7OUT.HAM");
    pc.Type("c");
    EXPECT_THAT(pc.Text(), HasSubstr("COPY failed"));

    pc.Type(" s\r");
    // A folder in the place of a work file makes the next sort fail, while the output of the good
    // sort before it is still on the drive. The c after that must not bring in this older output.
    pc.drives.MakeFolder("NAME7IN3.SEQ");
    pc.Type("s");
    EXPECT_THAT(pc.Text(), HasSubstr("ERROR Number =  3"));
    pc.Type(" c");
    EXPECT_TRUE(pc.drives.Read(NameFileName) == before);

    // The first case changes byte 54 alone and keeps the length; the second is an empty file.
    for (const auto& [bytes, number] : {std::pair{Left(before, 53) + '?' + Mid(before, 55), "11"}, {"", "12"}}) {
        pc.drives.Write(NameFileName, bytes);
        pc.Type("s");
        EXPECT_THAT(pc.Text(), HasSubstr(Concat("ERROR Number =  ", number)));
        pc.Type(" ");
    }
}

TEST(NameProgram, EditsNamesWhileThereIsRoomAndMakesMore) {
    UtilityPc pc;
    WriteNameFile(pc.drives, {{"K1ABC", "BOB"}}, 12);
    pc.drives.Append(NameFileName, Chr(ascii::CtrlZ));
    // The call is looked up without its prefix, so DL/K1ABC finds the record of K1ABC.
    pc.Enter("NAME", "edl/k1abc\r");
    EXPECT_THAT(pc.Text(), HasSubstr("K1ABC        BOB"));
    pc.Type("1ROBERT\rea8/oh2xyz/p\r1w1aw\r1HIRAM\roh2xyz\r1");
    EXPECT_THAT(pc.Text(), HasSubstr("NO ROOM FOR UPDATE"));
    pc.Type(" aq");

    Lines expected = {"K1ABC     ROBERT         *", "W1AW      HIRAM          *"};
    // The added records bring the file to 112, with free ones behind the two names. The refused
    // OH2XYZ must not appear, and the Ctrl-Z from the old end must not remain as a line among
    // them.
    expected.resize(112, std::string{FreeNameRecord});
    EXPECT_EQ(pc.LinesOf(NameFileName), expected);
}

}  // namespace
}  // namespace vesk::test

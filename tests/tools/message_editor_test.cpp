/*
 * Drives the BUFFER and CONFIG editors by scripted keys, then checks CW.0 as it stands on the
 * drive and what the views showed. The fixture writes a sample CW.0 for each test; a test may
 * change rows in it, starts an editor through Vesksub and feeds it further keys while it runs. In
 * BUFFER the first Enter takes the default file, a digit opens a view, Enter leaves it, and two
 * more Enters save, with the warning of moved pages shown between those two. Expected files are
 * lists of rows, so row n of the file is index n - 1.
 */
#include "tests/tools/tools_pc.h"
#include "tools/message_work_file.h"

namespace vesk::test {
namespace {

/// A page row with text behind the columns that the logger shows the call and the name in.
std::string PageRowWithTail(int page, int row) {
    // The number is 100 * page + row, so page 2, row 6 carries TAIL206 and a row that lands in the
    // wrong place shows by its text.
    return Concat(LeftJustified(Concat("PAGE", NumText(page), " ROW", NumText(row)), tools::ReservedColumn), "TAIL",
                  ZeroPadded(100 * page + row, 3), Repeat('-', 16), "END");
}

class MessageEditor : public testing::Test {
protected:
    MessageEditor() { pc.drives.WriteLines("CW.0", SampleMessageRows(SampleFlagLine("20", "D"))); }

    std::string Saved(int row) { return pc.Line("CW.0", row); }
    ContestRules Rules() { return LoadMessageLines(pc.drives, "CW.0", LoggerBuild::Vesko).rules; }

    ToolsPc pc;
};

TEST_F(MessageEditor, EveryInstalledFileIsReadAlikeAfterBothEditors) {
    pc.InstallData("*CW.*");
    Lines names = pc.drives.List("TESTCW.*");
    for (const char* const name : {"CW.AMT", "CW.CW", "CW.PAC", "CW.PSK", "CW.RTT"}) names.emplace_back(name);
    // Five names are added by hand, so at least 36 must come from the listing; a pattern that
    // matched nothing would otherwise go unnoticed.
    ASSERT_GT(names.size(), 40);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Lines rows = pc.drives.ReadLines(name);
        std::erase_if(rows, IsCommentRow);
        pc.drives.WriteLines("CW.0", rows);
        const MessageFile before = LoadMessageLines(pc.drives, "CW.0", LoggerBuild::Vesko);
        pc.Vesksub("BUFFER", "\r1\r2\r3\r4\r5\r\r\r");
        pc.Vesksub("CONFIG", "\rE\r");

        const MessageFile after = LoadMessageLines(pc.drives, "CW.0", LoggerBuild::Vesko);
        // The flag line is left out, since CONFIG writes it back in its own form, as "dwz" becomes
        // "Z,W,,D,"; its meaning is compared through the multipliers below.
        for (int item = 1; item < RowOf(Item::Flags); ++item) EXPECT_EQ(after[Item{item}], before[Item{item}]);
        EXPECT_EQ(after.pages, before.pages);
        EXPECT_EQ(after.rules.multipliers, before.rules.multipliers);
        EXPECT_EQ(ErrorOf([&] { LoadMessageLines(pc.drives, "CW.0", LoggerBuild::Veskodsp); }), std::nullopt);
    }
}

TEST_F(MessageEditor, EachViewWritesBackTheRowsThatItShows) {
    // Each list is the order in which the cursor walks down the view, not the order in the file:
    // view 2 goes from row 34 to row 22. Rows 2, 35 to 37 and those behind 65 are in no list and
    // must come through the save unchanged.
    const struct {
        std::string_view view;
        std::vector<int> rows_from_the_top;
    } cases[] = {
        {"1", {3, 4, 5, 6, 7, 8, 15, 16, 17, 25, 26}},
        {"2", {32, 33, 34, 22, 23, 24, 12, 13, 14, 18}},
        {"3", {19, 20, 21, 9, 10, 11, 27, 28, 29, 30, 31}},
        {"4", {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 1}},
        {"5", {52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65}},
    };
    Lines expected = pc.drives.ReadLines("CW.0");
    expected.resize(75, "/* --EOF--");
    pc.Vesksub("BUFFER", "\r");
    for (const auto& c : cases) {
        pc.Type(c.view);
        // More steps than view 1 needs: it opens on row 7, column 10, where four up and nine left
        // reach row 3, column 1. The cursor stops at the edges, so the surplus does no harm.
        pc.Press(Scan::Up, 9);
        pc.Press(Scan::Left, 12);
        for (const int row : c.rows_from_the_top) {
            pc.Type(c.view);
            pc.Press(Scan::Left);
            pc.Press(Scan::Down);
            expected.at(static_cast<std::size_t>(row - 1)).front() = c.view.front();
        }
        pc.Press(Scan::AltF8);
    }
    pc.Type("\r\r");
    for (std::string& row : expected) row = TrimRight(row);
    EXPECT_EQ(pc.drives.ReadLines("CW.0"), expected);
}

TEST_F(MessageEditor, InsertsDeletesAndTakesMacroKeys) {
    pc.Vesksub("BUFFER", "\r1");
    // View 1 opens on row 7, column 10, so four steps reach column 6, right behind "ITEM ". The
    // line feed typed below leaves no trace in the saved row, and the five macro keys leave three
    // glyphs.
    pc.Press(Scan::Left, 4);
    pc.Press(Scan::Del);
    pc.Press(Scan::Ins);
    pc.Type("de\n");
    for (const Scan key : {Scan::F2, Scan::F9, Scan::AltF2, Scan::F10, Scan::AltF7}) pc.Press(key);
    pc.Press(Scan::Ins);
    pc.Type("K\r\r\r");
    EXPECT_EQ(Saved(7), "ITEM de┐┴╩K▀   comment");
}

TEST_F(MessageEditor, WarnsOfAMissingMarkerAndSavesOnlyOnEnter) {
    pc.ReplaceLine("CW.0", 36, "   ");
    pc.ReplaceLine("CW.0", 38, Repeat('x', 70));
    const std::string before = pc.drives.Read("CW.0");
    // The x is typed, the view left and the save asked for, but Escape in place of the last Enter
    // drops the change.
    pc.Vesksub("BUFFER", "\r1x\r\r\x1B");
    EXPECT_EQ(pc.drives.Read("CW.0"), before);

    pc.Vesksub("BUFFER", "\r\r\r");
    EXPECT_EQ(Saved(38), Repeat('x', 54));
    EXPECT_EQ(ErrorOf([&] { Rules(); }), std::nullopt);

    pc.ReplaceLine("CW.0", 9, "TU");
    pc.Vesksub("BUFFER", "\r\r\r");
    EXPECT_THAT(pc.Text(), HasSubstr("Error in row  9  MISSING END-CHARACTER"));
}

TEST_F(MessageEditor, WarnsOfNoCommentRowButOfTheMessageThatItPushesDown) {
    Lines rows = SampleMessageRows(SampleFlagLine("20", "D"));
    rows.insert(rows.begin() + 1, "* a comment");
    // AnswerLong is row 34 of a file without comments, so index 33. The comment row put in above
    // moves it to index 34, and the warning has to say 35, the row in the file and not the number
    // of the item.
    rows.at(RowOf(Item::AnswerLong)) = "TU";
    pc.drives.WriteLines("CW.0", rows);
    pc.Vesksub("BUFFER", "\r\r\r");
    EXPECT_THAT(pc.Text(), HasSubstr("Error in row  35  MISSING END-CHARACTER"));
}

TEST_F(MessageEditor, AFailedWriteKeepsTheOldFile) {
    const std::string before = pc.drives.Read("CW.0");
    pc.Vesksub("BUFFER", "\r1x\r\r");
    // This Enter is the one that saves, so the disk is full just when the new text is written.
    pc.TypeWithFullDisk("\r");
    EXPECT_THAT(pc.Text(), HasSubstr("ERROR 61"));
    EXPECT_EQ(pc.drives.Read("CW.0"), before);
}

TEST_F(MessageEditor, RefusesOtherFilesAndShortOnes) {
    pc.KeepLines("CW.0", 65);
    const auto before = pc.Files();
    // A refused name costs one beep and the prompt stays, so another name can follow at once. CW.0
    // is then taken in lower case, but 65 rows are too few for it to load.
    pc.Vesksub("BUFFER", "logi.asc\r");
    EXPECT_EQ(pc.TakeBeeps(), 1);
    pc.Type("cw.0\r");
    EXPECT_THAT(pc.Row(13), EndsWith("==> 1014"));
    EXPECT_EQ(pc.Files(), before);
}

// Each kind has its own place in the seven columns, in the order Z, S, W, O, M, D, C, with a comma
// where it is off. M leans on the others: pressing m with Z on gives S and M in place of Z, and
// pressing s with S and M on clears both.
TEST_F(MessageEditor, MultiplierKindsDependOnEachOther) {
    const struct {
        std::string_view before, keys, after;
    } cases[] = {
        {"dwz", "", "Z,W,,D,"}, {"ZM", "o", "Z,,OM,,"}, {"Z", "m", ",S,,M,,"},
        {"SM", "s", ",,,,,,,"}, {"SM", "z", "ZS,,,,,"}, {"SMD", "mdcw", ",SW,,,C"},
    };
    for (const auto& c : cases) {
        pc.ReplaceLine("CW.0", 35, SampleFlagLine("20", c.before));
        pc.Vesksub("CONFIG", Concat('\r', c.keys, "e\r"));
        EXPECT_EQ(flag_line::Kinds.In(Saved(35)), c.after) << c.before << ' ' << c.keys;
    }
}

TEST_F(MessageEditor, PointsAndCountriesReachTheScorer) {
    // A value is kept as one character whose code is 48 plus the value: 12 becomes '<' (60), 99
    // becomes 'ô' (147) and 50 becomes 'b' (98). The 100 typed before the 99 does not reach the
    // file.
    pc.Vesksub("CONFIG", "\r35Po12\rd100\r99\r350\rqX0837");
    EXPECT_EQ(pc.TakeBeeps(), 2);
    // Forty steps overrun the line, and the cursor stops on its last digit; two steps back is the
    // first digit of the last number. Of the keys 2091 the 9 is not taken, which leaves 201.
    pc.Press(Scan::Right, 40);
    pc.Press(Scan::Left, 2);
    pc.Type("2091\rE\r");
    EXPECT_EQ(Saved(35), "203/<2ô/111b111111/,,,,,D,/083,198,000,000/000,000,000,201▀");
    EXPECT_EQ(Rules().Value(flag_line::BandMultiplier(Band::Mhz14)), 50);
}

TEST_F(MessageEditor, CommentRowsCostNoRulesAndNoPages) {
    for (const int comments : {3, 12}) {
        Lines rows = SampleMessageRows(SampleFlagLine("20", "D"));
        rows.insert(rows.begin(), static_cast<std::size_t>(comments), FromUtf8("* a comment▀"));
        pc.drives.WriteLines("CW.0", rows);
        const MessageFile before = LoadMessageLines(pc.drives, "CW.0", LoggerBuild::Vesko);
        pc.Vesksub("BUFFER", "\r4");
        EXPECT_THAT(pc.Row(18), StartsWith("ITEM 1 "));
        pc.Type("\r\r\r");
        pc.Vesksub("CONFIG", "\rWE\r");

        MessageFile after = LoadMessageLines(pc.drives, "CW.0", LoggerBuild::Vesko);
        EXPECT_EQ(after[Item::Flags], FromUtf8(SampleFlagLine("20", ",,W,,D,")));
        // CONFIG was told to add W, so the flag line has to differ; with the old one put back, all
        // items can be compared in one go. Items count from 1, the vector from 0.
        after.items.at(RowOf(Item::Flags) - 1) = before[Item::Flags];
        EXPECT_EQ(after.items, before.items);
        EXPECT_EQ(after.pages, before.pages);
    }
}

TEST_F(MessageEditor, BothEditorsCutTheRowsThatTheLoggerShowsTheCallOverAndTheViewsMarkThem) {
    for (const int comments : {0, 1, 13, 14, 25}) {
        SCOPED_TRACE(comments);
        Lines rows = SampleMessageRows(SampleFlagLine("20", ",,,,,D,"));
        rows.insert(rows.begin() + 1, static_cast<std::size_t>(comments), "*");
        const int first = FirstRowOfPage1 + comments;
        for (int row = 0; row < 2 * PageRows; ++row) {
            rows.at(first + row - 1) = PageRowWithTail(row / PageRows + 1, row % PageRows + 1);
        }
        pc.drives.WriteLines("CW.0", rows);
        const MessageFile before = LoadMessageLines(pc.drives, "CW.0", LoggerBuild::Vesko);

        Lines expected = rows;
        // A file that has 75 rows or more already gets no end rows, and resize must not shorten
        // it.
        expected.resize(std::max<std::size_t>(expected.size(), 75), "/* --EOF--");
        for (int page = 0; page < 2; ++page) {
            // This is the first row of the page, as the index is one less than the row. The next
            // line marks row 7, column 10 of the page, where the cursor stands when the view
            // opens.
            expected.at(first + page * PageRows - 1).resize(tools::ReservedColumn);
            expected.at(first + page * PageRows + 5).at(9) = 'x';
        }
        for (std::string& row : expected) row = TrimRight(row);

        pc.Vesksub("BUFFER", "\r");
        for (int page = 0; page < 2; ++page) {
            const std::string view = std::to_string(4 + page);
            pc.Type(view);
            const int first_of_page = first + page * PageRows;
            EXPECT_THAT(pc.Row(1), EndsWith(Concat("(ROWs ", std::to_string(first_of_page), '-',
                                                   std::to_string(first_of_page + PageRows - 1), ')')));
            std::vector<int> marked;
            for (int row = 2; row <= 18; ++row) {
                if (Contains(pc.Row(row), "Reserved for Call/Name")) marked.push_back(row);
            }
            // Screen row 1 is the heading, so row 2 is the first row of the page, the one that the
            // save cuts.
            EXPECT_THAT(marked, ElementsAre(2)) << view;
            const std::string& shown = before.pages.at(static_cast<std::size_t>(page));
            EXPECT_EQ(pc.TextAt(2, 1, tools::ReservedColumn - 1), Left(shown, tools::ReservedColumn - 1)) << view;
            EXPECT_EQ(pc.TextAt(2, tools::ReservedColumn, MessageColumns - tools::ReservedColumn + 1),
                      LeftJustified("  Reserved for Call/Name", MessageColumns - tools::ReservedColumn + 1))
                << view;  // nothing of what the save cuts shows behind the mark
            for (int row = 3; row <= 1 + PageRows; ++row) {
                // The loaded page is one string without line breaks, so screen row 3, the second
                // row of the page, starts at MessageColumns + 1.
                EXPECT_EQ(pc.TextAt(row, 1, MessageColumns), Mid(shown, MessageColumns * (row - 2) + 1, MessageColumns))
                    << view << ' ' << row;
            }
            pc.Type("x");
            pc.Press(Scan::AltF8);
        }
        pc.Type("\r\r");
        EXPECT_EQ(pc.drives.ReadLines("CW.0"), expected);

        pc.drives.WriteLines("CW.0", rows);
        pc.Vesksub("CONFIG", "\rE\r");
        for (int page = 0; page < 2; ++page) {
            const auto edited = static_cast<std::size_t>(first + page * PageRows + 5);
            expected.at(edited) = TrimRight(rows.at(edited));
        }
        EXPECT_EQ(pc.drives.ReadLines("CW.0"), expected);
    }
}

// Turning view 1's first row into a comment, or a comment there into a message, moves the pages by a row, and the
// rows that the save cuts with them.
TEST_F(MessageEditor, SavesThePagesOnlyAsTheViewsShowedThem) {
    // Eighty columns long, so a cut at column 54 takes its end away. It goes into the last row of
    // page 1, which becomes the first row of page 2 when the pages move up by one.
    const std::string typed = LeftJustified("TNX FOR THE QSO", 66) + "73 AND GOOD DX";
    const auto named = [](int first, int second) { return Concat(std::to_string(first), ' ', std::to_string(second)); };
    for (const int comments : {0, 1, 13, 14, 25}) {
        SCOPED_TRACE(comments);
        Lines rows = SampleMessageRows(SampleFlagLine("20", ",,,,,D,"),
                                       {{Item::LogTitle, Concat("Nr..----▀", Blanks(30), "Heading of the exchange")}});
        rows.insert(rows.begin() + 1, static_cast<std::size_t>(comments), "*");
        const int first = FirstRowOfPage1 + comments;
        for (int row = 0; row < 2 * PageRows; ++row) {
            rows.at(first + row - 1) = PageRowWithTail(row / PageRows + 1, row % PageRows + 1);
        }
        // Below two comment rows or more, row 3 is one of them.
        const bool makes_a_message = comments >= 2;
        const auto type_a_page_row_and_turn_row_3 = [&] {
            pc.drives.WriteLines("CW.0", rows);
            pc.Vesksub("BUFFER", "\r4");
            // View 4 opens on row 7 of the page, column 10; seven down and nine left is column 1
            // of row 14, the last one.
            pc.Press(Scan::Down, 7);
            pc.Press(Scan::Left, 9);
            pc.Type(typed + "\r1");
            pc.Press(Scan::Up, 4);
            pc.Press(Scan::Left, 9);
            if (makes_a_message) {
                pc.Type("CQ TEST DE ");
                for (const Scan key : {Scan::F2, Scan::F2, Scan::F8}) pc.Press(key);
            } else {
                pc.Type("*");
            }
            pc.Type("\r");
        };
        Lines expected = rows;
        expected.resize(std::max<std::size_t>(expected.size(), 75), "/* --EOF--");
        expected.at(first + PageRows - 2) = typed;
        expected.at(2) = makes_a_message ? FromUtf8("CQ TEST DE ┐┐▀") : "*" + Mid(expected.at(2), 2);
        const auto as_saved = [&](Lines saved, int moved) {
            for (const int first_of_page : {first + moved, first + PageRows + moved}) {
                saved.at(first_of_page - 1).resize(tools::ReservedColumn);
            }
            for (std::string& row : saved) row = TrimRight(row);
            return saved;
        };

        // Made and unmade: the pages stand where views 4 and 5 showed them.
        type_a_page_row_and_turn_row_3();
        pc.Type("1");
        pc.Press(Scan::Up, 4);
        pc.Press(Scan::Left, 9);
        // Typing over column 1 is enough: "*" makes the row a comment again, and "I" restores the
        // "ITEM" that the star had replaced.
        pc.Type(makes_a_message ? "*\r\r\r" : "I\r\r\r");
        Lines unmade = expected;
        unmade.at(2) = makes_a_message ? "*" + Mid(expected.at(2), 2) : rows.at(2);
        EXPECT_EQ(pc.drives.ReadLines("CW.0"), as_saved(unmade, 0));

        // Moved: nothing is saved before the operator is told, and the pages are shown as the logger reads them.
        type_a_page_row_and_turn_row_3();
        const std::string before = pc.drives.Read("CW.0");
        pc.Type("\r");
        // One comment row less moves the pages up, one more moves them down. With no comment rows
        // page 1 starts at row 38, so the star gives "cuts rows 39 53" and "keeps rows 38 52
        // whole".
        const int moved = makes_a_message ? -1 : +1;
        EXPECT_THAT(pc.Text(), HasSubstr(Concat("saving cuts rows ", named(first + moved, first + PageRows + moved),
                                                " at column 54")));
        EXPECT_THAT(pc.Text(), HasSubstr(Concat("saving keeps rows ", named(first, first + PageRows), " whole")));
        EXPECT_EQ(pc.drives.Read("CW.0"), before);
        pc.Type("4");
        EXPECT_THAT(pc.Row(1), EndsWith(Concat("(ROWs ", std::to_string(first + moved), '-',
                                               std::to_string(first + moved + PageRows - 1), ')')));
        EXPECT_THAT(pc.Row(2), HasSubstr("Reserved for Call/Name"));
        pc.Type("\r5\r\r\r");
        EXPECT_EQ(pc.drives.ReadLines("CW.0"), as_saved(expected, moved));
    }
}

// Told that the pages have moved, the operator may go back to view 1 and put the comment row back as it was.
TEST_F(MessageEditor, AfterTheWarningOfMovedPagesAViewTakesTheChangeBack) {
    Lines rows = SampleMessageRows(SampleFlagLine("20", ",,,,,D,"));
    for (int row = 0; row < 2 * PageRows; ++row) {
        rows.at(FirstRowOfPage1 + row - 1) = PageRowWithTail(row / PageRows + 1, row % PageRows + 1);
    }
    pc.drives.WriteLines("CW.0", rows);
    const auto at_the_first_row_of_view_1 = [&] {
        pc.Press(Scan::Up, 4);
        pc.Press(Scan::Left, 9);
    };
    pc.Vesksub("BUFFER", "\r1");
    at_the_first_row_of_view_1();
    pc.Type("*\r\r");
    ASSERT_THAT(pc.Text(), HasSubstr("saving cuts rows 39 53 at column 54"));

    pc.Type("1");
    EXPECT_THAT(pc.Row(1), HasSubstr("(ROWs 3-5)"));
    at_the_first_row_of_view_1();
    pc.Type("I\r\r");
    EXPECT_THAT(pc.Text(), Not(HasSubstr("The pages have moved")));
    pc.Type("\r");
    Lines expected = rows;
    expected.resize(75, "/* --EOF--");
    for (const int first : {FirstRowOfPage1, FirstRowOfPage2}) expected.at(first - 1).resize(tools::ReservedColumn);
    for (std::string& row : expected) row = TrimRight(row);
    EXPECT_EQ(pc.drives.ReadLines("CW.0"), expected);
}

TEST_F(MessageEditor, AFlagLineThatIsCutKeepsAMarker) {
    // The marker stands in column 66, where the cut takes it off; the rules can be read afterwards
    // because the save sets a marker again.
    pc.ReplaceLine("CW.0", 35, LeftJustified("20-/123/1111111111/D", 65) + "▀");
    pc.Vesksub("CONFIG", "\rE\r");
    EXPECT_EQ(Rules().multipliers, CountriesOnly);
}

}  // namespace
}  // namespace vesk::test

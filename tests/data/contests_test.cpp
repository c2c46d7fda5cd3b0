/*
 * Checks the installed data files against the code that reads them: message templates, the zone
 * table and the demo log. The fixture installs the data for each test anew; Load turns a template
 * into messages and contest rules, and NewScorer builds a scorer from such rules, the prefix files
 * and a fresh call index. The scoring tests then run rows through that scorer and compare points,
 * marks or the whole row, so an error in a data file shows up just as one in the scoring does.
 */
#include <gmock/gmock.h>

#include "logger/records/message_file.h"
#include "logger/scoring/scorer.h"
#include "tests/support/station.h"

namespace vesk {
namespace {

using ::testing::HasSubstr;

class Contests : public ::testing::Test {
protected:
    Contests() { station_.InstallData(); }

    MessageFile Load(std::string_view name, LoggerBuild build = LoggerBuild::Vesko) const {
        return LoadMessageLines(drives_, name, build);
    }

    // The index is recreated for each scorer, so QSOs counted by an earlier one are forgotten and
    // the first QSO is new again. The code is the extension of the template that supplies the
    // rules: WAE stands for TESTCW.WAE.
    Scorer NewScorer(ScoringPass pass, std::string_view code, std::string_view own_call) const {
        CallIndex index{drives_};
        index.Recreate();
        return {pass,
                Load(Concat("TESTCW.", code)).rules,
                own_call,
                PrefixFile{drives_, "PREFIX.WAE"},
                std::move(index),
                WpxFile{drives_, ShortestWpxFileForTools}};
    }

    // Everyday templates are named CW. and the code, contest ones TESTCW. and the code; blanks
    // around the code are trimmed. The file must load and its rules must name the expected
    // contest, so a template filed under the wrong code fails too.
    void ExpectTemplate(std::string_view code, Contest contest) const {
        if (code == NoTemplateCode) return;
        const std::string name = Concat(contest == Contest::Everyday ? "CW." : "TESTCW.", Trim(code));
        EXPECT_EQ(Load(name).rules.contest, contest) << name;
    }

    test::Station station_;
    // Refers into station_, which has to be declared first so that it exists when this is bound.
    const Drives& drives_ = station_.drives;
};

TEST_F(Contests, EveryMenuEntryHasItsTemplate) {
    for (const ContestMode mode : {ContestMode::Digital, ContestMode::Cw}) {
        for (const ContestChoice& choice : ContestTable(mode)) {
            // A key without a contest makes value() throw, which fails the test. An entry without
            // menu text is not checked itself, but its variants are, and they must belong to the
            // same contest as the entry.
            const Contest contest = ContestOf(choice.key, mode).value();
            if (!choice.menu_text.empty()) ExpectTemplate(choice.code, contest);
            for (const ContestChoice& variant : choice.sub_menu) ExpectTemplate(variant.code, contest);
        }
    }
    for (const auto* code : {"CW", "AMT", "PAC", "PSK"}) ExpectTemplate(code, Contest::Everyday);
    ExpectTemplate("BAA", Contest::BartgSpring);
}

TEST_F(Contests, EveryMessageFileLoadsInBothLoggersAndLosesNothingInTheEditors) {
    constexpr int RoomBesideTheCall = 53;
    for (const std::string& name : drives_.List("*CW.*")) {
        SCOPED_TRACE(name);
        Lines rows = drives_.ReadLines(name);
        // The row look-ups below need this many rows, so a shorter file ends the test here. Row
        // numbers count from 1 and the vector from 0, hence the - 1 in each of them.
        ASSERT_GT(Length(rows), LastPageRow);
        for (const std::string& row : rows) {
            EXPECT_LE(Length(row), MessageColumns) << row;
            EXPECT_FALSE(IsCommentRow(row));
        }
        EXPECT_LE(Length(rows[FirstRowOfPage1 - 1]), RoomBesideTheCall);
        EXPECT_LE(Length(rows[FirstRowOfPage2 - 1]), RoomBesideTheCall);
        EXPECT_LE(Length(rows[RowOf(Item::Flags) - 1]), FlagLine::Width);

        // The editors save the rows without trailing blanks, which must leave the file long enough.
        for (std::string& row : rows) row = TrimRight(row);
        // The trimmed rows are saved under the name of the current message file and loaded from
        // there once per build, so the installed template itself is not rewritten by this step.
        drives_.WriteLines(CurrentMessageFileName, rows);
        for (const LoggerBuild build : {LoggerBuild::Vesko, LoggerBuild::Veskodsp}) {
            const MessageFile file = Load(CurrentMessageFileName, build);
            for (const Item cq : {Item::CqShort, Item::CqMedium, Item::CqLong}) {
                EXPECT_TRUE(Contains(file[cq], macro::OwnCall));
            }
        }
    }
    // With no file matching the pattern, the loop would check nothing and the test would still
    // pass.
    EXPECT_GT(Length(drives_.List("*CW.*")), 0);
}

TEST_F(Contests, WaedcSendsItsQtcsFromRow2OfPage1) {
    // A page is one string of rows, each MessageColumns wide, so row 2 starts at MessageColumns +
    // 1.
    EXPECT_THAT(Mid(Load("TESTCW.WAE").pages[0], MessageColumns + 1, MessageColumns), HasSubstr(Chr(macro::QtcGroup)));
}

// Each case gets its own scorer, so the QSO is the first in its log. The marks are nine
// characters: zone in 1 to 3, multiplier code from 5, C in 9. Blanks are compared as well, so
// VE2ABC in ARR must bring QC but no new country. The code can differ from the prefix in the call:
// SK3ABC counts as SM3 and OG2A as OH2. DK5ABC in CCW shows that a QSO worth 0 points still brings
// its zone and country.
TEST_F(Contests, AFirstQsoScoresAsTheSponsorsRulesSay) {
    using enum Band;
    // The station is DL1ABC. The marks are zone, multiplier code and, as "C", a new country.
    const struct {
        std::string_view code, call, exchange;
        Band band;
        int points;
        std::string_view marks;
    } cases[] = {
        {"CQW", "W6ABC", "03 CALIF", Mhz14, 3, "Z03 CA  C"}, {"CQW", "F5ABC", "14 DX", Mhz14, 2, "Z14     C"},
        {"ARR", "VE2ABC", "PQ", Mhz14, 1, "    QC   "},      {"TRA", "K1ABC", "MASS", Mhz14, 1, "    MA   "},
        {"OKR", "OK1ABC", "15", Mhz7, 3, "    OK  C"},       {"SCC", "JA1ABC", "1987", Mhz21, 3, "    1987 "},
        {"BAR", "K5ABC", "001 1200", Mhz14, 1, "    W/5 C"}, {"XER", "XE1ABC", "COL", Mhz14, 3, "    COL  "},
        {"VOL", "VK2ABC", "30 001", Mhz28, 94, "    VK2  "}, {"SAR", "VE3ABC", "001", Mhz14, 15, "    VE3 C"},
        {"JAR", "7K1ABC", "55", Mhz14, 3, "    JA1  "},      {"EA", "EA7ABC", "SE", Mhz14, 1, "    SE  C"},
        {"SP", "K1ABC", "001", Mhz14, 10, "        C"},      {"WPX", "K1ABC", "001", Mhz3_5, 6, "    K1   "},
        {"NY", "SK3ABC", "001 OLA", Mhz7, 1, "    SM3  "},   {"NAR", "KH6ABC", "HI BOB", Mhz14, 1, "    HI   "},
        {"NAR", "KL7ABC", "AK ANN", Mhz14, 1, "    AK   "},  {"ARI", "I6ABC", "PE", Mhz14, 10, "    PE   "},
        {"RUS", "UA9AAA", "CB", Mhz14, 10, "    CB  C"},     {"SAC", "LA9ABC", "001", Mhz14, 1, "    LA9  "},
        {"SAC", "OG2A", "001", Mhz14, 1, "    OH2  "},       {"SAC", "OZ1ABC", "001", Mhz14, 1, "    OZ1  "},
        {"CCW", "DK5ABC", "14", Mhz1_8, 0, "Z14     C"},     {"VK", "ZL2ABC", "001", Mhz1_8, 20, "    ZL2  "},
        {"ASI", "JA1ABC", "55", Mhz28, 2, "    JA1  "},      {"REF", "F5ABC", "75", Mhz14, 1, "    75   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Concat(c.code, ' ', c.call));
        LogRow qso;
        qso.Set(qso_row::Call, c.call);
        qso.Set(qso_row::Exchange, c.exchange);
        qso.Set(qso_row::BandDigit, Digit(c.band));
        const LogRow row = NewScorer(ScoringPass::Live, c.code, "DL1ABC").ScoreExchange(qso).row;
        EXPECT_EQ(WholeVal(row[qso_row::Points]), c.points);
        EXPECT_EQ(Left(row[qso_row::Marks], Length(c.marks)), c.marks);
    }
}

TEST_F(Contests, TheDemoLogIsWhatTheScorerMakesOfItWhateverTheOwnCall) {
    const LogFile log = OpenLog(drives_, "LOGIDEMO.ASC", LoggerDemands);
    EXPECT_EQ(log.HeaderContest(), Contest::Waedc);
    EXPECT_EQ(WholeVal(log.Header()[header_row::NextFreeRow]), log.NextFreeRow());
    EXPECT_GT(log.QsoCount(), 20) << "two groups of QTCs";

    // The stored rows must come out the same for each of these own calls, so the marks and points
    // in the demo log may not depend on who runs it.
    for (const auto* own_call : {"QZ7RX", "DL1ABC", "K1ABC"}) {
        Scorer scorer = NewScorer(ScoringPass::Rescore, "WAE", own_call);
        for (int number = FirstQsoRow; number < log.NextFreeRow(); ++number) {
            const Score score = scorer.ScoreExchange(log.Row(number));
            EXPECT_EQ(score.row.Text(), log.Row(number).Text());
            // A row is counted only after it has been scored, and in log order, so that it is
            // judged against the QSOs before it and not against itself.
            scorer.Count(score, number);
        }
    }
}

TEST_F(Contests, TheZoneTableIsSymmetricAndHasALineBehindZone40) {
    const Lines lines = drives_.ReadLines("VESKZONE.TAB");
    ASSERT_GT(Length(lines), ZoneCount);
    const auto points = [&](int own, int worked) {
        ContestRules rules;
        rules.zone_line = lines.at(own - 1);
        return rules.ZonePoints(worked);
    };
    for (int own = 1; own <= ZoneCount; ++own) {
        EXPECT_EQ(points(own, own), 2);
        // It is enough to compare pairs with worked below own, as the other half of the table is
        // the second side of each comparison. The diagonal, a station's own zone, is checked above
        // to give 2 points.
        for (int worked = 1; worked < own; ++worked) EXPECT_EQ(points(own, worked), points(worked, own));
    }
}

}  // namespace
}  // namespace vesk

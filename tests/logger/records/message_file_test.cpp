/*
 * Checks how the message file CW.0 is read into items, pages and contest rules. The tests build
 * sample rows, alter some, write them and load them again through LoadMessageLines, LoadCw0 or
 * ReadContestFlags, since these readers do not agree on what is acceptable. Items are numbered
 * from 1, and an error carries the number of the item at fault, or 0 when it is not tied to one.
 */
#include "logger/records/message_file.h"

#include <gmock/gmock.h>

#include "tests/support/samples.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

class Messages : public testing::Test {
protected:
    void Write(const Lines& rows) const { drives.WriteLines("CW.0", rows); }
    MessageFile Load(LoggerBuild build = LoggerBuild::Vesko) const { return LoadMessageLines(drives, "CW.0", build); }
    // LoadCw0 compares the rules with the contest in the log, so a log for logs_contest has to be
    // written first.
    ContestRules LoadForRescore(std::string_view logs_contest) const {
        WriteLog(drives, logs_contest);
        return LoadCw0(drives, LogFile{drives});
    }

    Station station;
    const Drives& drives = station.drives;
};

TEST_F(Messages, CommentRowsCountOnlyAmongThePages) {
    Lines rows = SampleMessageRows(SampleFlagLine("21", "d,z"), {{Item::LogTitle, "short▀"}});
    // This row goes in first: after the insertion at 5, index ItemCount would fall before the last
    // item.
    rows.insert(rows.begin() + ItemCount, "* on the page" + Repeat('x', 100));
    rows.insert(rows.begin() + 5, "* among the items");
    Write(rows);

    const MessageFile file = Load();
    // The comment at index 5 is skipped, or it would have become item 6.
    EXPECT_EQ(file[Item::QrzShort], "ITEM 6 ▀"_cp);
    EXPECT_EQ(file.LogTitle(), "Nr..----");
    // On a page a comment is ordinary text, cut to 80 columns: two x fill columns 79 and 80, and
    // the next row starts at 81.
    EXPECT_EQ(Mid(file.pages[0], 79, 8), "xxPAGE 1");
    EXPECT_EQ(file.rules.contest, Contest::CqWw);
    EXPECT_EQ(file.rules.multipliers, (Multipliers{.zone = true, .dxcc = true}));
    EXPECT_EQ(ReadContestFlags(drives, Contest::CqWw)->multipliers, file.rules.multipliers);
}

TEST_F(Messages, LargeValuesAreNotUpperCased) {
    // A value is the character's code less that of '0', so 'a' is 97 - 48 = 49 and 'z' is 74.
    // Upper-casing would turn them into 17 and 42, although the contest letter and the multiplier
    // letters may be lower case.
    Write(SampleMessageRows("e0-/1az/a111111111/d▀"));
    for (const ContestRules& rules : {Load().rules, LoadForRescore("E0"), *ReadContestFlags(drives, Contest::Waedc)}) {
        EXPECT_EQ(rules.Value(flag_line::OwnContinentPoints), 49);
        EXPECT_EQ(rules.Value(flag_line::OtherContinentPoints), 74);
        EXPECT_EQ(rules.Value(flag_line::BandMultiplier(Band::Mhz1_8)), 49);
    }
}

TEST_F(Messages, VeskodspEndsItemsItsOwnWay) {
    const std::string flags = SampleFlagLine("E0", "D");
    Write(SampleMessageRows(flags, {{Item::Qrl, "QRL?▐▀"}, {Item::Msg1, "NR?▀"}}));
    // In this build "▐▀" leaves a "▀" in the text of Qrl, while the "▀" of Msg1 is dropped.
    // CqMedium with a plain "▀" is refused below.
    EXPECT_EQ(Load(LoggerBuild::Veskodsp)[Item::Qrl] + Load(LoggerBuild::Veskodsp)[Item::Msg1], "QRL?▀NR?"_cp);

    Write(SampleMessageRows(flags, {{Item::CqMedium, "CQ▀"}}));
    EXPECT_EQ(ErrorOf([&] { Load(LoggerBuild::Veskodsp); }), (SuiteError{ErrorNumber::MessageFileDamaged, 2}));
}

TEST_F(Messages, EachReaderHasItsOwnVerdict) {
    const auto damaged = [](int item) { return SuiteError{ErrorNumber::MessageFileDamaged, item}; };
    const SuiteError mismatch{ErrorNumber::ContestMismatch};
    // An empty optional means the reader accepts the file. Three missing rows at the end stop only
    // the logger, and a contest that differs from the log's stops only the rescore run, even when
    // just the second character differs, as in E7 against E0.
    const struct {
        std::string_view contest, logs_contest;
        std::vector<std::pair<Item, std::string>> items;
        std::size_t rows;
        std::optional<SuiteError> logger, rescore;
    } cases[] = {
        {"E0", "E0", {{Item::DupeReply, "no marker"}}, 67, damaged(18), damaged(18)},
        {"E0", "E0", {}, 30, damaged(31), damaged(31)},
        {"E0", "E0", {}, 64, damaged(0), {}},
        {"E0", "20", {}, 67, {}, mismatch},
        {"E7", "E0", {}, 67, {}, mismatch},
        {"P0", "P0", {}, 67, {}, damaged(0)},
        {"A0",
         "A0",
         {{Item::ZonePoints, "0102"}},
         67,
         {{ErrorNumber::ZoneLineShort}},
         {{ErrorNumber::ZoneLineShortInRescore}}},
    };
    for (const auto& each : cases) {
        Lines rows = SampleMessageRows(SampleFlagLine(each.contest, "D"), each.items);
        rows.resize(each.rows);
        Write(rows);
        EXPECT_EQ(ErrorOf([&] { Load(); }), each.logger) << &each - cases;
        EXPECT_EQ(ErrorOf([&] { LoadForRescore(each.logs_contest); }), each.rescore) << &each - cases;
    }
}

}  // namespace
}  // namespace vesk::test

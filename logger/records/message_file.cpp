/*
 * Turns the rows of a message file into items, contest rules and screen pages. One row reader
 * moves strictly forward, so the items must be taken before the pages that follow them. The item
 * reader gets a function that cuts each row in the way of the single-port or the dual-port build.
 * The logger's loader falls back to everyday rules for an unknown contest, the re-scoring loader
 * refuses it, and the paperwork loader reads no further than the flag line.
 */
#include "logger/records/message_file.h"

#include <algorithm>

#include "logger/records/suite_error.h"

namespace vesk {
namespace {

constexpr int ShortestForVesko = 500;
constexpr int ShortestForVeskodsp = 2000;
constexpr int ShortestForRescore = 300;
constexpr int ShortestZoneLine = 77;

SuiteError Damaged(int item = 0) { return {ErrorNumber::MessageFileDamaged, item}; }

/// Hands out the rows of a message file in order.
class Rows {
public:
    explicit Rows(Lines lines) : lines_(std::move(lines)) {}

    std::optional<std::string> Next() {
        // The row is moved out and the position steps on, so a row can be handed out only once.
        // Behind the last row this gives nothing, however often it is called.
        return next_ < lines_.size() ? std::optional{std::move(lines_[next_++])} : std::nullopt;
    }

    // Only items skip comment rows. Pages use `Next`, so a page row that begins with "*" stays
    // part of the screen.
    std::optional<std::string> NextItemRow() {
        while (next_ < lines_.size() && IsCommentRow(lines_[next_])) ++next_;
        return Next();
    }

private:
    Lines lines_;
    std::size_t next_ = 0;
};

Rows OpenRows(const Drives& drives, std::string_view name, int shortest) {
    if (drives.TestLength(name) < shortest) throw Damaged();
    return Rows{drives.ReadLines(name)};
}

/// The messages that a macro puts into the middle of another line. Their marker only ends them, and is never sent.
constexpr bool IsInsertedItem(int item) { return item >= RowOf(Item::Msg3) && item <= RowOf(Item::BeforeMessage); }

/// Up to the marker, which only the zone-points line may lack, and with it unless the item is put into another line.
std::string MarkedItem(const std::string& row, int item) {
    // A missing marker makes `find` give `npos`, and adding 1 wraps that to 0. An empty
    // zone-points row gives 0 too, so it is refused although it needs no marker.
    const std::size_t end = item == RowOf(Item::ZonePoints) ? row.size() : row.find(macro::EndOfInput) + 1;
    if (end == 0) throw Damaged(item);
    // "TU▀ note" has its marker at index 2, so `end` is 3: `Msg1` (item 26) becomes "TU▀", `Msg3`
    // (item 28) just "TU".
    return row.substr(0, IsInsertedItem(item) ? end - 1 : end);
}

/// VESKODSP needs no marker, and gives one only to the messages that are sent on their own.
std::string DualPortItem(const std::string& row, int item) {
    // The text ends at the first character whose value is not below `EndOfTransmission`, whether
    // or not it is a marker. A row without one is taken whole, then cut to 80 columns.
    const auto end = std::ranges::find_if(row, [](char c) { return c >= macro::EndOfTransmission; });
    const std::string text = Left(std::string{row.begin(), end}, MessageColumns);
    // Items 1 to 25 get the marker after the cut, so a full row becomes 81 characters long.
    return item <= RowOf(Item::Qrl) ? text + macro::EndOfInput : text;
}

MessageFile ReadItems(Rows& rows, std::string (*item_of)(const std::string& row, int item)) {
    MessageFile file;
    int item = 0;
    for (std::string& text : file.items) {
        const std::optional<std::string> row = rows.NextItemRow();
        // Counted before the test, so that the error names the missing item: a file with only 20
        // item rows fails with 21.
        ++item;
        if (!row) throw Damaged(item);
        text = item_of(*row, item);
    }
    // The rules can be filled only once all items are in. `contest` and `multipliers` are left to
    // the callers, which treat an unknown contest differently.
    file.rules.flags = FlagLineOf(file[Item::Flags]);
    file.rules.zone_line = file[Item::ZonePoints];
    return file;
}

std::string ReadPage(Rows& rows) {
    std::string page;
    for (int count = 0; count < PageRows; ++count) {
        const std::optional<std::string> row = rows.Next();
        if (!row) throw Damaged();
        // Each row is brought to the same width, so that the page is one string without line ends:
        // 14 times 80, or 1120 characters, with row 2 starting at index 80.
        page += LeftJustified(*row, MessageColumns);
    }
    return page;
}

std::optional<Contest> ContestIn(const FlagLine& flags) {
    // Any mode char other than the digital one counts as CW here. A caller that must refuse odd
    // mode chars has to test them itself, as `LoadCw0` does.
    const bool digital = static_cast<ContestMode>(flags.At(flag_line::ModeChar)) == ContestMode::Digital;
    return ContestOf(flags.At(flag_line::ContestChar), digital ? ContestMode::Digital : ContestMode::Cw);
}

/// Without its zone points such a contest would score nothing. Blanks that only pad the row are no points.
bool LacksZonePoints(const ContestRules& rules) {
    // A row of 76 characters followed by ten blanks counts as 76 and is too short.
    return rules.ScoresByZone() && Length(TrimRight(rules.zone_line)) < ShortestZoneLine;
}

}  // namespace

std::string MessageFile::LogTitle() const {
    const std::string& title = (*this)[Item::LogTitle];
    // A marker kept by `MarkedItem` counts towards the eight characters, so seven and the marker
    // pass. Titles from `DualPortItem` carry no marker.
    return title.size() < 8 ? "Nr..----" : title;
}

MessageFile LoadMessageLines(const Drives& drives, std::string_view name, LoggerBuild build) {
    const bool dual_port = build == LoggerBuild::Veskodsp;
    Rows rows = OpenRows(drives, name, dual_port ? ShortestForVeskodsp : ShortestForVesko);
    MessageFile file = ReadItems(rows, dual_port ? DualPortItem : MarkedItem);
    if (dual_port && !Contains(file[Item::CqMedium], macro::OwnCall)) throw Damaged(RowOf(Item::OwnCallRow));

    ContestRules& rules = file.rules;
    // An unknown contest char is no error here: the file is loaded with everyday rules, which
    // count countries only, whatever the flag line says about multipliers.
    rules.contest = ContestIn(rules.flags).value_or(Contest::Everyday);
    rules.multipliers = rules.contest == Contest::Everyday ? CountriesOnly : MultipliersOf(rules.flags);
    if (LacksZonePoints(rules)) throw SuiteError{ErrorNumber::ZoneLineShort};

    // `ReadItems` has left the reader behind the last item, so the two pages are simply the next
    // 28 rows.
    for (std::string& page : file.pages) page = ReadPage(rows);
    return file;
}

ContestRules LoadCw0(const Drives& drives, const LogFile& log) {
    Rows rows = OpenRows(drives, CurrentMessageFileName, ShortestForRescore);
    ContestRules rules = ReadItems(rows, MarkedItem).rules;

    const char mode_char = rules.flags.At(flag_line::ModeChar);
    // The second test passes only a mode char that `ContestModeOf` gives back unchanged. Without
    // it `ContestIn` would quietly take a strange char as CW and the log would be scored by those
    // rules.
    if (rules.flags.At(flag_line::ContestChar) != log.Header().At(header_row::ContestChar) ||
        static_cast<char>(ContestModeOf(mode_char)) != mode_char) {
        throw SuiteError{ErrorNumber::ContestMismatch};
    }
    const std::optional<Contest> contest = ContestIn(rules.flags);
    if (!contest) throw Damaged();
    rules.contest = *contest;
    rules.multipliers = IsContest(*contest) ? MultipliersOf(rules.flags) : CountriesOnly;
    if (LacksZonePoints(rules)) throw SuiteError{ErrorNumber::ZoneLineShortInRescore};
    return rules;
}

std::optional<ContestRules> ReadContestFlags(const Drives& drives, Contest contest) {
    ContestRules rules;
    rules.contest = contest;
    // Everyday logs need no message file, so this returns before any drive is touched.
    if (!IsContest(contest)) return rules;
    if (!drives.Exists(CurrentMessageFileName)) return std::nullopt;

    Rows rows{drives.ReadLines(CurrentMessageFileName)};
    std::optional<std::string> row;
    // Keeps only the last row read, item 35. If the file ends sooner, `Next` goes on giving
    // nothing, so `row` is empty after the loop.
    for (int item = 1; item <= RowOf(Item::Flags); ++item) row = rows.NextItemRow();
    if (!row) return std::nullopt;
    rules.flags = FlagLineOf(*row);
    rules.multipliers = MultipliersOf(rules.flags);
    return rules;
}

}  // namespace vesk

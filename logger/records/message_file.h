// CW.0 and its kin: 37 items (messages and rules), then the two pages of the terminal screens.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "logger/records/flag_line.h"
#include "logger/records/log.h"
#include "logger/records/logger_build.h"
#include "platform/drives.h"

namespace vesk {

inline constexpr std::string_view CurrentMessageFileName = "CW.0";

/// The characters in a message that stand for something else.
namespace macro {
inline constexpr char PreviousExchange = "╛"_ch;
inline constexpr char OwnCall = "┐"_ch;
inline constexpr char WorkedCall = "└"_ch;
inline constexpr char QsoNumber = "┴"_ch;
inline constexpr char Time = "┬"_ch;
inline constexpr char NewLine = "├"_ch;
inline constexpr char Name = "─"_ch;
inline constexpr char Report = "┼"_ch;
inline constexpr char CallDeCall = "╞"_ch;
inline constexpr char NameMessage = "╟"_ch;
inline constexpr char QtcGroup = "╚"_ch;
inline constexpr char ExtraMessage = "╔"_ch;
inline constexpr char BeforeMessage = "╩"_ch;
inline constexpr char ZoneOrAge = "╦"_ch;
inline constexpr char NextCallDeCall = "╠"_ch;
inline constexpr char AutoCq = "╡"_ch;
inline constexpr char EndOfTransmission = "▐"_ch;
inline constexpr char EndOfInput = "▀"_ch;  ///< the rest of the row is a comment
}  // namespace macro

/// The items by their numbers, which in a file without comment rows are their rows.
// clang-format off
enum class Item {
    BufferName = 1, OwnCallRow,
    CqShort = 3, CqMedium, CqLong,
    QrzShort = 6, QrzMedium, QrzLong,
    ThanksShort = 9, ThanksMedium, ThanksLong,
    CallModeThanksShort = 12, CallModeThanksMedium, CallModeThanksLong,
    QueryShort = 15, QueryMedium, QueryLong,
    DupeReply = 18,
    ReportShort = 19, ReportMedium, ReportLong,
    CallExchangeShort = 22, CallExchangeMedium, CallExchangeLong,
    Qrl = 25, Msg1, Msg2, Msg3, Msg4, NameMessage, BeforeMessage,
    AnswerShort = 32, AnswerMedium, AnswerLong,
    Flags = 35, ZonePoints, LogTitle,
};
// clang-format on

constexpr int RowOf(Item item) { return static_cast<int>(item); }

inline constexpr int ItemCount = RowOf(Item::LogTitle);
inline constexpr int MessageColumns = 80;
inline constexpr int PageRows = 14;
inline constexpr int FirstRowOfPage1 = ItemCount + 1;
inline constexpr int FirstRowOfPage2 = FirstRowOfPage1 + PageRows;
inline constexpr int LastPageRow = FirstRowOfPage2 + PageRows - 1;
inline constexpr std::string_view MessageFillerRow = "/* --EOF--";

constexpr bool IsCommentRow(std::string_view row) { return row.starts_with('*'); }

struct MessageFile {
    std::array<std::string, ItemCount> items;
    std::array<std::string, 2> pages;  ///< 14 rows of 80 characters each
    ContestRules rules;

    const std::string& operator[](Item item) const { return items.at(static_cast<std::size_t>(RowOf(item) - 1)); }
    /// The heading of the log's exchange column.
    std::string LogTitle() const;
};

/// The logger's reader. Throws `SuiteError`: 1014, with the item at fault, or 1009.
/// Whether the contest char agrees with the log's (warning 1017) is for the caller to see.
MessageFile LoadMessageLines(const Drives& drives, std::string_view name, LoggerBuild build);

/// The rules for re-scoring `log`. Throws `SuiteError`: 1014, with the item at fault, 1017 or 1006.
ContestRules LoadCw0(const Drives& drives, const LogFile& log);

/// The rules for the paperwork of a log of `contest`, without zone points. Nothing when CW.0 has no flag line.
std::optional<ContestRules> ReadContestFlags(const Drives& drives, Contest contest);

}  // namespace vesk

// How the tools show the rows of a log.
#pragma once

#include <string>
#include <string_view>

#include "logger/records/log.h"
#include "platform/screen.h"

namespace vesk::tools {

inline constexpr int FirstListRow = 3;

namespace listed_row {
inline constexpr Field Exchange{40, 69};
inline constexpr Field CountryPointer{66, 69};
}  // namespace listed_row

/// A log that has passed the checks of the tools.
struct OpenedLog {
    /// Throws `SuiteError` 1001, 1002 or 1003, and `PcError` where there is no such file.
    OpenedLog(const Drives& drives, std::string_view file_name);

    std::string name;
    LogFile file;
    Contest contest;
};

/// `row` with what the operator has typed over its line on the screen.
LogRow EditedRow(LogRow row, std::string_view screen_line, Contest contest);

// These print at the cursor, in the current colour.
void PrintLogHeaderLines(Screen& screen, Contest contest);
void PrintLogRow(Screen& screen, const OpenedLog& log, int number);

/// Clears the screen and leaves the cursor on the first row of the list.
void PrintBrowserHeader(Screen& screen, Contest contest);
/// The header, and the name of the file further down.
void StartListing(Screen& screen, const OpenedLog& log);
/// Lists `count` rows and the one behind them, from `start` on as far as the log allows. Returns the first one listed.
int ShowLastRows(Screen& screen, const OpenedLog& log, int start, int count);

}  // namespace vesk::tools

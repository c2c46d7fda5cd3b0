/*
 * Reads the installed templates and the zone table and checks their shape before they are used.
 * ReadInstalledFile turns a missing or undersized file into no lines, and its callers decide how
 * to report that. CheckTemplate only examines a template; LoadMessageFile reads it again and
 * brings it to the fixed size on which the row numbers rely.
 */
#include "contest/installation/templates.h"

#include <algorithm>

#include "contest/console.h"
#include "logger/records/message_file.h"

namespace vesk::contest {
namespace {

constexpr int ShortestTemplate = 1000;
constexpr int MessageFileRows = 67;

/// No lines for a file that is missing or shorter than `shortest` bytes.
Lines ReadInstalledFile(const Drives& drives, std::string_view name, int shortest) {
    const std::string bytes = drives.Exists(name) ? drives.Read(name) : "";
    return Length(bytes) >= shortest ? SplitLines(bytes) : Lines{};
}

}  // namespace

void CheckTemplate(Pc& pc, const std::string& name) {
    if (name.ends_with(NoTemplateCode)) {
        pc.screen.PrintLine();
        EndWithWarning(pc, "Wrong selection for text file  (CW.XXX)", colour::Bright);
    }
    Lines rows = ReadInstalledFile(pc.drives, name, ShortestTemplate);
    if (rows.empty()) EndWithWarning(pc, name + " missing");
    // Items are numbered without the comment rows, so these must go before a row is looked up.
    std::erase_if(rows, IsCommentRow);

    // The upper bound keeps a short template from being read past its end; the length test below
    // then reports it.
    for (int row = RowOf(Item::CqShort); row <= std::min(RowOf(Item::CqLong), Length(rows)); ++row) {
        if (!Contains(rows[static_cast<std::size_t>(row - 1)], macro::OwnCall)) {
            EndWithWarning(pc, "!!!  " + name + "  ERROR!!!");
        }
    }
    if (Length(rows) < RowOf(Item::Flags)) EndWithWarning(pc, name + " ERROR!!!");
}

Lines LoadMessageFile(Pc& pc, std::string_view template_name) {
    Lines rows = ReadInstalledFile(pc.drives, template_name, ShortestTemplate);
    std::erase_if(rows, IsCommentRow);
    // One missing row is tolerated: 66 rows get a filler as the 67th. A longer file is cut to 67.
    if (Length(rows) < MessageFileRows - 1) ReportMissingFile(pc, template_name);
    rows.resize(MessageFileRows, std::string{MessageFillerRow});
    for (std::string& row : rows) row = LeftJustified(row, MessageColumns);
    return rows;
}

std::string ZonePointsLine(Pc& pc, int own_zone) {
    const Colour alarm = Blinking(colour::Warning);
    if (own_zone < 1 || own_zone > ZoneCount) EndWithWarning(pc, "Wrong CQ-ZONE (01 to 40)", alarm);

    // Only the line behind it shows that a zone's line has not been cut off.
    const Lines lines = ReadInstalledFile(pc.drives, "VESKZONE.TAB", ZoneCount * MessageColumns);
    const auto is_short = [](const std::string& line) { return Length(line) < MessageColumns; };
    // Zone 14 needs at least 15 lines, the first 14 of them of full width. The count is tested
    // first, or begin() + own_zone could run past the end.
    if (Length(lines) <= own_zone || std::any_of(lines.begin(), lines.begin() + own_zone, is_short)) {
        EndWithWarning(pc, "Error or missing file  VESKZONE.TAB", alarm);
    }
    return Left(lines[static_cast<std::size_t>(own_zone - 1)], MessageColumns);
}

}  // namespace vesk::contest

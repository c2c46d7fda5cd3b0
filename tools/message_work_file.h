// A message file while it is being edited: its rows as they stand, 80 columns each, kept in VESKOCW.WRK.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "logger/records/message_file.h"
#include "platform/pc.h"

namespace vesk::tools {

inline constexpr std::string_view MessageWorkFileName = "VESKOCW.WRK";

/// From this column on, the logger shows the worked call and the name over the first row of a page.
inline constexpr int ReservedColumn = 54;

/// What the save does from the reserved column on otherwise than views 4 and 5 showed it, because comment rows were
/// made or unmade since they showed the pages.
struct MovedPages {
    std::vector<int> cut;       ///< first rows of a page now, never shown marked there
    std::vector<int> unhidden;  ///< rows shown marked, whose text behind the mark now stands in the page
    bool Moved() const { return !cut.empty() || !unhidden.empty(); }
};

class MessageWorkFile {
public:
    /// Throws `SuiteError` 1014 for a missing or short message file.
    MessageWorkFile(const Drives& drives, std::string message_file_name);

    const std::string& MessageFileName() const { return name_; }
    const std::string& Row(int number) const { return rows_.at(static_cast<std::size_t>(number - 1)); }
    void Put(int number, std::string_view text);

    // Comment rows push the items and the pages down.
    int RowOfItem(Item item) const;
    /// The row where the logger reads what a file without comment rows holds in row `number`, an item or a page row.
    int RowAsRead(int number) const;
    bool IsFirstRowOfPage(int number) const;

    /// The page whose first row lies at `first_row` in a file without comment rows is on the screen, as it is read.
    void ShowPage(int first_row);
    /// Only rows that hold text from the reserved column on count.
    MovedPages PagesMovedSinceShown() const;

    /// The rows as the message file is to hold them.
    Lines RowsToSave() const;

private:
    void HoldThePages();
    std::array<int, 2> FirstRowsOfPages() const;
    bool HasTextFromReservedColumn(int number) const;

    const Drives& drives_;
    std::string name_;
    Lines rows_;
    /// Where the operator last saw each page's first row marked; as the file came until then.
    std::array<int, 2> shown_first_rows_{};
};

/// Asks which file to edit.
MessageWorkFile LoadMessageFile(Pc& pc, std::string_view offered_name);
/// Asks whether to save it.
void SaveMessageFile(Pc& pc, const MessageWorkFile& file);

}  // namespace vesk::tools

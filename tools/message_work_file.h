// A message file while it is being edited: its rows as they stand, 80 columns each, kept in VESKOCW.WRK.
#pragma once

#include <string>
#include <string_view>

#include "logger/records/message_file.h"
#include "platform/pc.h"

namespace vesk::tools {

inline constexpr std::string_view MessageWorkFileName = "VESKOCW.WRK";

/// From this column on, the logger shows the worked call and the name over the first row of a page.
inline constexpr int ReservedColumn = 54;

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

    /// The rows as the message file is to hold them.
    Lines RowsToSave() const;

private:
    void HoldThePages();

    const Drives& drives_;
    std::string name_;
    Lines rows_;
};

/// Asks which file to edit.
MessageWorkFile LoadMessageFile(Pc& pc, std::string_view offered_name);
/// Asks whether to save it.
void SaveMessageFile(Pc& pc, const MessageWorkFile& file);

}  // namespace vesk::tools

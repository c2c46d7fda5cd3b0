/*
 * Holds the rows of a message file during editing and copies them to the work file on loading and
 * after each changed row. The message file itself is written only by `SaveMessageFile`, after
 * Enter. Page positions are worked out from the comment rows at each call, while
 * `shown_first_rows_` remembers where the pages were last shown; comparing the two gives the
 * warning on moved pages.
 */
#include "tools/message_work_file.h"

#include <algorithm>

#include "logger/records/suite_error.h"
#include "tools/console.h"

namespace vesk::tools {
namespace {

constexpr int ShortestFile = 300;
constexpr int FewestRows = 66;
constexpr int WorkRows = 75;

// Upper case is made before the test, so "cw1.dat" passes as "CW1.DAT". The beep is the loop's
// step and sounds only after a refused name.
std::string AskFileName(Pc& pc, std::string_view offered) {
    Screen& screen = pc.screen;
    for (;; screen.Beep()) {
        ClearScreen(pc, colour::Bright);
        screen.PrintLine("----------------- QZ7RX-HAM System V6.4g --------------");
        screen.MoveTo(3, 1);
        pc.commands.Dir("CW.*");
        screen.PrintLine(Concat("Type File-name.Extension   [Enter] only = Current file  (", offered, ")"));
        if (std::string name = Upper(AskOr(pc, "  ??", offered)); name.starts_with("CW")) return name;
    }
}

// Only warns and waits for Enter; the save goes on afterwards.
void CheckEndCharacter(Pc& pc, int number, std::string_view row) {
    if (Contains(row, macro::EndOfInput)) return;
    pc.screen.MoveTo(AnswerRow, 1);
    pc.screen.PrintLine(
        Concat("Error in row ", Printed(number), " MISSING END-CHARACTER ▀ (223).  Rerun VESKSUB BUFFER"_cp),
        colour::Warning);
    pc.screen.PrintLine();
    pc.keyboard.ReadLine("Enter key !");
}

bool IsAmong(const std::array<int, 2>& rows, int number) { return std::ranges::find(rows, number) != rows.end(); }

}  // namespace

MessageWorkFile::MessageWorkFile(const Drives& drives, std::string message_file_name)
    : drives_(drives), name_(std::move(message_file_name)) {
    // A file below the length limit is not read, so its empty list fails the row count below and
    // one error covers both cases.
    if (drives.TestLength(name_) >= ShortestFile) rows_ = drives.ReadLines(name_);
    if (Length(rows_) < FewestRows) throw SuiteError{ErrorNumber::MessageFileDamaged};
    for (std::string& row : rows_) row = LeftJustified(row, MessageColumns);
    HoldThePages();
    // Taken after the filling, because `RowAsRead` finds the pages only once the items before them
    // are there.
    shown_first_rows_ = FirstRowsOfPages();
    drives_.WriteLines(MessageWorkFileName, rows_);
}

/// However many comment rows push them down, the pages lie whole in the file. Filler rows are items while the
/// file lacks some, so the pages may move down as the file grows.
void MessageWorkFile::HoldThePages() {
    // While the log title is lacking, `RowOfItem` answers with the last row, so the page end stays
    // beyond the rows and filling goes on.
    while (Length(rows_) < std::max(WorkRows, RowAsRead(LastPageRow))) {
        rows_.push_back(LeftJustified(MessageFillerRow, MessageColumns));
    }
}

void MessageWorkFile::Put(int number, std::string_view text) {
    std::string row = LeftJustified(text, MessageColumns);
    // The editor puts back each row of a view; those that are equal after padding cost no rewrite
    // of the work file.
    if (row == Row(number)) return;
    rows_.at(static_cast<std::size_t>(number - 1)) = std::move(row);
    HoldThePages();  // a row typed into a comment, or out of one, moves the pages
    drives_.WriteLines(MessageWorkFileName, rows_);
}

// With a comment in row 2, item 3 is found in row 4. An item that the file lacks gives the last
// row.
int MessageWorkFile::RowOfItem(Item item) const {
    int items = 0;
    for (int number = 1; number <= Length(rows_); ++number) {
        if (!IsCommentRow(Row(number)) && ++items == RowOf(item)) return number;
    }
    return Length(rows_);
}

// Page rows are counted on from the log title, so a comment row below it does not move them:
// number `ItemCount` + 3 lies three rows under the title.
int MessageWorkFile::RowAsRead(int number) const {
    return number <= ItemCount ? RowOfItem(Item{number}) : RowOfItem(Item::LogTitle) + number - ItemCount;
}

std::array<int, 2> MessageWorkFile::FirstRowsOfPages() const {
    return {RowAsRead(FirstRowOfPage1), RowAsRead(FirstRowOfPage2)};
}

bool MessageWorkFile::IsFirstRowOfPage(int number) const { return IsAmong(FirstRowsOfPages(), number); }

void MessageWorkFile::ShowPage(int first_row) {
    shown_first_rows_.at(first_row == FirstRowOfPage1 ? 0 : 1) = RowAsRead(first_row);
}

bool MessageWorkFile::HasTextFromReservedColumn(int number) const { return !IsBlank(Mid(Row(number), ReservedColumn)); }

// If a page began at row 51 when shown and now begins at 52, row 52 is reported as cut and row 51
// as unhidden, each only if it has text there. A row that passes from one page's start to the
// other's is not reported.
MovedPages MessageWorkFile::PagesMovedSinceShown() const {
    const std::array<int, 2> now = FirstRowsOfPages();
    MovedPages moved;
    for (const int row : now) {
        if (!IsAmong(shown_first_rows_, row) && HasTextFromReservedColumn(row)) moved.cut.push_back(row);
    }
    for (const int row : shown_first_rows_) {
        if (!IsAmong(now, row) && HasTextFromReservedColumn(row)) moved.unhidden.push_back(row);
    }
    return moved;
}

Lines MessageWorkFile::RowsToSave() const {
    Lines rows;
    for (int number = 1; number <= Length(rows_); ++number) {
        rows.push_back(TrimRight(Left(Row(number), IsFirstRowOfPage(number) ? ReservedColumn : MessageColumns)));
        // The logger takes a blank zone-points line, but not an empty one.
        if (number == RowOfItem(Item::ZonePoints) && rows.back().empty()) rows.back() = " ";
    }
    return rows;
}

MessageWorkFile LoadMessageFile(Pc& pc, std::string_view offered_name) {
    return {pc.drives, AskFileName(pc, offered_name)};
}

void SaveMessageFile(Pc& pc, const MessageWorkFile& file) {
    Screen& screen = pc.screen;
    screen.Beep();
    screen.SetColour(colour::Normal);
    StartRow(pc, PromptRow);
    screen.PrintAt(PromptRow, 10, " [Enter = SAVE]  [Esc = NO-SAVE]", colour::WhiteOnGreen);
    const Key key = pc.keyboard.WaitForKey();
    screen.Clear();
    // Any other key leaves the message file as it was; the edits remain in the work file.
    if (key != ascii::Enter) return screen.Beep();

    screen.MoveTo(20, 1);
    screen.PrintLine("    SAVING " + file.MessageFileName());
    // The messages are the rows before the flag line that are no comment; a comment needs no marker.
    for (int number = 1; number < file.RowOfItem(Item::Flags); ++number) {
        if (!IsCommentRow(file.Row(number))) CheckEndCharacter(pc, number, file.Row(number));
    }
    pc.drives.WriteLines(file.MessageFileName(), file.RowsToSave());
}

}  // namespace vesk::tools

/*
 * Runs a full-screen editor in which the screen itself holds the edits: rows are listed from log_,
 * typed over in place, and read back from the screen's text when Enter is pressed off the prompt
 * row. Run hands each key on as a command, a character or an Enter, and whether the cursor stands
 * on the prompt row decides what most of them do. There typed_ collects a row number or the
 * beginning of a call. The number at the end of a listed row ties it to its row of the log, so
 * TakeCharacter lets nobody type over it.
 */
#include "contest/upkeep/log_editor.h"

#include <algorithm>

#include "contest/console.h"
#include "contest/data_files.h"
#include "logger/records/call_index.h"

namespace vesk::contest {
namespace {

using ListedRow = Record<79>;

/// On the screen the overflow of a long call stands right behind the call.
namespace listed {
// These columns, and those of Received, are the same in the log's own row, so Overtyped uses both
// fields on either side.
constexpr Field UpToCall{1, 24};
constexpr Field CallOverflow{25, 28};
constexpr Field RstSent{29, 31};
constexpr Field Received{32, 73};
constexpr Field Marker{74, 74};
constexpr Field QsoNumber{75, 79};
}  // namespace listed

constexpr int FirstListRow = 2;
constexpr int LastListRow = 22;
constexpr int PageLength = LastListRow - FirstListRow + 1;
/// Behind the first free row this many more can be filled by hand.
constexpr int SpareRows = 4;
constexpr Field TypedColumns{34, 43};
constexpr int HintColumn = 64;

ListedRow Listed(const LogRow& row, int number) {
    ListedRow line{row.Text()};
    line.Set(listed::CallOverflow, FillsCallField(row) ? row[qso_row::CallOverflow] : "");
    line.Set(listed::RstSent, row[qso_row::RstSent]);
    line.Set(listed::Marker, row[qso_row::Marker]);
    // The header is listed as 0. RowNumberFromScreen adds HeaderRowNumber back.
    line.SetNumber(listed::QsoNumber, number - HeaderRowNumber);
    return line;
}

LogRow Overtyped(LogRow row, int number, const ListedRow& line) {
    // Where a QSO has its overflow the header has the QTC pointer, which is mostly not on the screen.
    if (number != HeaderRowNumber || FillsCallField(row)) row.Set(qso_row::CallOverflow, line[listed::CallOverflow]);
    // Set only after the test above, which must see the call as the log has it: that call decided
    // whether an overflow was listed.
    row.Set(listed::UpToCall, line[listed::UpToCall]);
    row.Set(qso_row::RstSent, line[listed::RstSent]);
    row.Set(listed::Received, line[listed::Received]);
    row.Set(qso_row::Marker, line[listed::Marker]);
    return row;
}

class LogEditor {
public:
    LogEditor(Pc& pc, std::string_view name)
        : pc_(pc), screen_(pc.screen), name_(name), log_(OpenUtilityLog(pc.drives, name)) {}

    void Run();

private:
    bool OnPromptRow() const { return screen_.Cursor().row == PromptRow; }
    void TakeExtendedKey(Scan key);
    void MoveCursor(int rows, int columns);
    void TakeCharacter(char character);
    void TakeEnter();

    void EditLogPrompt();
    void PrintEditorRuler();
    void PrintEditorRow(int number);
    void ShowEditorPage(int start);
    void ListCallMatches(std::string_view beginning);
    std::optional<int> RowNumberFromScreen(int screen_row) const;
    int FindLastListedRow() const;

    char AllowedMarker(int number, char typed) const;
    void SaveEditorPage();

    Pc& pc_;
    Screen& screen_;
    std::string name_;
    LogFile log_;
    // Initialised from log_, so it must stay declared behind it. It does not move when rows are
    // filled or freed, and so fixes how far this session can write.
    const int first_free_row_ = log_.NextFreeRow();  ///< as the editor found it
    int page_start_ = HeaderRowNumber;
    int last_record_read_ = HeaderRowNumber;
    std::string typed_;
};

void LogEditor::Run() {
    ShowEditorPage(HeaderRowNumber);
    for (Key key = pc_.keyboard.WaitForKey(); !LeavesListing(key); key = pc_.keyboard.WaitForKey()) {
        if (key.IsExtended()) {
            TakeExtendedKey(key.scan);
        } else if (key == ascii::Enter) {
            TakeEnter();
        } else {
            TakeCharacter(key.character);
        }
    }
    screen_.SetCursorShape(CursorShape::Underline);
    ClearScreen(pc_);
}

// Keys

void LogEditor::TakeExtendedKey(Scan key) {
    switch (key) {
        // Neighbouring pages share one row. From rows 1 to 21, PgDn starts at 21 and ends at 41;
        // PgUp then starts at 41 - 2 * 20 = 1.
        case Scan::PgUp: return ShowEditorPage(last_record_read_ - 2 * (PageLength - 1));
        case Scan::PgDn: return ShowEditorPage(last_record_read_);
        // On the prompt row Left and Right throw the typed text away and start the entry afresh.
        case Scan::Left: return OnPromptRow() ? EditLogPrompt() : MoveCursor(0, -1);
        case Scan::Right: return OnPromptRow() ? EditLogPrompt() : MoveCursor(0, +1);
        case Scan::Up: return MoveCursor(-1, 0);
        case Scan::Down: return OnPromptRow() ? void() : MoveCursor(+1, 0);
        default: return;
    }
}

void LogEditor::MoveCursor(int rows, int columns) {
    Position target = screen_.Cursor();
    if (OnPromptRow()) {
        screen_.PrintAt(PromptRow, HintColumn, " [Enter] = SAVE ", colour::Bright);
        // From the prompt row the cursor goes to the lowest row that lists a record, whatever
        // `rows` says.
        target.row = FindLastListedRow();
    } else {
        target.row = std::max(target.row + rows, FirstListRow);
    }
    if (target.row <= LastListRow) {
        screen_.MoveTo(target.row, std::clamp(target.column + columns, 1, LogRow::Width));
        return;
    }
    EditLogPrompt();
    // EditLogPrompt clears the prompt row and prints its own text there, so this hint has to come
    // after it.
    screen_.PrintAt(PromptRow, HintColumn, "     F1 = EXIT  ", colour::Bright);
    screen_.MoveTo(PromptRow, TypedColumns.first);
}

void LogEditor::TakeCharacter(char character) {
    // A control code has no place in the log, which is also a text file.
    if (character < ' ' || screen_.Cursor().column >= listed::QsoNumber.first) return;
    if (OnPromptRow()) {
        character = Upper(character);
        // Letters are capitals by now; what is left from 'a' up, such as '{', belongs to no number
        // or call.
        if (character >= 'a') return;
        typed_ += character;
    }
    screen_.Print(character);
}

void LogEditor::TakeEnter() {
    constexpr int HighestRowAsked = 32'767;
    if (!OnPromptRow()) {
        SaveEditorPage();
        return ShowEditorPage(page_start_);
    }
    const std::string typed = Left(typed_, TypedColumns.Width());
    // One character above '9' makes the entry a call: \"120\" asks for a row, \"4X1\" for matches.
    // A number that is too high, or a call of one character, only clears the prompt.
    const bool is_call = std::ranges::any_of(typed, [](char c) { return c > '9'; });
    if (!is_call && WholeVal(typed) <= HighestRowAsked) return ShowEditorPage(WholeVal(typed));
    if (is_call && Length(typed) >= 2) ListCallMatches(typed);
    EditLogPrompt();
}

// The screen

void LogEditor::EditLogPrompt() {
    typed_.clear();
    screen_.ClearRows(PromptRow, PromptRow);
    screen_.PrintAt(PromptRow, 1, "Number / PgUp/PgDn / call    ????            Cursor Up = Edit         F1=EXIT ",
                    colour::Bright);
    screen_.MoveTo(PromptRow, TypedColumns.first);
    screen_.SetCursorShape(CursorShape::Block);
    screen_.ShowCursor();
}

void LogEditor::PrintEditorRuler() {
    ClearScreen(pc_);
    screen_.PrintLine("DDMMYYHHMMHHMM---Call-------RSTRST Nr FMQPO--name-/-qth------z---s---Cnnn*-Nr--",
                      colour::Bright);
}

void LogEditor::PrintEditorRow(int number) {
    if (number <= log_.RecordCount()) screen_.PrintLine(Listed(log_.Row(number), number).Text());
}

void LogEditor::ShowEditorPage(int start) {
    // A start at or behind the first free row is pulled back to the last useful page. With 100 as
    // first free row that is 100 + 4 - 21 = 83, which lists rows 83 to 103. In a short log the sum
    // falls below the header and is raised to it.
    page_start_ =
        std::max(start >= first_free_row_ ? first_free_row_ + SpareRows - PageLength : start, HeaderRowNumber);
    last_record_read_ = page_start_ + PageLength - 1;
    PrintEditorRuler();
    for (int number = page_start_; number <= last_record_read_; ++number) PrintEditorRow(number);
    EditLogPrompt();
}

void LogEditor::ListCallMatches(std::string_view beginning) {
    PrintEditorRuler();
    for (int number = FirstQsoRow; number <= first_free_row_; ++number) {
        if (log_.Row(number)[qso_row::Call].starts_with(beginning)) PrintEditorRow(number);
    }
    // PgDn after a list of matches thus leads to the last page. page_start_ is left alone, so a
    // save brings back the page that stood before the list.
    last_record_read_ = first_free_row_;
}

/// The row of the log that a row of the screen lists.
std::optional<int> LogEditor::RowNumberFromScreen(int screen_row) const {
    const std::string shown = screen_.TextAt(screen_row, listed::QsoNumber.first, listed::QsoNumber.Width());
    return IsNumber(shown) ? std::optional{WholeVal(shown) + HeaderRowNumber} : std::nullopt;
}

int LogEditor::FindLastListedRow() const {
    int row = LastListRow;
    while (row > FirstListRow && !RowNumberFromScreen(row)) --row;
    return row;
}

// Saving

/// Only the last QSO can be freed: a free row among the others would hide all QSOs behind it.
char LogEditor::AllowedMarker(int number, char typed) const {
    // The larger value counts rows added in this session, and still holds after the last QSO has
    // been freed. Found at 100 and now at 99, it gives 99, so row 98 cannot be freed next.
    const int last_qso_row = std::max(first_free_row_, log_.NextFreeRow()) - 1;
    if (number == HeaderRowNumber || number < last_qso_row) return UsedMarker;
    if (typed == UsedMarker || typed == FreeMarker) return typed;
    return number < first_free_row_ ? UsedMarker : FreeMarker;
}

void LogEditor::SaveEditorPage() {
    bool index_is_stale = false;
    for (int screen_row = FirstListRow; screen_row <= LastListRow; ++screen_row) {
        const std::optional<int> number = RowNumberFromScreen(screen_row);
        if (!number) break;
        // With 100 as first free row, 104 is the last row that is saved; 105 beeps and ends the
        // reading.
        if (*number > first_free_row_ + SpareRows) {
            screen_.Beep();
            break;
        }
        const LogRow before = log_.Row(*number);
        LogRow after = Overtyped(before, *number, ListedRow{screen_.TextAt(screen_row, 1, ListedRow::Width)});
        const char marker = AllowedMarker(*number, after.At(qso_row::Marker));
        if (marker != after.At(qso_row::Marker)) screen_.Beep();
        after.Set(qso_row::Marker, marker);

        index_is_stale = index_is_stale || ChangesCallIndex(before, after);
        if (after != before) log_.Put(*number, after);
    }
    // Voided before SaveWhole, so that a run broken off between the two calls does not leave the
    // old index in use beside the new rows.
    if (index_is_stale) VoidIndexOf(pc_.drives, name_);
    log_.SaveWhole();
}

}  // namespace

void EditLogFile(Pc& pc, std::string_view name) { LogEditor{pc, name}.Run(); }

}  // namespace vesk::contest

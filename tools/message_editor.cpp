#include "tools/message_editor.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/console.h"
#include "tools/message_work_file.h"

namespace vesk::tools {
namespace {

constexpr VerbHelp EditorHelp{"HAM_TNC1.HLP"};

/// Rows of the file that stand together on the screen, between their title and a separator.
struct RowGroup {
    int file_row;  ///< in a file without comment rows
    int count;
    int screen_row;
    std::string_view title;  ///< of a page, followed by the rows that it takes in the file
};

constexpr RowGroup KeyMessages[] = {
    {RowOf(Item::CqShort), 3, 2, "F6  CQ      sh./med./long  (ROWs 3-5)"},
    {RowOf(Item::QrzShort), 3, 7, "F8  QRZ?    sh./med./long  (ROWs 6-8)"},
    {RowOf(Item::QueryShort), 3, 12, "F8  MSG ??? sh./med./long  (ROWs 15-17)"},
    {RowOf(Item::Qrl), 2, 17, "F7 MSG    F6 QRL?    (ROW 25/26)"},
};
constexpr RowGroup CallModeMessages[] = {
    {RowOf(Item::AnswerShort), 3, 2, "CALL mode  Call de Call    sh./med./long   (ROWs 32-34)"},
    {RowOf(Item::CallExchangeShort), 3, 7, "CALL mode  1'st Exchange   sh./med./long   (ROWs 22-24)"},
    {RowOf(Item::CallModeThanksShort), 3, 12, "CALL mode  2'nd Exchange   sh./med./long   (ROWs 12-14)"},
    {RowOf(Item::DupeReply), 1, 17, "QSO B4..        (ROW 18)"},
};
constexpr RowGroup CqModeMessages[] = {
    {RowOf(Item::ReportShort), 3, 2, "CQ mode  1'st Exchange   sh./med./long   (ROWs 19-21)"},
    {RowOf(Item::ThanksShort), 3, 7, "CQ mode  2'nd Exchange   sh./med./long   (ROWs  9-11)"},
    {RowOf(Item::Msg2), 3, 12, "F7  F11  F12    (ROWs   27-29)"},
    {RowOf(Item::NameMessage), 2, 17, "Name in NAME7.HAM file,  QSO Before   (ROW   30, 31)"},
};
constexpr RowGroup QsoScreen1[] = {
    {FirstRowOfPage1, PageRows, 2, "QSO Screen 1/2  (F2)   (ROWs "},
    {RowOf(Item::BufferName), 1, 18, "Name of text buffer"},
};
constexpr RowGroup QsoScreen2[] = {
    {FirstRowOfPage2, PageRows, 2, "QSO Screen 2/2  (F2 / F6)   (ROWs "},
};

enum class Placing {
    AsTheyStand,  ///< comment rows included
    AsRead,       ///< where the logger reads them, below the comment rows among the items
};

struct View {
    std::span<const RowGroup> groups;
    Placing placing = Placing::AsTheyStand;
};

/// In the order of their menu keys. The pages stand as the terminal screens show them, so that the save cuts only
/// the rows that are marked there.
constexpr View Views[] = {
    {KeyMessages, Placing::AsTheyStand},    {CallModeMessages, Placing::AsTheyStand},
    {CqModeMessages, Placing::AsTheyStand}, {QsoScreen1, Placing::AsRead},
    {QsoScreen2, Placing::AsRead},
};

constexpr int FirstTextRow = 2;
constexpr int LastTextRow = 18;

struct MacroKey {
    Scan key;
    char character;
};

constexpr MacroKey MacroKeys[] = {
    {Scan::F2, macro::OwnCall},        {Scan::F3, macro::CallDeCall},       {Scan::F4, macro::Time},
    {Scan::F5, macro::Name},           {Scan::F6, macro::ExtraMessage},     {Scan::F7, macro::ZoneOrAge},
    {Scan::F8, macro::EndOfInput},     {Scan::AltF1, macro::WorkedCall},    {Scan::AltF2, macro::QsoNumber},
    {Scan::AltF3, macro::NewLine},     {Scan::AltF4, macro::Report},        {Scan::AltF5, macro::ExtraMessage},
    {Scan::AltF6, macro::NameMessage}, {Scan::AltF7, macro::BeforeMessage},
};

void ShowMacroKeyLegend(Screen& screen) {
    constexpr std::string_view Legend[] = {
        "╔══════════════════╤════════════════════╦═ Alt + ═══════╤═ Alt + ══════════════╗"_cp,
        "║F1   HELP         │F5 ─ Name NAME7.HAM ║F1 └ Ur_Call   │F5 ╔ MSG-3 (F11)      ║"_cp,
        "║F2 ┐ My_Call      │F6 ╔ MSG-4 (F12)    ║F2 ┴ QSO Nr    │F6 ╟ MSG-5 (Name)     ║"_cp,
        "║F3 ╞ Call de Call │F7 ╦ Zone or Age    ║F3 ├ CR/LF     │F7 ╩ MSG-6 QSObefore  ║"_cp,
        "║F4 ┬ Time UTC     │F8 ▀ End of LINE    ║F4 ┼ RST (599) │F8   EXIT to MENU     ║"_cp,
        "╚══════════════════╧════════════════════╩═══════════════╧══════════════════════╝"_cp,
    };
    int row = ScreenRows - Length(Legend);
    for (const std::string_view line : Legend) screen.PrintAt(++row, 1, line, colour::Normal);
}

/// A group with the rows of the file that it shows, found once for the view, so that its rows are written back
/// where they were read even when the text typed moves the pages.
struct PlacedGroup {
    RowGroup group;
    std::vector<int> file_rows;
    int marked_row = 0;  ///< the first row of a page, which the logger shows the call over; 0 for none
};

std::vector<PlacedGroup> Place(const MessageWorkFile& file, View view) {
    std::vector<PlacedGroup> placed;
    for (const RowGroup& group : view.groups) {
        PlacedGroup& rows = placed.emplace_back(PlacedGroup{group, {}});
        for (int row = group.file_row; row < group.file_row + group.count; ++row) {
            rows.file_rows.push_back(view.placing == Placing::AsRead ? file.RowAsRead(row) : row);
            if (file.IsFirstRowOfPage(rows.file_rows.back())) rows.marked_row = rows.file_rows.back();
        }
    }
    return placed;
}

std::string TitleOf(const PlacedGroup& placed) {
    const std::string_view title = placed.group.title;
    if (placed.group.count != PageRows) return std::string{title};
    return Concat(title, std::to_string(placed.file_rows.front()), '-', std::to_string(placed.file_rows.back()), ')');
}

void ShowRowGroup(Screen& screen, const MessageWorkFile& file, const PlacedGroup& placed) {
    const RowGroup& group = placed.group;
    screen.PrintAt(group.screen_row - 1, 1, TitleOf(placed), colour::YellowOnGreen);
    int screen_row = group.screen_row;
    for (const int row : placed.file_rows) {
        screen.PrintAt(screen_row, 1, file.Row(row), colour::Bright);
        // There the logger shows the call and the name, and the save cuts them off: the mark hides the row to its end.
        if (row == placed.marked_row) {
            screen.PrintAt(screen_row, ReservedColumn,
                           LeftJustified("  Reserved for Call/Name ", MessageColumns - ReservedColumn + 1),
                           colour::Normal);
        }
        ++screen_row;
    }
    if (group.file_row != RowOf(Item::BufferName)) {
        screen.PrintAt(group.screen_row + group.count, 1, Repeat('-', ScreenColumns), colour::YellowOnGreen);
    }
}

void ShowView(Screen& screen, MessageWorkFile& file, const std::vector<PlacedGroup>& view) {
    for (const PlacedGroup& group : view) {
        ShowRowGroup(screen, file, group);
        if (group.group.count == PageRows) file.ShowPage(group.group.file_row);
    }
}

void WriteViewRows(const Screen& screen, const std::vector<PlacedGroup>& view, MessageWorkFile& file) {
    for (const auto& [group, file_rows, marked_row] : view) {
        int screen_row = group.screen_row;
        for (const int row : file_rows) {
            std::string text = screen.TextAt(screen_row++, 1, MessageColumns);
            // The mark is drawn over the row; behind it the row keeps what it holds.
            if (row == marked_row) text = Left(text, ReservedColumn - 1) + Mid(file.Row(row), ReservedColumn);
            file.Put(row, text);
        }
    }
}

/// Lets the operator type over a view on the screen. Inserting stays on from one view to the next.
class ScreenEditor {
public:
    explicit ScreenEditor(Pc& pc) : pc_(pc), screen_(pc.screen) {}

    void EditBufferScreen(View view) {
        view_ = view;
        cursor_ = {8, 10};
        for (;;) {
            screen_.MoveTo(cursor_);
            screen_.SetCursorShape(inserting_ ? CursorShape::Block : CursorShape::Underline);
            const Key key = pc_.keyboard.WaitForKey();
            if (key == ascii::Enter || key == Scan::AltF8) break;
            if (key.IsExtended()) {
                HandleEditorKey(key.scan);
            } else {
                Type(key.character);
            }
        }
        screen_.SetCursorShape(CursorShape::Underline);
    }

private:
    void HandleEditorKey(Scan key) {
        switch (key) {
            case Scan::Up:
            case Scan::Down: return MoveRow(RowStep(key));
            case Scan::Left:
            case Scan::Right: return MoveColumn(ColumnStep(key));
            case Scan::Ins: inserting_ = !inserting_; return;
            case Scan::Del: return Put(RestOfRow().substr(1) + ' ');
            case Scan::F1:
            case Scan::AltH: return ShowVerbHelp(pc_, EditorHelp);
            default: break;
        }
        const auto* const macro_key = std::ranges::find(MacroKeys, key, &MacroKey::key);
        if (macro_key != std::end(MacroKeys)) Type(macro_key->character);
    }

    void Type(char character) {
        constexpr int LastInsertingColumn = 77;
        if (character == ascii::Lf) return screen_.Beep();  // it would break the row in two in the file
        const std::string rest = RestOfRow();
        const bool shifts = inserting_ && cursor_.column <= LastInsertingColumn;
        Put(shifts ? Left(character + rest, Length(rest)) : Chr(character));
        MoveColumn(+1);
    }

    std::string RestOfRow() const {
        return screen_.TextAt(cursor_.row, cursor_.column, ScreenColumns - cursor_.column + 1);
    }

    void Put(std::string_view text) { screen_.PrintAt(cursor_.row, cursor_.column, text, colour::Bright); }
    void MoveColumn(int step) { cursor_.column = std::clamp(cursor_.column + step, 1, ScreenColumns); }

    /// Passes over the separator and the title row below each group, as far as the text rows go.
    void MoveRow(int step) {
        int row = cursor_.row + step;
        for (const RowGroup& group : view_.groups) {
            const int separator = group.screen_row + group.count;
            if (separator + 2 <= LastTextRow && (row == separator || row == separator + 1)) row += 2 * step;
        }
        cursor_.row = std::clamp(row, FirstTextRow, LastTextRow);
    }

    Pc& pc_;
    Screen& screen_;
    View view_;
    Position cursor_;
    bool inserting_ = false;
};

std::optional<View> ShowEditorMenu(Pc& pc, const MessageWorkFile& file) {
    Screen& screen = pc.screen;
    ClearScreen(pc);
    screen.MoveTo(6, 1);
    screen.PrintLines({Concat("Open files: ", file.MessageFileName(), "  ", MessageWorkFileName), ""});
    screen.SetColour(colour::Bright);
    screen.PrintLines({
        "-------TEXT BUFFER EDITOR PROGRAM---------",
        "1......F6  F7  F8 ",
        "2......EXCHANGE    (CALL mode),   QSO B...",
        "3......EXCHANGE    (CQ  mode),   F11  F12 ",
        "       QSO before  and Name in NAME7.HAM, ",
        "4......QSO screen-1 ",
        "5......QSO screen-2 ",
        "",
    });
    screen.SetColour(colour::Normal);
    screen.PrintLines({"  Alt-H....HELP", "  Enter....Save and EXIT"});
    const int number = KeyValue(PromptOneKey(pc, EditorHelp));
    return number >= 1 && number <= Length(Views) ? std::optional{Views[number - 1]} : std::nullopt;
}

/// "row 51" or "rows 51 65".
std::string RowsNamed(const std::vector<int>& rows) {
    std::string named = rows.size() == 1 ? "row" : "rows";
    for (const int row : rows) named += Concat(" ", std::to_string(row));
    return named;
}

/// A comment row made or unmade in views 1-3 moves the pages: before the save cuts a row that the operator never saw
/// marked, or keeps the text that a mark hid, the editor says so and offers the pages as the logger will read them,
/// or the views above, where the comment row may be put back.
std::optional<View> WarnOfMovedPages(Pc& pc, const MessageWorkFile& file) {
    const MovedPages moved = file.PagesMovedSinceShown();
    if (!moved.Moved()) return std::nullopt;
    Screen& screen = pc.screen;
    screen.MoveTo(20, 1);
    screen.PrintLine("The pages have moved since views 4 and 5 showed them:", colour::Warning);
    if (!moved.cut.empty()) {
        screen.PrintLine(Concat("  saving cuts ", RowsNamed(moved.cut), " at column 54, under the call and name"),
                         colour::Warning);
    }
    if (!moved.unhidden.empty()) {
        screen.PrintLine(
            Concat("  saving keeps ", RowsNamed(moved.unhidden), " whole, with the text that the mark hid"),
            colour::Warning);
    }
    screen.PrintLine("  4 or 5...See the pages as the logger reads them   1-3...Back   Enter....Save", colour::Normal);
    const int number = KeyValue(PromptOneKey(pc, EditorHelp));
    return number >= 1 && number <= Length(Views) ? std::optional{Views[number - 1]} : std::nullopt;
}

}  // namespace

void EditMessageFile(Pc& pc, std::string_view offered_name) {
    MessageWorkFile file = LoadMessageFile(pc, offered_name);
    ScreenEditor editor{pc};
    for (;;) {
        std::optional<View> view = ShowEditorMenu(pc, file);
        if (!view) view = WarnOfMovedPages(pc, file);
        if (!view) break;
        pc.screen.Clear();
        ShowMacroKeyLegend(pc.screen);
        const std::vector<PlacedGroup> placed = Place(file, *view);
        ShowView(pc.screen, file, placed);
        editor.EditBufferScreen(*view);
        WriteViewRows(pc.screen, placed, file);
    }
    SaveMessageFile(pc, file);
}

}  // namespace vesk::tools

/*
 * Shows the log page by page or the QSOs of one call, and lets the operator correct rows, mark and
 * print QSL cards and change names. Run loops over Handle, whose Next value tells whether to wait
 * for another key, redraw the prompt, list again or leave. The listing functions record in listed_
 * which log row stands on each screen line, and edits find their row through it, so it must match
 * the screen. Text typed into a listed row exists only on the screen until Enter writes it back.
 */
#include "tools/log_browser.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "logger/records/call_index.h"
#include "tools/console.h"
#include "tools/log_view.h"
#include "tools/names.h"
#include "tools/qsl_printing.h"

namespace vesk::tools {
namespace {

constexpr std::string_view SecondLogName = "LOGI.111";
constexpr int PageLength = 20;
constexpr int LastCursorRow = 22;
constexpr int LastCursorColumn = 76;
constexpr int NamePromptRow = 23;
constexpr int NameRow = 24;
constexpr int ShortestCall = 3;

/// The log holds capitals, and of the national letters only "Å". Nothing for a key that cannot stand in it.
std::optional<char> NormalizeSearchKey(char key) {
    if (Contains("Ää"_cp, key)) return 'A';
    if (Contains("Öö"_cp, key)) return 'O';
    if (Contains("Åå"_cp, key)) return "Å"_ch;
    if (key < ' ' && key != ascii::CtrlC) return std::nullopt;
    // 'b' becomes 'B' by going down 32 codes. The same shift turns '{' into '[', and what is still
    // at 'a' or above after it is refused.
    const char capital = key >= 'a' ? static_cast<char>(key - 'a' + 'A') : key;
    return capital < 'a' ? std::optional{capital} : std::nullopt;
}

class Browser {
public:
    Browser(Pc& pc, std::string_view call)
        : pc_(pc), screen_(pc.screen), names_(OpenNameFile(pc)), log_(pc.drives, LogFileName), search_(call) {}

    void Run();

private:
    /// What follows a key.
    enum class Next { Key, Prompt, Listing, Leave };

    void GoToEndOfLog();
    void List();
    void ListMatches();
    bool AskForMore();
    void ShowName();
    void ShowPrompt();

    Next Handle(Key key);
    Next HandleExtended(Scan key);
    Next Type(char key);
    Next MoveCursor(Scan key);
    Next Page(int rows);

    bool OnPromptRow() const { return screen_.Cursor().row == PromptRow; }
    std::optional<int> RowUnderCursor() const;
    Next MarkQslReceived();
    void WriteBackLogRow();
    Next PromptNameUpdate();
    Next PrintCards();
    CardOrder AskCardOrder();

    Pc& pc_;
    Screen& screen_;
    NameFile names_;
    OpenedLog log_;

    std::string search_;
    bool search_done_ = false;  ///< the next character typed begins a new search
    // Padded to the call field, and kept when paging clears search_, so F9 still knows the call.
    // Empty until the first search.
    std::string searched_call_;
    // The first row of the page, or after a search the last match printed, from which PgUp and
    // PgDn go on.
    int list_start_ = FirstQsoRow;
    std::vector<int> listed_;        ///< the rows of the log that are on the screen, from its top
    int entry_row_ = LastCursorRow;  ///< where Up leads from the prompt
    std::optional<CardOrder> card_order_;
};

void Browser::Run() {
    // Also marks the search as done, so the first character typed replaces the call the browser
    // was opened with.
    GoToEndOfLog();
    for (Next next = Next::Listing; next != Next::Leave; next = Handle(pc_.keyboard.WaitForKey())) {
        if (next == Next::Listing) List();
        if (next != Next::Key) ShowPrompt();
    }
    screen_.MoveTo(NamePromptRow, 1);
}

// Listing

void Browser::GoToEndOfLog() {
    list_start_ = log_.file.NextFreeRow();
    search_done_ = true;
}

void Browser::List() {
    // The logger's input line closes a call with one of these.
    if (Length(search_) > 1 && Contains("<>", search_.back())) search_.pop_back();
    listed_.clear();
    if (CharAt(search_, 1) != ' ') {
        ListMatches();
        ShowName();
        return;
    }
    // Paging arrives with an empty search_ and keeps the start it has computed; other text that is
    // not searched for shows the end of the log.
    if (!search_.empty()) list_start_ = log_.file.NextFreeRow();
    // The corrected start is stored, so repeated PgDn at the end of the log does not add up and
    // one PgUp moves back at once.
    list_start_ = ShowLastRows(screen_, log_, list_start_, PageLength);
    for (int n = 0; n <= PageLength; ++n) listed_.push_back(list_start_ + n);
    entry_row_ = LastCursorRow;
}

void Browser::ListMatches() {
    StartListing(screen_, log_);
    for (int number = FirstQsoRow; number <= log_.file.NextFreeRow(); ++number) {
        if (!log_.file.Row(number)[qso_row::Call].starts_with(search_)) continue;
        // A full page is wiped only when a further match turns up, so the last page stays on the
        // screen.
        if (Length(listed_) > PageLength) {
            listed_.clear();
            StartListing(screen_, log_);
        }
        PrintLogRow(screen_, log_, number);
        listed_.push_back(number);
        list_start_ = number;
        if (Length(listed_) > PageLength && !AskForMore()) break;
    }
    // Five matches give the fifth list row. A full page of 21, like no match at all, gives the row
    // above the list, which MoveCursor corrects to the first list row.
    entry_row_ = FirstListRow - 1 + Length(listed_) % (PageLength + 1);
}

bool Browser::AskForMore() {
    screen_.Beep();
    screen_.Print("               ----- Enter Key = more -----");
    return pc_.keyboard.WaitForKey() == ascii::Enter;
}

void Browser::ShowName() {
    searched_call_ = LeftJustified(search_, qso_row::Call.Width());
    screen_.ClearRows(NameRow, NameRow);
    screen_.PrintAt(NameRow, 1, "Name......." + names_.LookUpName(searched_call_).value_or(""));
    screen_.PrintAt(NameRow, 30, "F8= Print QSL    F9= Name update    F10= QSL update", colour::Bright);
}

void Browser::ShowPrompt() {
    StartRow(pc_, PromptRow);
    screen_.PrintAt(PromptRow, 6, "F1=EXIT  PgUp, PgDn, Cursor, Alt-Help, F7= LOGI.111  or Call  ??  ", colour::Bright);
}

// Keys

Browser::Next Browser::Handle(Key key) {
    if (key.IsExtended()) return HandleExtended(key.scan);
    if (LeavesListing(key)) return Next::Leave;
    if (key != ascii::Enter) return Type(key.character);
    // Off the prompt row, Enter saves the line under the cursor. search_ and list_start_ are
    // untouched, so the listing that follows shows the saved state.
    if (!OnPromptRow()) WriteBackLogRow();
    search_done_ = true;
    return Next::Listing;
}

Browser::Next Browser::HandleExtended(Scan key) {
    const bool can_print = OnPromptRow() && Length(search_) >= ShortestCall;
    switch (key) {
        case Scan::F7:
            // search_ is kept, so a call that was looked up is looked up again in the second log.
            log_ = OpenedLog{pc_.drives, SecondLogName};
            GoToEndOfLog();
            return Next::Listing;
        case Scan::AltH:
            // The help text replaces the rows on the screen, so none of them may be found under
            // the cursor any more.
            listed_.clear();
            screen_.Clear();
            pc_.commands.Type("HAM_SEEK.HLP");
            return Next::Prompt;
        // When printing is not possible, F8 leaves the browser while Alt-P does nothing. F10 and
        // Alt-R differ in a contest log: F10 leaves, Alt-R still marks a row.
        case Scan::F8: return can_print ? PrintCards() : Next::Leave;
        case Scan::AltP: return can_print ? PrintCards() : Next::Key;
        case Scan::F9: return PromptNameUpdate();
        case Scan::F10: return IsContest(log_.contest) ? Next::Leave : MarkQslReceived();
        case Scan::AltR: return OnPromptRow() ? Next::Key : MarkQslReceived();
        case Scan::PgUp: return Page(-PageLength);
        case Scan::PgDn: return Page(+PageLength);
        case Scan::Up:
        case Scan::Down:
        case Scan::Left:
        case Scan::Right: return MoveCursor(key);
        default: return LeavesListing(key) ? Next::Leave : Next::Key;
    }
}

Browser::Next Browser::Type(char key) {
    const std::optional<char> character = NormalizeSearchKey(key);
    if (!character) return Next::Key;
    // The test for the prompt row comes first, so typing in a listed row leaves search_done_ set
    // for the next call.
    if (OnPromptRow() && std::exchange(search_done_, false)) search_.clear();
    if (screen_.Cursor().column > LastCursorColumn) return Next::Key;
    if (OnPromptRow()) search_ += *character;
    screen_.Print(Chr(*character), colour::Bright);
    return Next::Key;
}

Browser::Next Browser::MoveCursor(Scan key) {
    constexpr Position BelowList{PromptRow, 66};
    Position cursor{screen_.Cursor().row + RowStep(key), screen_.Cursor().column + ColumnStep(key)};
    if (OnPromptRow() && ColumnStep(key) != 0) {
        search_.clear();
        return Next::Prompt;
    }
    if (OnPromptRow() && key == Scan::Up) {
        cursor = {entry_row_, listed_row::Exchange.first};
        screen_.PrintAt(PromptRow, 1, "F1= Exit   Enter= Save one row " + Blanks(47), colour::Bright);
    }
    if (cursor.row > LastCursorRow) cursor = BelowList;
    screen_.MoveTo(std::max(cursor.row, FirstListRow), std::min(cursor.column, LastCursorColumn));
    return Next::Key;
}

Browser::Next Browser::Page(int rows) {
    list_start_ += rows;
    search_.clear();
    return Next::Listing;
}

// Changes

std::optional<int> Browser::RowUnderCursor() const {
    const auto index = static_cast<std::size_t>(screen_.Cursor().row - FirstListRow);
    // A cursor above the list gives a negative difference, which the cast makes a huge index, so
    // the first comparison refuses both sides. The blank rows of a short log are listed too, and
    // those past the next free row are refused here.
    if (index >= listed_.size() || listed_[index] > log_.file.NextFreeRow()) return std::nullopt;
    return listed_[index];
}

Browser::Next Browser::MarkQslReceived() {
    if (OnPromptRow()) screen_.Beep();
    if (const std::optional<int> number = RowUnderCursor()) {
        LogRow row = log_.file.Row(*number);
        const char flag = Lower(row.At(qso_row::QslFlag));
        const bool sent = flag == qsl_flag::Sent || flag == qsl_flag::Both;
        // Marking twice does no harm: both stays both, and received stays received.
        row.Set(qso_row::QslFlag, sent ? qsl_flag::Both : qsl_flag::Received);
        log_.file.Write(*number, row);
    }
    return Next::Listing;
}

void Browser::WriteBackLogRow() {
    const std::optional<int> number = RowUnderCursor();
    if (!number) return screen_.Beep();
    const LogRow before = log_.file.Row(*number);
    const LogRow after = EditedRow(before, screen_.TextAt(screen_.Cursor().row, 1, ScreenColumns), log_.contest);
    // Comes before the write, so that a failure in between does not leave a changed call beside
    // the old index.
    if (ChangesCallIndex(before, after)) VoidIndexOf(pc_.drives, log_.name);
    log_.file.Write(*number, after);
}

Browser::Next Browser::PromptNameUpdate() {
    if (searched_call_.empty()) {
        screen_.Beep();
        return Next::Prompt;
    }
    const std::string question = "Type name for " + searched_call_ + "  (** = Delete name)";
    screen_.PrintAt(NamePromptRow, 1, question + Blanks(34));
    screen_.MoveTo(NamePromptRow, 47);
    UpdateNameRecord(pc_, names_, searched_call_, Ask(pc_, "??"));
    // After a long answer or a warning the rows no longer stand where they were listed.
    const bool scrolled = !screen_.TextAt(NamePromptRow, 1, ScreenColumns).starts_with(question);
    return scrolled ? Next::Listing : Next::Prompt;
}

CardOrder Browser::AskCardOrder() {
    CardOrder order;
    StartRow(pc_, PromptRow);
    screen_.Print("P = LPT1   [Enter] = file");
    order.to_printer = WaitUpperKey(pc_) == 'P';
    screen_.PrintAt(PromptRow, 1, "How nany QSO(s) in one QSL   (2 to 5)");
    const int count = KeyValue(WaitUpperKey(pc_));
    if (count >= 2 && count <= MostQsosPerCard) order.layout.qsos_per_card = count;
    return order;
}

Browser::Next Browser::PrintCards() {
    // Asked once per browser; later cards go out with the same answers.
    if (!card_order_) card_order_ = AskCardOrder();
    PrintQslForCall(pc_, log_, names_, search_, *card_order_);
    return Next::Listing;
}

}  // namespace

// A call of fewer than three characters is dropped, and the browser opens on the end of the log.
void BrowseLog(Pc& pc, std::string_view call) { Browser{pc, Length(call) >= ShortestCall ? call : ""}.Run(); }

}  // namespace vesk::tools

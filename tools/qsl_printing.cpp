/*
 * Turns rows of the log into QSL cards, either from a menu or at once for a single station. The
 * menu works in two steps: one command lists the chosen QSOs, sorts them into LOGIQSL.SEQ and
 * saves their flags in the log; a later one reads that sorted file, groups its lines into cards
 * and appends them to LOGIQSL.LST. The sorted file is the link between the two, so it can be
 * edited in between. The direct way needs no list file: it marks the station's rows in memory,
 * makes its cards, and saves the log last.
 */
#include "tools/qsl_printing.h"

#include <algorithm>

#include "tools/console.h"
#include "tools/names.h"

namespace vesk::tools {
namespace {

constexpr std::string_view ListName = "LOGIQSL.ASC";
constexpr std::string_view SortedListName = "LOGIQSL.SEQ";
constexpr std::string_view PrintFileName = "LOGIQSL.LST";
constexpr std::string_view LogCopyName = "LOGIQSL.BAC";
constexpr int NoticeRow = AnswerRow;

char AskOnNoticeRow(Pc& pc, std::string_view text) {
    pc.screen.PrintAt(NoticeRow, 1, text, colour::Bright);
    const char key = PromptOneKey(pc);
    pc.screen.ClearRows(NoticeRow, NoticeRow);
    return key;
}

char Notify(Pc& pc, std::string_view text) {
    pc.screen.Beep();
    return AskOnNoticeRow(pc, text);
}

std::string OwnCallOf(const LogFile& log) { return log.Header()[header_row::OwnCall]; }

// Both ways of printing come through here before a flag is set or a card is made, so a log without
// the station's call ends the run with its QSOs still unmarked.
void CheckOwnCall(Pc& pc, const LogFile& log) {
    pc.screen.PrintLine();
    if (IsBlank(OwnCallOf(log))) throw FinalWarning{"CALL MISSING IN LOGI.ASC  ROW 1"};
}

// '3' gives 3, while Enter, '0' or '7' gives the largest card.
int QsosPerCard(char key) { return key >= '1' && key <= '5' ? KeyValue(key) : MostQsosPerCard; }

// The card must hold at least one QSO: its first line gives the call for the name lookup.
void PrintCard(Pc& pc, const QslCard& card, const NameFile& names, const QslTitle& title, CardOrder order) {
    const std::string bytes = CardBytes(card, names.LookUpName(card.front()[qsl_line::Call]), title, order.layout);
    if (order.to_printer) {
        pc.ports.Print(bytes);
    } else {
        // Appending lets the cards of several runs gather in the file until the menu's D key
        // removes it.
        pc.drives.Append(PrintFileName, bytes);
    }
}

void ShowCard(Screen& screen, const QslCard& card) {
    screen.Clear();
    screen.Print("Enter.....PRINT        Q.....EXIT,        C.....Continous PRINT     S.....STOP.");
    screen.MoveTo(4, 1);
    screen.PrintLine(card.front()[qsl_line::Call]);
    screen.PrintLine("    Date       UTC    Band  Mode   RS(T) ");
    screen.PrintLine("┌────────────┬───────┬────┬──────┬──────┐"_cp);
    for (const QslLine& qso : card) screen.PrintLine(Concat("│ "_cp, QsoFields(qso), " │"_cp));
}

void ShowQslTitle(Screen& screen, const QslTitle& title) {
    screen.Clear();
    screen.PrintLine("┌─────────────────────────┐"_cp);
    for (const auto& line : title) screen.PrintLine(Concat("│"_cp, line.Text(), "│"_cp));
    screen.PrintLine("└─────────────────────────┘"_cp);
    screen.MoveTo(11, 1);
    screen.PrintLines({" Any-key.....alter", " Enter.......Run  "});
}

// Works on its own copy of the title, which reaches the caller only when Enter is pressed.
QslTitle EditQslTitle(Pc& pc, QslTitle title) {
    for (Position at;;) {
        ShowQslTitle(pc.screen, title);
        // One row down and one column in, to get past the frame that ShowQslTitle draws.
        pc.screen.MoveTo(at.row + 1, at.column + 1);
        const Key key = pc.keyboard.WaitForKey();
        if (key == ascii::Enter) return title;
        // A plain key overwrites the character at the cursor, which then moves one column right.
        // In the last column it stays put, so the next key overwrites the same place.
        if (!key.IsExtended())
            title.at(static_cast<std::size_t>(at.row - 1)).Set({at.column, at.column}, key.character);
        // Keeping the row between 1 and the number of lines is what keeps the index `at.row - 1`
        // valid on the next key.
        at.row = std::clamp(at.row + RowStep(key), 1, Length(title));
        at.column = std::clamp(at.column + (key.IsExtended() ? ColumnStep(key) : 1), 1, TitleWidth);
    }
}

char ShowQslMenu(Pc& pc) {
    ClearScreen(pc);
    pc.screen.PrintLines({
        "-------------PRINT-QSL PROGRAM BY QZ7RX--------------",
        "    Use the following routines to print the QSL(s)   ",
        "1'st     D              Delete LOGIQSL.LST file",
        "2'nd     A or R or W    write and sort  LOGIQSL.SEQ",
        "3'rd     E              Verify LOGIQSL.SEQ file",
        "4'th     P              put    LOGIQSL.LST file",
        "5'th     X              Verify LOGIQSL.LST file",
        "6'th     L              Print  LOGIQSL.LST file",
        "",
        "--------------- QSL PRINT MENU ----------------------",
        "All........Write  LOGIQSL.SEQ             (all QSL(s)",
        "Received...Write  LOGIQSL.SEQ           (if received)",
        "Write......Write  LOGIQSL.SEQ (if not printed before)",
        "Put........Put    LOGIQSL.LST    or LPT1",
        "Del........Delete LOGIQSL.LST",
        "Edit.......Edit   LOGIQSL.SEQ",
        "Xedit......Edit   LOGIQSL.LST",
        "List.......Print  LOGIQSL.LST",
        "Title......Edit title of QSL ",
        "Q..........Exit",
    });
    return PromptOneKey(pc);
}

// Holds what has to outlast a single command: the log's name, whether it has been copied, and the
// title.
class QslMenu {
public:
    explicit QslMenu(Pc& pc) : pc_(pc) {}

    /// False for a key that leaves the menu.
    bool Obey(char key);

private:
    void WaitIfFailed(bool succeeded);
    void EditTitle();
    std::optional<OpenedLog> ChooseLog();
    int AskRow(std::string_view prompt);
    bool IsInLog(int first_row, const LogFile& log);
    void WriteQslList(QslChoice choice);
    void PrintQslCards();
    std::vector<QslLine> ReadSortedList(int first_line);
    void RunCards(const std::vector<QslCard>& cards, const NameFile& names, CardLayout layout);

    Pc& pc_;
    std::string log_name_{LogFileName};
    // Stays true after the first good copy, so that a later command does not overwrite LOGIQSL.BAC
    // with a log whose flags have already changed. After a failed copy it is still false, and the
    // next command tries again.
    bool log_copied_ = false;
    std::optional<QslTitle> title_;
};

bool QslMenu::Obey(char key) {
    switch (key) {
        // These three keys are the values of QslChoice, so the cast always yields one of its
        // enumerators.
        case 'A':
        case 'R':
        case 'W': WriteQslList(static_cast<QslChoice>(key)); break;
        case 'P': PrintQslCards(); break;
        case 'D': pc_.drives.Remove(PrintFileName); break;
        case 'E': WaitIfFailed(pc_.commands.Edit(SortedListName)); break;
        case 'X': WaitIfFailed(pc_.commands.Edit(PrintFileName)); break;
        case 'L': WaitIfFailed(pc_.commands.Print(PrintFileName)); break;
        case 'T': EditTitle(); break;
        default: return false;
    }
    return true;
}

/// The menu would wipe out the command's message.
void QslMenu::WaitIfFailed(bool succeeded) {
    if (succeeded) return;
    pc_.screen.Beep();
    PromptOneKey(pc_);
}

void QslMenu::EditTitle() {
    // The log is opened for the station's call only while there is no title yet; after that,
    // editing goes on from the last one.
    title_ = EditQslTitle(pc_, title_ ? *title_ : DefaultQslTitle(OwnCallOf(LogFile{pc_.drives, log_name_})));
}

/// Nothing when the log cannot be copied, as it must be before any of its flags change.
std::optional<OpenedLog> QslMenu::ChooseLog() {
    constexpr int ShortestName = 6;
    pc_.screen.Clear();
    pc_.screen.PrintLine("Log file ???    [Enter only] = " + log_name_);
    log_name_ = AskOr(pc_, "   ???", log_name_, ShortestName);
    pc_.drives.HoldFolderOf(log_name_);
    OpenedLog log{pc_.drives, log_name_};
    if (!log_copied_) {
        pc_.screen.MoveTo(22, 1);
        log_copied_ = pc_.commands.Copy(log_name_, LogCopyName);
        if (log_copied_) pc_.screen.PrintLines({Concat("COPY ", log_name_, "  ", LogCopyName, "    !!! DONE !!!"), ""});
        PromptOneKey(pc_);
        if (!log_copied_) return std::nullopt;
    }
    CheckOwnCall(pc_, log.file);
    return log;
}

// Clamps before the cast, since converting a double that does not fit an int is undefined: 1e12
// becomes 1000000. Zero and negative rows get through, and the callers deal with them.
int QslMenu::AskRow(std::string_view prompt) {
    constexpr double BeyondAnyLog = 1e6;
    return static_cast<int>(std::clamp(pc_.keyboard.ReadNumber(prompt), -BeyondAnyLog, BeyondAnyLog));
}

bool QslMenu::IsInLog(int first_row, const LogFile& log) {
    if (first_row >= log.NextFreeRow()) pc_.screen.Beep();
    return first_row < log.NextFreeRow();
}

void QslMenu::WriteQslList(QslChoice choice) {
    std::optional<OpenedLog> log = ChooseLog();
    if (!log) return;
    const int first = AskRow("First ROW of LOGI.ASC  ??? (RETURN = 1) ");
    const int last = AskRow("Last  ROW of LOGI.ASC  ???  (RETURN = all) ");
    if (!IsInLog(first, log->file)) return;

    // With NextFreeRow() at 101 the last QSO is in row 100. A last row of 0 or 500 then means 100,
    // and a first row of 0 is raised to FirstQsoRow.
    const int last_qso_row = log->file.NextFreeRow() - 1;
    const std::optional<Lines> list = ListQsls(log->file, choice, std::max(first, FirstQsoRow),
                                               last == 0 ? last_qso_row : std::min(last, last_qso_row));
    // The old sorted list goes first, so that when there is nothing to list, or too much, the P
    // command cannot print cards from an earlier run.
    pc_.drives.Remove(SortedListName);
    pc_.drives.WriteLines(ListName, list.value_or(Lines{}));
    pc_.screen.Beep();
    // Only the branch that sorts saves the log. In the other two the new flags are never written.
    if (!list) {
        pc_.keyboard.ReadLine("Too many QSL cards     (>2908)");
    } else if (list->empty()) {
        AskOnNoticeRow(pc_, "ERROR# 1032   NO QSL AVAILABLE TO PRINT ");
    } else {
        pc_.screen.MoveTo(LastTextRow, 1);
        pc_.screen.PrintLines({"", "SORTING   WAIT"});
        // No QSO counts as confirmed before it is in the list that the cards are printed from.
        if (pc_.commands.Sort(ListName, SortedListName)) log->file.SaveWhole();
        PromptOneKey(pc_);
    }
}

// Only reads the log, for the title, the header and the row check; WriteQslList has already saved
// the flags.
void QslMenu::PrintQslCards() {
    const std::optional<OpenedLog> log = ChooseLog();
    if (!log) return;
    const int first = AskRow("First ROW of LOGIQSL.SEQ  ??? (RETURN = 1) ");
    if (!IsInLog(first, log->file)) return;

    CardLayout layout;
    pc_.screen.Clear();
    layout.double_high = AskOnNoticeRow(pc_, "D = double-high") == 'D';
    layout.qsos_per_card = QsosPerCard(AskOnNoticeRow(pc_, "How many QSO(s) in one QSL card  1 to 5   [Enter] = 5 "));
    const NameFile names = OpenNameFile(pc_);
    // Must come before RunCards, which takes `title_.value()` and would throw without a title.
    EditTitle();
    PrintBrowserHeader(pc_.screen, log->contest);
    RunCards(GroupIntoCards(ReadSortedList(std::max(first, 1)), layout.qsos_per_card), names, layout);
}

std::vector<QslLine> QslMenu::ReadSortedList(int first_line) {
    // The fields of a list line reach column 36, so a file shorter than this holds no complete
    // QSO.
    constexpr int ShortestList = 20;
    if (pc_.drives.TestLength(SortedListName) < ShortestList) {
        Notify(pc_, "ERROR# 1032   EMPTY FILE SELECTED  (LOGIQSL.SEQ)");
        return {};
    }
    std::vector<QslLine> lines;
    int number = 0;
    for (const std::string& line : pc_.drives.ReadLines(SortedListName)) {
        if (++number <= first_line) pc_.screen.PrintLine(line);
        if (number >= first_line && !IsBlank(line)) lines.emplace_back(line);
    }
    // The list is empty in this case, as no line was reached that could be taken.
    if (number < first_line) pc_.keyboard.ReadLine("END OF FILE");
    return lines;
}

void QslMenu::RunCards(const std::vector<QslCard>& cards, const NameFile& names, CardLayout layout) {
    bool continuous = true;
    for (const QslCard& card : cards) {
        pc_.screen.PrintAt(1, 1, "Enter.....PRINT        Q.....EXIT,        C.....Continous PRINT,    S.....STOP.");
        // While running continuously, no key waiting counts as Enter, so the cards go through
        // without a stop. Otherwise each card waits for a key.
        const Key key = continuous ? pc_.keyboard.ReadKey().value_or(ascii::Enter) : pc_.keyboard.WaitForKey();
        const char letter = Upper(key.character);
        if (letter == 'Q') return;
        // S still prints the card at hand and makes the next one wait; C lets them run again. Any
        // key but Q prints.
        if (letter == 'C' || letter == 'S') continuous = letter == 'C';
        ShowCard(pc_.screen, card);
        // Giving only the layout leaves `to_printer` false, so the menu's cards go into
        // LOGIQSL.LST.
        PrintCard(pc_, card, names, title_.value(), {layout});
    }
}

/// Lists a QSO and marks it, in memory. False when it has had a card and is not to get another.
bool TakeOntoCard(Pc& pc, OpenedLog& log, int number, bool first_on_card) {
    LogRow qso = log.file.Row(number);
    const std::optional<char> flag = FlagAfterPrinting(qso);
    if (flag) {
        qso.Set(qso_row::QslFlag, *flag);
        log.file.Put(number, qso);
    }
    // Starts a new page before a log row would land on the row kept for notices.
    if (pc.screen.Cursor().row == NoticeRow) PrintBrowserHeader(pc.screen, log.contest);
    PrintLogRow(pc.screen, log, number);
    if (flag) return true;

    // The notice moves the cursor away, so its place is kept for the next log row to follow on
    // from.
    const Position next_row = pc.screen.Cursor();
    const char key = Notify(pc, first_on_card ? "!!!!!! QSL already prited !!!!!   Y = PRINT"
                                              : "!!!!!! QSL already printed !!!!!   Y = PRINT");
    pc.screen.MoveTo(next_row);
    return key == 'Y';
}

}  // namespace

void PrintQsl(Pc& pc, std::string_view tail) {
    // In "QSL/3PK1ABC", column 5 is the '3', column 6 the 'P', and the call K1ABC starts at column
    // 7. Anything but "P" in column 6 sends the cards to the file.
    constexpr Field Count{5, 5};
    constexpr Field Target{6, 6};
    if (tail.starts_with("QSL/")) {
        OpenedLog log{pc.drives, LogFileName};
        const CardOrder order{{QsosPerCard(CharAt(tail, Count.first))}, Target.In(tail) == "P"};
        PrintQslForCall(pc, log, OpenNameFile(pc), Mid(tail, Target.last + 1), order);
        return;
    }
    // One menu object serves the whole loop, so its log name, copy and title last from key to key.
    for (QslMenu menu{pc}; menu.Obey(ShowQslMenu(pc));) {
    }
    pc.screen.Clear();
}

void PrintQslForCall(Pc& pc, OpenedLog& log, const NameFile& names, std::string_view call, CardOrder order) {
    CheckOwnCall(pc, log.file);
    PrintBrowserHeader(pc.screen, log.contest);
    // Padded to the full width of the field, so that K1ABC matches only itself and not K1ABCD.
    const std::string call_field = LeftJustified(call, qso_row::Call.Width());
    bool worked = false;
    std::vector<QslLine> lines;
    for (int number = FirstQsoRow; number < log.file.NextFreeRow(); ++number) {
        if (log.file.Row(number)[qso_row::Call] != call_field) continue;
        worked = true;
        // The row is fetched again because TakeOntoCard puts the new flag into the log.
        if (TakeOntoCard(pc, log, number, lines.empty())) lines.push_back(MakeQslLine(log.file.Row(number)));
    }
    // Told only when no row has the call. If the operator has refused every reprint, no cards
    // follow and no notice appears.
    if (!worked) Notify(pc, "--END--");

    for (const QslCard& card : GroupIntoCards(lines, order.layout.qsos_per_card)) {
        PrintCard(pc, card, names, DefaultQslTitle(OwnCallOf(log.file)), order);
    }
    log.file.SaveWhole();  // only now: a card that the printer has refused was not sent
}

}  // namespace vesk::tools

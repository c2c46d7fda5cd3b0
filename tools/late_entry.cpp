/*
 * Takes QSOs from the keyboard and appends them to the log, one round of questions for each. Band,
 * mode and date are asked beforehand and kept in pattern_, from which each QSO starts as a copy. Q
 * travels as an exception, and its effect depends on where it is typed: in a QSO it leads back to
 * the band menu, at the date it ends Run, and in a menu it throws EndOfRun out of Run.
 */
#include "tools/late_entry.h"

#include <algorithm>
#include <optional>
#include <span>

#include "tools/console.h"
#include "tools/log_view.h"
#include "tools/names.h"

namespace vesk::tools {
namespace {

constexpr std::string_view BandMenu[] = {
    "╔════BANDS════╗ ╔═WARC-BANDS══╗"_cp,
    "║0.... 1.8 Mhz║ ║4....  10 Mhz║"_cp,
    "║1.... 3.5 Mhz║ ║7....  18 Mhz║"_cp,
    "║2....   7 Mhz║ ║8....  24 Mhz║"_cp,
    "║3....  14 Mhz║ ║9....  50 Mhz║"_cp,
    "║5....  21 Mhz║ ╚═════════════╝"_cp,
    "║6....  28 Mhz║"_cp,
    "║Q....  EXIT  ║"_cp,
    "╚═════════════╝"_cp,
};

// clang-format off
constexpr std::string_view ModeMenu[] = {
    "╔════ MODE ══════╗"_cp,
    "║1 .......CW     ║"_cp,
    "║2 .......SSB    ║"_cp,
    "║3 .......FM     ║"_cp,
    "║4 .......RTTY   ║"_cp,
    "║5 .......AMTOR  ║"_cp,
    "║6 .......PACTOR ║"_cp,
    "║7 .......G-TOR  ║"_cp,
    "║Q .......EXIT   ║"_cp,
    "╚════════════════╝"_cp,
};
// clang-format on

struct Question {
    int row;
    std::string_view prompt;
    // A plain function pointer, to which the lambdas below convert because they capture nothing.
    bool (*fits)(std::string_view answer);
    std::optional<Field> repeats = {};  ///< what Enter alone takes from the last QSO
};

bool IsDigits(std::string_view text, int count) { return Length(text) == count && std::ranges::all_of(text, IsDigit); }

/// The paperwork and the ADIF export take the date for a day of the calendar.
bool IsRealDate(std::string_view ddmmyy) {
    // The digits are checked before the text goes into a row, so CalendarDayOf has only the
    // calendar left to judge.
    if (!IsDigits(ddmmyy, qso_row::Date.Width())) return false;
    LogRow qso;
    qso.Set(qso_row::Date, ddmmyy);
    return CalendarDayOf(qso).has_value();
}

constexpr Question DateQuestion{15, "Date (ddmmyy)..", IsRealDate, qso_row::Date};
constexpr Question HourQuestion{16, "Time (hh)..", [](std::string_view hh) { return IsDigits(hh, 2) && Val(hh) <= 24; },
                                qso_row::StartHour};
constexpr Question MinuteQuestion{
    17, "Time (mm)..", [](std::string_view mm) { return IsDigits(mm, 2) && Val(mm) <= 59; }, qso_row::StartMinute};
constexpr Question CallQuestion{18, "Call.......", [](std::string_view call) { return Length(call) >= 3; }};
constexpr Question NameQuestion{19, "Name ???", [](std::string_view name) { return Length(name) <= 15; }};
constexpr Question QthQuestion{20, "QTH  ???", [](std::string_view) { return true; }};
constexpr Question ExchangeQuestion{19, "Exchange ???", [](std::string_view text) { return Length(text) <= 25; }};

/// The operator has answered a question with "Q".
struct Abandoned {};

class LateEntry {
public:
    explicit LateEntry(Pc& pc) : pc_(pc), names_(OpenNameFile(pc)), log_(pc.drives, LogFileName) {}

    void Run() {
        for (;;) {
            AskMenu(BandMenu, "0123456789", qso_row::BandDigit);
            AskMenu(ModeMenu, "1234567", qso_row::ModeDigit);
            if (!AskDate()) return;
            try {
                for (;;) EnterQso();
            } catch (const Abandoned&) {
                // pattern_ still has its band and mode, so Enter in the menus takes them again.
                continue;
            }
        }
    }

private:
    void AskMenu(std::span<const std::string_view> menu, std::string_view digits, Field field) {
        for (;; pc_.screen.Beep()) {
            ClearScreen(pc_, colour::Bright);
            pc_.screen.MoveTo(9, 1);
            for (const std::string_view line : menu) pc_.screen.PrintLine(line);
            const char key = PromptOneKey(pc_);
            if (key == 'Q') throw EndOfRun{};
            // A digit repeated with Enter passes the same test as a typed one, so nothing but the
            // menu's own digits gets into pattern_.
            const char digit = key == ascii::Enter ? pattern_.At(field) : key;
            if (Contains(digits, digit)) return pattern_.Set(field, digit);
        }
    }

    bool AskDate() {
        ShowLog();
        try {
            pattern_.Set(qso_row::Date, Ask(DateQuestion));
            return true;
        } catch (const Abandoned&) {
            return false;
        }
    }

    void ShowLog() {
        ShowLastRows(pc_.screen, log_, log_.file.NextFreeRow(), 10);
        pc_.screen.SetColour(colour::Bright);
    }

    std::string Ask(const Question& question) {
        for (;; pc_.screen.Beep()) {
            const std::string answer = Upper(AskOnRow(pc_, question.row, question.prompt));
            // Has to come before the call of fits: the QTH question accepts any text and would
            // take the Q as an answer.
            if (answer == "Q") throw Abandoned{};
            // Enter repeats a field of the last QSO without asking fits. In an empty log, or for a
            // question without repeats, the blank goes on to fits, so an empty date is refused and
            // an empty name accepted.
            if (answer.empty() && question.repeats && log_.file.QsoCount() > 0) {
                return log_.file.Row(log_.file.LastQsoRow())[*question.repeats];
            }
            if (question.fits(answer)) return answer;
        }
    }

    void EnterQso() {
        constexpr int LongestCall = 13;
        ShowLog();
        pc_.screen.PrintAt(PromptRow, 1, "Q.....MENU");
        LogRow qso = pattern_;
        qso.Set(qso_row::StartHour, Ask(HourQuestion));
        qso.Set(qso_row::StartMinute, Ask(MinuteQuestion));
        qso.Set(qso_row::EndTime, qso[qso_row::StartTime]);
        SetFullCall(qso, Left(Ask(CallQuestion), LongestCall));
        const bool everyday = log_.contest == Contest::Everyday;
        const std::string name = everyday ? Ask(NameQuestion) : "";
        qso.Set(qso_row::Exchange, everyday ? name + ' ' + Ask(QthQuestion) : Ask(ExchangeQuestion));
        // value() relies on AskMenu, which lets only the digits 1 to 7 into this field.
        const std::string_view report = DefaultRst(ModeOfDigit(qso.At(qso_row::ModeDigit)).value());
        qso.Set(qso_row::RstSent, report);
        qso.Set(qso_row::RstReceived, report);

        // With 1000 records, row 998 is still filled and row 999 refused. The test stands before
        // Append and the name update, so a refusal reaches neither file.
        if (log_.file.NextFreeRow() > log_.file.RecordCount() - 2) {
            pc_.screen.MoveTo(PromptRow, 1);
            throw FinalWarning{"ERROR !!! No roon for update,  run:   VESKUTIL ADD"};
        }
        log_.file.Append(qso);
        UpdateNameRecord(pc_, names_, qso[qso_row::Call], name);
    }

    Pc& pc_;
    NameFile names_;
    OpenedLog log_;
    LogRow pattern_;  ///< the band, the mode and the date, which hold for a run of QSOs
};

}  // namespace

void EnterLateQsos(Pc& pc) { LateEntry{pc}.Run(); }

}  // namespace vesk::tools

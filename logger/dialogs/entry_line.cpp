/*
 * Lets the operator fill in the report and the exchange and correct the call on one screen row.
 * The screen itself holds the typed text, and the row for the log is read back from it.
 * StartExchange shows the call with its look-up, EditExchange handles keys until Enter or until
 * the QSO is abandoned, and Row can then build the log row. The call is the exception: Row takes
 * it from the shared CurrentQso, so a corrected call must first go through CaptureCall.
 */
#include "logger/dialogs/entry_line.h"

#include <algorithm>

#include "logger/keys/typed_text.h"
#include "logger/qso/look_up.h"

namespace vesk::logger {
namespace {

using entry_line::Call;
using entry_line::Exchange;
using entry_line::RstReceived;
using entry_line::RstSent;

constexpr int BarBehindCall = Call.last + 1;
constexpr int BarBetweenReports = RstSent.last + 1;
constexpr int BarBeforeExchange = Exchange.first - 1;

}  // namespace

void EntryLine::StartExchange() {
    qso_.progress.state = QsoState::Exchange;
    ShowLookUp();
    if (!logbook_.IsEveryday()) screen_.PrintAt(entry_line::Row, Exchange.first, "--- -------", colour::Normal);
}

void EntryLine::ShowLookUp() {
    const bool editing = qso_.progress.edited.has_value();
    // An edited QSO is in the log already, so it is scored in its own place and not as a further
    // QSO.
    const Score preview = editing ? logbook_.PreviewLastQso(Row()) : logbook_.Scoring().ScoreExchange(Row());
    LookUpCall(qso_, logbook_, tncs_.Settings().band);
    // Stored after LookUpCall, so that the preview's index and countries are what the screen shows
    // and what CaptureCall tests for a duplicate.
    qso_.progress.earlier = preview.index;
    qso_.countries = preview.countries;
    qso_screen_.ShowCountries();
    qso_screen_.ShowEarlierQso();
    qso_screen_.ShowCall();
    qso_screen_.ShowPreview(preview);
    qso_screen_.ShowFields();
    line_.ShowInputStatus();
}

bool EntryLine::EditExchange() {
    // On a second pass, with the exchange taken once, the cursor starts in the exchange even in an
    // everyday log.
    const bool report_first = logbook_.IsEveryday() && !qso_.progress.exchange_taken;
    for (column_ = report_first ? RstReceived.first : Exchange.first; !keys_.IsAbandoned();) {
        // The key handlers step the column without checking its limits; this clamp keeps it
        // between the call and the end of the exchange.
        column_ = std::clamp(column_, Call.first, Exchange.last);
        screen_.MoveTo(entry_line::Row, column_);
        // A queued next call counts as Enter in each round. From the received report, the first
        // round moves to the exchange and the second one finishes it.
        const Keystroke key = qso_.next_call_queued ? Keystroke{ascii::Enter} : keys_.Next();
        if (key.character == ascii::Enter && column_ >= BarBeforeExchange) {
            // Typing on can carry the cursor out of the call without LeaveField, so a changed call
            // is captured here at the latest.
            if (TypedCall() != LeadingRun(Left(qso_.call, LongestCall), LowestCallCharacter)) CaptureCall();
            qso_.progress.exchange_taken = true;
            return true;
        }
        if (key.action == Action::MoveEditedQso) MoveEditedQso();
        MoveCursor(key.action);
        if (key.character) TypeKey(*key.character);
    }
    return false;
}

void EntryLine::MoveCursor(Action arrow) {
    if (arrow == Action::CursorLeft) --column_;
    if (arrow != Action::CursorRight) return;
    // The right arrow does not pass this bar: Enter or Tab must leave the call, because they
    // capture it.
    if (column_ == BarBehindCall) return qso_screen_.ShowEnterHint();
    ++column_;
}

/// A band or mode chosen just before the edit may have been meant for the last QSO. A second Alt-B takes it back.
void EntryLine::MoveEditedQso() {
    const LogRow& own = *qso_.progress.edited;
    // If the logged row put on the present band and mode equals itself, there is nowhere to move
    // it.
    if (InBandAndMode(own, tncs_.Settings().band, tncs_.Mode()) == own) return screen_.Beep();
    qso_.progress.edit_moved = !qso_.progress.edit_moved;
    const Score preview = logbook_.PreviewLastQso(Row());
    qso_.progress.earlier = preview.index;  // a duplicate on the other band
    qso_screen_.ShowPreview(preview);
    qso_screen_.ShowFields();
}

void EntryLine::TypeKey(char key) {
    if (key == ascii::Enter || (key == ascii::Tab && column_ < Exchange.first)) return LeaveField();
    if (key == ascii::Tab && column_ == Exchange.first) {
        column_ = entry_line::SecondItemColumn;
    } else if (key == ascii::Backspace && column_ >= RstSent.first) {
        // Backspace only moves the cursor and erases nothing. From the start of the sent report it
        // jumps to the start of the call.
        column_ = column_ > RstSent.first ? column_ - 1 : Call.first;
    } else if (const std::optional<char> typed = NormalizeTypedKey(key, tncs_.Mode().main); typed >= ' ') {
        // A character typed on a bar is dropped, but the cursor still moves on into the next
        // field.
        if (column_ != BarBetweenReports && column_ != BarBeforeExchange)
            screen_.PrintAt(entry_line::Row, column_, Chr(*typed), colour::Normal);
        ++column_;
    }
}

void EntryLine::LeaveField() {
    // Tested before the column is overwritten. The sent report counts as part of the call here, so
    // leaving it captures the call too.
    const bool in_call = column_ < BarBetweenReports;
    column_ = in_call && logbook_.IsEveryday() ? RstReceived.first : Exchange.first;
    if (in_call) CaptureCall();
}

std::string EntryLine::TypedCall() const {
    return LeadingRun(screen_.TextAt(entry_line::Row, Call.first, Call.Width()), LowestCallCharacter);
}

/// A call that has been wiped out is put back: no QSO is logged without one.
void EntryLine::CaptureCall() {
    const std::string call = TypedCall();
    if (!call.empty()) {
        qso_.call = qso_.unlogged_call = call;
        qso_.progress.call_corrected = true;
    }
    ShowLookUp();
    if (call.empty() || (qso_.progress.earlier.duplicate && !qso_.progress.edited)) screen_.Beep();
}

LogRow EntryLine::Row() const {
    const auto typed = [this](Field field) { return screen_.TextAt(entry_line::Row, field.first, field.Width()); };
    // An edited QSO starts from its logged row and so keeps its date, start time and whatever is
    // not typed on this row. A new one starts blank and gets the stamp taken when the call was
    // entered.
    LogRow row = qso_.Placed(qso_.progress.edited.value_or(LogRow{}), tncs_.Settings().band, tncs_.Mode());
    if (!qso_.progress.edited) {
        row.Set(qso_row::Date, qso_.start.ddmmyy);
        row.Set(qso_row::StartTime, qso_.start.hhmm);
    }
    SetFullCall(row, qso_.call);
    row.Set(qso_row::RstReceived, LeadingRun(typed(RstReceived), LowestCallCharacter));
    row.Set(qso_row::Exchange, typed(Exchange));
    return row;
}

}  // namespace vesk::logger

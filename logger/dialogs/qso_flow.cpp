/*
 * Runs the operator's main loop: characters build a call on the input line, Enter starts a QSO
 * with it, messages and exchange follow, and a finished QSO goes into the log. QsoKeys carries out
 * most function keys while this code waits, and hands back only characters and a few actions. The
 * state of the QSO is shared through CurrentQso. WorkStation ends in ResetQso whether the QSO is
 * logged or not, and ResetQso also takes back a QTC group that was not logged.
 */
#include "logger/dialogs/qso_flow.h"

#include "logger/files/failure.h"
#include "logger/keys/typed_text.h"
#include "logger/qso/look_up.h"
#include "logger/records/suite_error.h"

namespace vesk::logger {

void QsoFlow::MainLoop() {
    ResetQso();
    qso_screen_.Draw();
    ShowBackupNotices();  // of the start-up, such as a backup that no place takes
    while (!view_.load_menu_wanted) {
        // QsoKeys allows CQ, QRZ and editing the last QSO only in the idle state, so an emptied
        // line must lead back to it.
        if (line_.IsEmpty()) qso_.progress.state = QsoState::Idle;
        // Looked at before waiting for a key, so a call queued during the last QSO is worked at
        // once.
        if (qso_.next_call_queued) {
            TakeNextCall();
            continue;
        }
        qso_screen_.ShowClock();
        qso_screen_.TakeOffOldWarnings();
        line_.PlaceCursor();
        const Keystroke key = keys_.Next();
        if (key.character) TypeKey(*key.character);
        if (key.action == Action::CursorLeft) line_.MoveTo(line_.Column() - 1);
        if (key.action == Action::CursorRight) line_.MoveTo(line_.Column() + 1);
        // QsoKeys hands this action back only when idle and with a QSO in the log, so there is a
        // last row to edit.
        if (key.action == Action::EditLastQso) FailingWith(key.rr, [this] { EditLastQso(); });
        // Tested after the key, because CheckCallLive may just have stopped the QSO.
        if (qso_.progress.stopped) ResetQso();
    }
}

void QsoFlow::ResetQso() {
    qso_.progress = {};
    TakeBackUnloggedGroup();
    qso_screen_.DrawNewQso();
}

void QsoFlow::TakeBackUnloggedGroup() {
    if (qtc_.BeginQso()) copy_log_.Write({" --- QTC DELETED ---"});
}

// The call

void QsoFlow::TakeNextCall() {
    // Cleared before the length test: the main loop reads no key while this is set, so a call that
    // is too short would keep it here forever.
    qso_.next_call_queued = false;
    if (Length(qso_.next_call) < ShortestCall) return;
    // The queued call is moved out, so it cannot be taken twice. ResetQso leaves unlogged_call
    // alone, and WorkStation picks it up there.
    qso_.unlogged_call = std::exchange(qso_.next_call, {});
    ResetQso();
    WorkStation();
}

void QsoFlow::TypeKey(char key) {
    if (key == ascii::CtrlC) return pc_.screen.Beep();
    const std::optional<char> character = NormalizeTypedKey(key, tncs_.Mode().main);
    if (!character && key != ascii::Enter) return;
    if (line_.IsEmpty()) {
        ResetQso();
    } else {
        qso_.progress.state = QsoState::Typing;
    }
    if (key == ascii::Enter) {
        // On an empty line unlogged_call stays as it was, so Enter works the station of an
        // abandoned QSO again. After a logged QSO it is empty, and WorkStation only beeps.
        if (!line_.IsEmpty()) ReadTypedCall();
        return WorkStation();
    }
    line_.Type(Chr(*character), colour::WhiteOnGreen);
    // The duplicate check runs as soon as a blank or another character outside a call is typed,
    // without waiting for Enter.
    const bool ends_call = *character < LowestCallCharacter || *character > 'Z';
    if (switches_.dupe_check && ends_call && line_.Column() > ShortestCall) CheckCallLive();
    if (line_.Column() >= ScreenColumns) line_.MoveTo(1);
}

void QsoFlow::ReadTypedCall() {
    std::string call = pc_.screen.TextAt(InputLine::Row, 1, LongestCall);
    // Whatever follows the first blank or end mark is ignored. A call of five characters leaves
    // the cursor in column 6.
    call = call.substr(0, call.find_first_of(Concat(' ', macro::EndOfInput)));
    line_.MoveTo(Length(call) + 1);
    if (Length(call) < LongestCall) pc_.screen.PrintAt(InputLine::Row, line_.Column(), " ▀"_cp, colour::WhiteOnGreen);
    qso_.unlogged_call = call;
}

void QsoFlow::CheckCallLive() {
    ReadTypedCall();
    qso_.call = qso_.unlogged_call;
    LookUpCall(qso_, logbook_, tncs_.Settings().band);
    qso_screen_.ShowCountries();
    qso_screen_.ShowEarlierQso();
    qso_screen_.ShowStatusRow();
    if (!qso_.progress.earlier.duplicate) return;
    pc_.screen.Beep();
    // In CALL mode a duplicate ends the QSO, and the main loop resets it. In CQ mode the call
    // stays on the line, since WorkStation answers a duplicate with a message.
    qso_.progress.stopped = !tncs_.Settings().cq_mode;
}

// The QSO

void QsoFlow::WorkStation() {
    if (qso_.unlogged_call.empty()) {
        pc_.screen.Beep();
        return ResetQso();
    }
    qso_.call = qso_.unlogged_call;
    // The start time is that of entering the call, before any message goes out; the end time is
    // taken in FinishedRow.
    qso_.start = pc_.clock.Stamp();
    qso_.start_row = logbook_.Log().NextFreeRow();
    LookUpCall(qso_, logbook_, tncs_.Settings().band);
    qso_screen_.ShowClock();
    qso_screen_.ShowStatusRow();

    const bool cq_mode = tncs_.Settings().cq_mode;
    // A short call or one with a question mark is still incomplete, so a duplicate found for it
    // does not stop the QSO. The call can be corrected on the entry line.
    const bool whole_call = Length(qso_.call) >= ShortestCall && !Contains(qso_.call, '?');
    if (switches_.dupe_check && whole_call && qso_.progress.earlier.duplicate) {
        pc_.screen.Beep();
        if (cq_mode) canned_.SendDupeReply();
    } else if (cq_mode ? RunCqSequence() : RunCallSequence()) {
        return LogQso();
    }
    ResetQso();
}

/// False when the QSO is abandoned.
bool QsoFlow::RunCqSequence() {
    canned_.SendReport();
    entry_.StartExchange();
    if (!entry_.EditExchange()) return false;
    canned_.SendThanks();
    return true;
}

bool QsoFlow::RunCallSequence() {
    canned_.SendOwnCallMessage();
    entry_.StartExchange();
    if (!entry_.EditExchange()) return false;

    // The report has been sent already if the operator sent MSG-1 by hand in a contest during the
    // first edit. Then only Enter is awaited; otherwise the exchange goes out now and the entry
    // line opens a second time.
    const bool exchange_due = !qso_.progress.report_sent;
    if (exchange_due) canned_.SendCallExchange();
    PromptForEnter();
    if (!exchange_due && !WaitForEnter()) return false;
    // The query message clears exchange_taken while Enter is awaited, which also opens the entry
    // line again.
    if ((exchange_due || !qso_.progress.exchange_taken) && !entry_.EditExchange()) return false;
    if (logbook_.IsEveryday()) canned_.SendThanks();
    return true;
}

void QsoFlow::PromptForEnter() {
    pc_.screen.PrintAt(InputLine::Row, 1, " !!!!!  [Enter]  or  Fx ", colour::YellowOnGreen);
}

bool QsoFlow::WaitForEnter() {
    while (!keys_.IsAbandoned()) {
        line_.PlaceCursor();
        // The queued call is tested first, so no key is awaited then. Function keys still work
        // here, as Next carries them out.
        if (qso_.next_call_queued || keys_.Next().character == ascii::Enter) return true;
    }
    return false;
}

// The log

LogRow QsoFlow::FinishedRow() const {
    // Reads the fields from the screen, so it must run before ResetQso draws a new QSO.
    LogRow row = entry_.Row();
    row.Set(qso_row::EndTime, pc_.clock.Stamp().hhmm);
    return row;
}

void QsoFlow::LogQso() {
    const bool waedc = logbook_.CurrentContest() == Contest::Waedc;
    LogRow row = FinishedRow();
    // FinishQso runs in every contest, though the note is stored in WAEDC only. It must come
    // before the ResetQso below, which takes back the group of an unfinished QSO.
    if (const std::string note = qtc_.FinishQso(); waedc && !note.empty()) row.Set(qso_row::QtcNote, note);
    logbook_.LogQso(row);
    if (waedc) logbook_.StoreQtcCounters(qtc_.GroupStart(), qtc_.NextGroup());
    qso_screen_.NoteQsoLogged();
    if (logbook_.AddName() == NameFile::Added::FileFull) qso_screen_.ShowNameFileFull();
    ShowBackupNotices();
    // Otherwise Enter on the empty line would work the logged station again.
    qso_.unlogged_call.clear();
    ResetQso();
    // Thrown last, when this QSO is in the log and the screen is ready for a new one.
    if (logbook_.IsFull()) throw SuiteError{ErrorNumber::LogFull};
}

/// A deleted QSO claims none of the QTCs that it was sent: they go out again, to another station.
void QsoFlow::DeleteLastQso() {
    // The group is found through the QSO's row, so this comes before the deletion. Outside WAEDC
    // no group is touched.
    const bool group_back =
        logbook_.CurrentContest() == Contest::Waedc && qtc_.TakeBackGroupOf(logbook_.Log(), logbook_.LastRow());
    if (!group_back) return logbook_.DeleteLastQso();
    // The counters go along with the deletion, so the log holds the group numbers from before this
    // QSO.
    logbook_.DeleteLastQso(std::pair{qtc_.GroupStart(), qtc_.NextGroup()});
    copy_log_.Write({" --- QTC DELETED ---"});
}

void QsoFlow::ShowBackupNotices() {
    for (const BackupNotice notice : logbook_.TakeBackupNotices()) qso_screen_.ShowBackupNotice(notice);
}

/// Nothing changes until the operator has decided, so a hang-up leaves the QSO as it was.
void QsoFlow::EditLastQso() {
    ResetQso();
    const LogRow row = logbook_.Log().Row(logbook_.LastRow());
    // Set after ResetQso, which clears the progress. From here on the entry line builds on the
    // logged row instead of a blank one.
    qso_.progress.edited = row;
    qso_.call = FullCall(row);
    qso_.name = logbook_.Names().LookUpName(qso_.call);
    // The band is that of the logged QSO, not the one set now.
    qso_.countries = logbook_.Scoring().LookUpPrefix(qso_.call, BandOf(row));
    qso_screen_.ShowEditedQso(row);
    // Abandoning the edit is the way to delete the QSO.
    if (entry_.EditExchange()) {
        logbook_.ReplaceLastQso(FinishedRow());
    } else {
        DeleteLastQso();
    }
    ShowBackupNotices();
    qso_.unlogged_call.clear();
    ResetQso();
}

}  // namespace vesk::logger

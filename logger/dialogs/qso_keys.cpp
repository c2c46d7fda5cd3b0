/*
 * Waits for the next event and carries out the keys of the QSO screen itself, so that the loops of
 * its callers see only characters and a few actions. Next passes a bar key to Dispatch, which
 * returns cursor and edit actions and runs the others with the screen saved before and repaired
 * after. Several keys mean one thing during an exchange and another when idle, which is decided
 * from the shared CurrentQso. An action that has no case here goes on to CommonActions.
 */
#include "logger/dialogs/qso_keys.h"

#include <algorithm>

#include "logger/dialogs/menus.h"
#include "logger/files/failure.h"
#include "logger/qso/look_up.h"

namespace vesk::logger {
namespace {

constexpr BarKey CqKey{KeyGroup::Upper, 6};
constexpr int LongestPickedCall = 15;
constexpr char NoBandChosen = 'X';

// These actions draw over the QSO screen, so Dispatch puts the saved picture back after them. A
// new action that covers the screen must be added here, or only the fields are redrawn.
bool CoversScreen(Action action) {
    using enum Action;
    constexpr Action Covering[] = {OpenTerminal, Seek,           Score,         Statistics, SelectMode,
                                   ModeMenu,     Help,           EnterNextCall, CopyScreen, ClusterScreen,
                                   BandMenu,     ReloadMessages, SendInfoFile};
    return std::ranges::count(Covering, action) > 0;
}

}  // namespace

// An empty Keystroke means that the event has been dealt with; the caller looks at its own state
// and asks again.
Keystroke QsoKeys::Next() {
    const Event event = NextOrAutoCq();
    if (const BarKey* const key = std::get_if<BarKey>(&event)) return Dispatch(*key);
    if (const Position* const pointer = std::get_if<Position>(&event)) PickUpWord(*pointer);
    const char* const character = std::get_if<char>(&event);
    if (character == nullptr) return {};
    if (*character != ascii::Esc) return {.character = *character};
    // Esc stops the QSO here and does not reach the caller as a character.
    actions_.StopQso();
    return {};
}

/// Any key stops the automatic CQ. When its time is up, it is the CQ key.
Event QsoKeys::NextOrAutoCq() {
    const std::optional<Duration> left = canned_.UntilAutoCq();
    if (!left) return input_.Next();
    // The countdown is printed elsewhere on the screen, so the cursor has to go back to where the
    // operator types.
    const Position cursor = screen_.Cursor();
    qso_screen_.ShowAutoCq(static_cast<int>(std::chrono::round<std::chrono::seconds>(*left).count()));
    screen_.MoveTo(cursor);

    // The time may have run out before the wait begins; a negative rest becomes zero.
    Event event = input_.Next(std::max(*left, Duration{}));
    if (std::holds_alternative<std::monostate>(event)) {
        // The wait can end early without an event. The automatic CQ then stays on, and the next
        // call waits for the rest.
        if (canned_.UntilAutoCq() > Duration{}) return event;
        // The expired time takes the same way through Dispatch as a pressed key, with the same
        // tests for idle and for the TNC.
        event = CqKey;
    }
    canned_.StopAutoCq();
    qso_screen_.ShowAutoCq(std::nullopt);
    return event;
}

void QsoKeys::PickUpWord(Position pointer) {
    std::string word = input_.WordUnder(pointer);
    if (word.empty()) return;
    // On the input line the picked word replaces the call from column 1 on. During an exchange it
    // is typed where the cursor stands.
    if (screen_.Cursor().row == InputLine::Row && !qso_.InExchange()) {
        line_.MoveTo(1);
        word = Left(word, LongestPickedCall);
    }
    // The word goes in as if typed. The blank behind it ends the call, which sets off the live
    // duplicate check.
    input_.Type(word + ' ');
}

Keystroke QsoKeys::Dispatch(BarKey key) {
    const Route route = actions_.RouteOf(key);
    const Action action = route.action;
    // These act on the line that the caller is editing, so they are handed back and not run here.
    if (action == Action::CursorLeft || action == Action::CursorRight || action == Action::MoveEditedQso) {
        return {.action = action};
    }
    // If one of these conditions fails, the action goes on to Run, which beeps for it.
    if (action == Action::EditLastQso && qso_.IsIdle() && logbook_.Log().QsoCount() > 0) {
        return {.action = action, .rr = route.rr};
    }

    // Taken before the action runs, since the action may draw over the screen.
    const std::optional<Video> saved = qso_screen_.SaveQsoScreen();
    FailingWith(route.rr, [&] { Run(action, key); });
    if (CoversScreen(action)) {
        qso_screen_.RestoreQsoScreen(saved);
    } else {
        qso_screen_.ShowFields();
    }
    return {};
}

void QsoKeys::Run(Action action, BarKey key) {
    const auto toggle = [](bool& on) { on = !on; };
    switch (action) {
        case Action::OpenTerminal: return terminal_.RunTerminal();
        case Action::ClusterScreen: return cluster_.RunClusterScreen();
        case Action::Seek: return SeekCall();
        case Action::Score: return RunScore("PO");
        case Action::Statistics: return RunScore("PU1");
        case Action::BandMenu: return ShowBandMenu();
        case Action::CqOrMessage: return SendCqOrMessage();
        case Action::QrlOrMessage: return SendQrlOrMessage();
        case Action::QrzOrMessage: return SendQrzOrMessage();
        case Action::CqOnOtherTnc: return CqOnOtherTnc();
        case Action::Msg3: return SelectExtraMessage(Item::Msg3);
        case Action::Msg4: return SelectExtraMessage(Item::Msg4);
        case Action::ToggleCqCall: return toggle(tncs_.Settings().cq_mode);
        case Action::ToggleDupeCheck: return toggle(switches_.dupe_check);
        case Action::ToggleTransmit: return toggle(switches_.transmit_on);
        case Action::CycleLength: return CycleMessageLength();
        case Action::StepRst: return StepRstDown();
        case Action::EditLastQso: return screen_.Beep();
        case Action::EnterNextCall: qso_.next_call = AskNextCall(screen_, input_, tncs_.Mode().main); return;
        // Only the flag is set: EditExchange and WaitForEnter then end as if Enter had been
        // pressed, and the main loop takes the call.
        case Action::TakeNextCall: qso_.next_call_queued = true; return;
        case Action::CycleLayout: toggle(view_.split); return windows_.DrawWindows();
        default: return actions_.Run(action, key);
    }
}

// Messages

void QsoKeys::SendCqOrMessage() {
    if (qso_.InExchange()) {
        // In a contest MSG-1 is the exchange, which CALL mode then does not send a second time.
        if (SendInExchange(Item::Msg1) && !logbook_.IsEveryday()) qso_.progress.report_sent = true;
        return;
    }
    // Typing a call is neither idle nor an exchange, so the key beeps then and sends nothing.
    if (!qso_.IsIdle() || !tncs_.CanCallCq()) return screen_.Beep();
    qso_.progress = {};
    canned_.SendCq();
}

void QsoKeys::SendQrlOrMessage() {
    if (qso_.InExchange()) {
        // SendInExchange beeps by itself when nothing is sent, so its result is not needed.
        SendInExchange(Item::Msg2);
    } else if (!qso_.IsIdle() || !canned_.SendStoredMessage(Item::Qrl)) {
        screen_.Beep();
    }
}

void QsoKeys::SendQrzOrMessage() {
    // With transmitting off, the key falls through to the idle test and beeps during an exchange.
    if (qso_.InExchange() && switches_.transmit_on) {
        canned_.SendQueryMessage();
        // The exchange is asked for again, so RunCallSequence must open the entry line once more
        // even if it had been taken.
        qso_.progress.exchange_taken = false;
        return;
    }
    if (!qso_.IsIdle() || !tncs_.CanCallCq()) return screen_.Beep();
    qso_.progress = {};
    canned_.SendQrz();
}

bool QsoKeys::SendInExchange(Item item) {
    // With transmitting off the message is not even tried; both failures give the same beep.
    const bool sent = switches_.transmit_on && canned_.SendStoredMessage(item);
    if (!sent) screen_.Beep();
    return sent;
}

void QsoKeys::CqOnOtherTnc() {
    if (!tncs_.CanSwitchTnc() || !qso_.IsIdle()) return screen_.Beep();
    // The second switch undoes this one, also when the CQ is refused on the other TNC. The idle
    // test above keeps SendCqOrMessage from sending MSG-1 instead.
    actions_.SwitchTnc();
    SendCqOrMessage();
    actions_.SwitchTnc();
}

void QsoKeys::SelectExtraMessage(Item item) {
    // Stored before Enter is typed, as the loop that reads this Enter goes on with the QSO.
    qso_.progress.extra_message = item;
    input_.Type(Chr(ascii::Enter));
}

void QsoKeys::CycleMessageLength() {
    using enum MessageLength;
    // The order is Long, Medium, Short and then Long again.
    switches_.length = switches_.length == Long ? Medium : switches_.length == Medium ? Short : Long;
}

void QsoKeys::StepRstDown() {
    OperatingMode& mode = tncs_.Mode();
    // In a contest the key does not step: it sets the report back to the default of the mode.
    if (IsContest(logbook_.CurrentContest())) {
        mode.rst_sent = DefaultRst(mode.LogMode());
    } else {
        mode.StepRstDown();
    }
}

// The other programs

void QsoKeys::SeekCall() {
    companions_.Run(SuiteProgram::Vesksub, "SEEK/" + qso_.call);
    // The log is reopened before the look-up, so that this reads what the other program has left.
    logbook_.Reopen();
    if (qso_.InExchange()) LookUpCall(qso_, logbook_, tncs_.Settings().band);
}

void QsoKeys::RunScore(std::string_view verb) {
    companions_.Run(SuiteProgram::Veskutil, verb);
    // The score programs call for fewer files to be reopened than SeekCall does, and the look-up
    // on the screen stays.
    logbook_.ReopenLogAndPrefixes();
}

void QsoKeys::ShowBandMenu() {
    std::string choices;
    for (const TncId tnc : {TncId::Tnc1, TncId::Tnc2}) {
        const bool asked = tnc == TncId::Tnc1 || tncs_.Setup().HasTnc2();
        // Without a second TNC no menu is shown for it, but its place in the string is still
        // filled with X.
        const std::optional<Band> band = asked ? AskBand(screen_, input_, tnc) : std::nullopt;
        // In a contest 10 MHz is refused before it is stored, and the menu ends with a beep.
        if (band == Band::Mhz10 && IsContest(logbook_.CurrentContest())) return screen_.Beep();
        if (band) tncs_.Settings(tnc).band = *band;
        choices += band ? Digit(*band) : NoBandChosen;
    }
    // The rig's program gets one character for each TNC and then the digit of the log mode. A band
    // chosen on the first TNC only gives its digit, X and the mode.
    if (tncs_.Setup().config.HasRig()) companions_.Run(SuiteProgram::Vesksub, choices + Digit(tncs_.Mode().LogMode()));
    // Whether the station is a duplicate depends on the band, so a QSO in its exchange is looked
    // up again.
    if (qso_.InExchange()) LookUpCall(qso_, logbook_, tncs_.Settings().band);
}

}  // namespace vesk::logger

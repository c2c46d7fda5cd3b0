/*
 * Carries out the actions that the QSO screens and the terminal have in common. `RouteOf` first
 * turns a key into a route according to the current state, and `Run` then performs an action,
 * mostly by handing it to the TNC control, transmitter, companions or logbook. What is allowed or
 * reset depends on whether the terminal is shown, an exchange is going on or a QTC session is
 * open.
 */
#include "logger/dialogs/common_actions.h"

#include "logger/dialogs/menus.h"
#include "logger/dialogs/screen_copy.h"

namespace vesk::logger {
namespace {

constexpr int ShortestInfoFile = 100;

}  // namespace

Route CommonActions::RouteOf(BarKey key) {
    const Route route = RouteKey(key, {.on_terminal = view_.OnTerminal(),
                                       .qtc_session = qtc_.InSession(),
                                       .editing_last_qso = qso_.progress.edited.has_value(),
                                       .dual_port = tncs_.Setup().IsDualPort()});
    // The session is closed during routing, so whatever the caller does with the route already
    // finds it ended.
    if (route.ends_qtc_session) qtc_.EndSession();
    return route;
}

void CommonActions::Run(Action action, BarKey key) {
    switch (action) {
        case Action::Refuse: return pc_.screen.Beep();
        case Action::Quit: view_.load_menu_wanted = true; return;
        case Action::Help: return companions_.Run(SuiteProgram::Veskhelp);
        case Action::CopyScreen: return CopyScreenToLog();
        case Action::Stop: return StopQso();
        case Action::SwitchTnc: return SwitchTnc();
        case Action::Invert: return tncs_.ToggleInvertFlag();
        case Action::SpeedUp: return tncs_.StepSpeed(TncCommand::SpeedUp);
        case Action::SpeedDown: return tncs_.StepSpeed(TncCommand::SpeedDown);
        case Action::SendInfoFile: return SendInfoFile();
        case Action::SelectMode: return SelectMode(static_cast<ModeEntry>(key.number));
        case Action::ModeMenu:
            // Leaving the menu without a choice gives no entry, and both the mode and the HELL
            // flag stay as they are.
            if (const std::optional<ModeEntry> entry = AskMode(pc_.screen, input_, tncs_.Setup().IsDualPort())) {
                tncs_.Mode().hell = false;  // Alt-P keeps HELL, but the menu tells it from PSK31
                SelectMode(*entry);
            }
            return;
        case Action::StopCommand: tncs_.SendStopCommand(); return transmitter_.ResetInput();
        case Action::ReloadMessages:
            messages_.ChooseMessageFile(logbook_.Log().Header());
            // The rules come from the message file, so they are passed on only after the new file
            // has been chosen.
            return logbook_.ChangeRules(messages_.File().rules);
        default: return;
    }
}

void CommonActions::StopQso() {
    // On the terminal the QSO is left unmarked and only the transmission stops.
    if (!view_.OnTerminal()) qso_.progress.stopped = true;
    transmitter_.Stop();
}

void CommonActions::SwitchTnc() {
    // An open QTC session blocks the switch everywhere, but an unfinished exchange does so only
    // outside the terminal.
    if (qtc_.InSession() || (qso_.InExchange() && !view_.OnTerminal())) return pc_.screen.Beep();
    tncs_.ToggleActiveTnc();
    windows_.DrawWindows();
}

void CommonActions::ReloadMessages() {
    messages_.Reload(logbook_.Log().Header());
    logbook_.ChangeRules(messages_.File().rules);
}

void CommonActions::SelectMode(ModeEntry entry) {
    // The station being worked is the target during an exchange, and otherwise an empty text. An
    // empty text still selects the mode, whereas no value at all cancels below.
    std::optional<std::string> target = qso_.InExchange() ? qso_.call : "";
    if (entry == ModeEntry::Amtor) {
        // If the sound card serves the active TNC, the selcal already called is used without
        // asking. Otherwise the operator is asked and may decline, which leaves the mode
        // unchanged.
        const bool modem = tncs_.Setup().SoundCard() == tncs_.State().active;
        target = modem ? tncs_.CalledSelcal() : AskSelcal(pc_.screen, input_, tncs_);
    }
    if (!target) return;
    tncs_.SelectMode(entry, *target);
    if (view_.OnTerminal()) transmitter_.ResetInput();
}

void CommonActions::CopyScreenToLog() {
    // In the WAEDC that is how a received group of QTCs is kept.
    if (logbook_.CurrentContest() == Contest::Waedc) qtc_.NoteReceivedGroup();
    CopyHfWindowsToLog(pc_, copy_log_, windows_.Contents(), qso_.call);
}

void CommonActions::SendInfoFile() {
    const std::optional<std::string> name = AskInfoFile(pc_.screen, pc_.keyboard);
    // Redrawn before the answer is examined, so that the question disappears from the screen after
    // a cancel as well.
    windows_.DrawWindows();
    if (!name) return;
    if (const std::optional<Lines> lines = ReadFileToSend(pc_.drives, *name, ShortestInfoFile)) {
        for (const std::string& line : *lines) transmitter_.FlushTransmitText(Concat(line, CrLf));
        return;
    }
    // Reached when the file could not be taken for sending. A cancelled question has already
    // returned without a beep.
    pc_.screen.Beep();
    if (tncs_.Setup().IsDualPort()) pc_.screen.Beep();
}

}  // namespace vesk::logger

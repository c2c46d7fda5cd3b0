/*
 * Runs a keyboard loop in which an event is a typed character, a bar key or a click, and sends
 * text through the transmitter. Whatever is to be sent is first put on the input line, be it
 * typed, inserted by a macro or read back from a screen row. resend_row_ decides what a key means:
 * while it is empty the operator is typing, otherwise the next character key sends the chosen row.
 * The loop ends through leaving_ or the load menu request, and Leave then clears the terminal's
 * state before the QSO screen's TNC and column are put back.
 */
#include "logger/dialogs/terminal.h"

#include <algorithm>

#include "logger/files/failure.h"
#include "logger/keys/typed_text.h"

namespace vesk::logger {
namespace {

using LineEnd = Transmitter::LineEnd;

constexpr int LongestTypedLine = 78;
constexpr char HighestPskControl = 14;
constexpr Position QtcMessage{2, 1};
constexpr Position ClickOnInputLine{InputLine::Row, 20};

}  // namespace

void Terminal::RunTerminal() {
    const TncId qso_screen_tnc = tncs_.State().active;
    const int qso_screen_column = line_.Column();
    view_.screen = ScreenId::TerminalPage1;
    tncs_.AssumeAmtorLink();
    // The terminal goes on with the TNC it used last, which may differ from the QSO screen's.
    if (terminal_tnc_ != qso_screen_tnc) tncs_.ToggleActiveTnc();
    transmitter_.ResetInput();
    screen_.Draw("");

    // leaving_ is still true from an earlier visit that ended by key, so it is cleared before the
    // first test.
    for (leaving_ = false; !leaving_ && !view_.load_menu_wanted;) {
        PlaceCursor();
        const Event event = input_.Next();
        if (const char* const key = std::get_if<char>(&event)) TypeKey(*key);
        if (const BarKey* const key = std::get_if<BarKey>(&event)) Dispatch(*key);
        if (const Position* const click = std::get_if<Position>(&event)) Click(*click);
        // A line that gets past column 78 is sent as if by Enter. The test follows each event
        // because function keys add text too.
        if (line_.Column() > LongestTypedLine) EndLine();
    }
    Leave();
    // One step puts the QSO screen's TNC back and remembers the terminal's own for the next visit.
    terminal_tnc_ = std::exchange(tncs_.State().active, qso_screen_tnc);
    view_.screen = ScreenId::Qso;
    line_.MoveTo(qso_screen_column);
}

void Terminal::Leave() {
    transmitter_.Stop();
    tncs_.StopKeyedTncs();  // the other one may have been left on transmit
    if (qtc_.TakeReloadRequest()) actions_.ReloadMessages();
    if (!tncs_.Setup().IsDualPort()) qtc_.CountGroup();
    view_.roll = Roll::Off;
    tncs_.State().command_mode = false;
    resend_row_.reset();
    pc_.screen.SetCursorShape(CursorShape::Underline);
}

void Terminal::PlaceCursor() {
    pc_.screen.SetCursorShape(resend_row_ ? CursorShape::Block : CursorShape::Underline);
    pc_.screen.MoveTo(resend_row_ ? Position{*resend_row_, 1} : Position{InputLine::Row, line_.Column()});
}

/// A click on another row sends that row again from the clicked column.
void Terminal::Click(Position pointer) {
    if (pointer.row != InputLine::Row) return ResendScreenLine(pointer, LineEnd::Silent);
    // The cursor stands there only until the next pass puts it back where the typing goes on, which happens before
    // the screen is shown: the click changes nothing that the operator sees.
    pc_.screen.MoveTo(ClickOnInputLine);
    pc_.screen.ShowCursor();
}

// Function keys

void Terminal::Dispatch(BarKey key) {
    const Route route = actions_.RouteOf(key);
    std::string typed = line_.Text();
    // The roll ends and the page is drawn before the action runs, so an action that reads a row
    // off the screen finds the page there.
    if (route.stops_roll && view_.roll != Roll::Off) {
        view_.roll = Roll::Off;
        screen_.Draw(typed);
    }
    // An error leaves the terminal as a Failure, with the key's rr unless the error names its own.
    FailingWith(route.rr, [&] { Run(route.action, key); });
    if (!route.redraws_terminal) return;
    // The action may have cleared the screen, started the line anew or added to it.
    typed = Left(typed, line_.Column() - 1) + Mid(line_.Text(), Length(typed) + 1);
    screen_.Draw(typed);
}

void Terminal::Run(Action action, BarKey key) {
    switch (action) {
        case Action::CursorUp: return ChooseRow(-1);
        case Action::CursorDown: return ChooseRow(+1);
        case Action::CursorLeft: return line_.MoveTo(line_.Column() - 1);
        case Action::CursorRight: return line_.MoveTo(line_.Column() + 1);
        case Action::LeaveTerminal: leaving_ = true; return;
        case Action::CycleRoll: return CycleRoll();
        case Action::StartQtcs: return StartQtcSession();
        case Action::ChangeQtcGroup: return ChangeQtcGroup();
        case Action::InsertWorkedCall: return line_.Type(Chr(macro::CallDeCall), colour::Bright);
        case Action::InsertNextCall: return line_.Type(Chr(macro::NextCallDeCall), colour::Bright);
        case Action::DosMenu: return dos_menu_.RunDosMenu();
        case Action::Xmit: return tncs_.SendTncCommand(TncCommand::Xmit);
        case Action::Over: return SendExtraCommand(TncCommand::Over);
        case Action::SecondOver: return SendExtraCommand(TncCommand::SecondOver);
        case Action::SwitchPage:
            view_.screen = view_.screen == ScreenId::TerminalPage1 ? ScreenId::TerminalPage2 : ScreenId::TerminalPage1;
            return;
        case Action::Stop:
        // A stop also gives up the chosen row; the stopping itself is left to the shared actions.
        case Action::StopCommand: resend_row_.reset(); [[fallthrough]];
        default: return actions_.Run(action, key);
    }
}

void Terminal::CycleRoll() {
    view_.roll = view_.roll == Roll::Off            ? Roll::ReceivedText
                 : view_.roll == Roll::ReceivedText ? Roll::PacketText
                                                    : Roll::Off;
}

void Terminal::StartQtcSession() {
    if (!screen_.OffersQtcs()) return pc_.screen.Beep();
    if (!qtc_.HasFullGroup(logbook_.Log())) return screen_.ShowTooFewQtcs();
    qtc_.BeginSession();
    // The message is read back from row 2 of the screen, so that row must show it at this point.
    ResendScreenLine(QtcMessage, LineEnd::Silent);
}

// The session ends even on a page that offers no QTCs. Before a group has been sent the key only
// steps the group size; afterwards it takes the group back and notes that in the copy log.
void Terminal::ChangeQtcGroup() {
    qtc_.EndSession();
    if (!screen_.OffersQtcs()) return;
    if (!qtc_.HasSentGroup()) return qtc_.StepGroupSize();
    qtc_.TakeBackGroup();
    copy_log_.Write({"--F9-QTC DELETED-- !!!"});
}

void Terminal::SendExtraCommand(TncCommand command) {
    const Submode submode = tncs_.Mode().submode;
    // In a submode keyed by hand the command is dropped unless a transmission is running.
    if (IsKeyedByHand(submode) && !transmitter_.IsTransmitting()) return;
    tncs_.SendTncCommand(command);
    if (submode == Submode::Amtor || submode == Submode::Pactor) return;
    transmitter_.ResetInput();
    resend_row_.reset();
}

// Typing

void Terminal::TypeKey(char key) {
    const bool command_mode = tncs_.State().command_mode;
    // In command mode Ctrl-C is no longer special and goes on as a typed character. So does Esc,
    // except on a dual-port setup, where it still stops the QSO.
    if (key == ascii::CtrlC && !command_mode) return EnterCommandMode();
    if (key == ascii::Esc && (!command_mode || tncs_.Setup().IsDualPort())) {
        resend_row_.reset();
        return actions_.StopQso();
    }
    const bool as_typed = key == ascii::Enter || command_mode || IsFullAscii(tncs_.Mode().submode);
    const std::optional<char> character = as_typed ? key : NormalizeTypedKey(key, tncs_.Mode().main);
    // A key that the mode cannot take does nothing, even when a row is chosen.
    if (!character) return;
    // The key only triggers the sending: its character is dropped, and the input line is cleared
    // to make room for the row. Enter differs from other keys in adding a line end.
    if (resend_row_) {
        line_.ClearTxLine();
        return ResendScreenLine({*resend_row_, 1}, key == ascii::Enter ? LineEnd::NewLine : LineEnd::Silent);
    }
    if (key == ascii::Enter) return EndLine();
    TypeCharacter(*character);
}

void Terminal::TypeCharacter(char character) {
    const OperatingMode& mode = tncs_.Mode();
    const bool psk = mode.main == MainMode::Psk31;
    line_.Type(Chr(character), colour::Bright);
    if (psk && character <= HighestPskControl && !transmitter_.IsSendingKeys() && !tncs_.Setup().IsDualPort()) {
        // In PSK31 a control key is meant for the TNC.
        transmitter_.SkipTransmitCommand();
        transmitter_.TransmitLine();
        transmitter_.ResetInput();
    } else if (transmitter_.IsSendingKeys() || (IsLinked(mode.submode) && !psk)) {
        // While keys are being sent, or in a linked submode outside PSK31, each character goes out
        // at once. Otherwise it waits on the input line for EndLine.
        transmitter_.TransmitLine();
    }
}

void Terminal::EndLine() {
    line_.Type(Chr(macro::EndOfInput), colour::Bright);
    transmitter_.TransmitLine(LineEnd::NewLine);
    line_.ClearTxLine();
}

void Terminal::EnterCommandMode() {
    const std::string typed = line_.Text();
    // The first TNC with a packet port refuses command mode with a warning, and the roll then
    // stays as it was.
    if (tncs_.State().active == TncId::Tnc1 && tncs_.Setup().HasPacketPort()) {
        ShowWarning(pc_, ErrorNumber::CtrlCInHostMode);
    } else {
        tncs_.State().command_mode = true;
        view_.roll = Roll::ReceivedText;
    }
    screen_.Draw(typed);
    transmitter_.SkipTransmitCommand();
}

/// Up from the input line is the last row of the page, and down from there the input line.
void Terminal::ChooseRow(int step) {
    // No chosen row counts as PageRows + 1, the input line. Up from row 1 gives max(0, 1) and
    // stays there; down from the input line gives PageRows + 2, which is off the page and leaves
    // the choice empty.
    const int row = std::max(resend_row_.value_or(PageRows + 1) + step, 1);
    resend_row_ = row <= PageRows ? std::optional{row} : std::nullopt;
}

void Terminal::ResendScreenLine(Position from, LineEnd line_end) {
    // The length runs to the right edge: the whole row from column 1, a single character from
    // column ScreenColumns.
    line_.Type(ResendText(pc_.screen.TextAt(from.row, from.column, ScreenColumns + 1 - from.column)), colour::Bright);
    transmitter_.TransmitLine(line_end);
    line_.ClearTxLine();
    resend_row_.reset();
}

}  // namespace vesk::logger

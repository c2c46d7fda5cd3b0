/*
 * Takes text from the input line, expands its macros and hands it to the active TNC, with transmit
 * and receive commands around it where the mode needs them. SendMessage runs the whole course for
 * a ready message, while TransmitLine can be called again as a line grows. Between such calls
 * transmitting_ keeps a second transmit command from going out.
 */
#include "logger/transmit/transmitter.h"

#include <utility>

namespace vesk::logger {

void Transmitter::SendMessage(std::string_view message, Colour colour) {
    line_.ClearTxLine();
    line_.Type(message, colour);
    // A message that begins with the end glyph has nothing to send, so the TNC is not keyed for
    // it.
    if (!message.starts_with(macro::EndOfInput)) TransmitLine();
    ResetInput();
}

void Transmitter::SendBroadcast(std::string_view message) {
    Submode& submode = tncs_.Mode().submode;
    // Commands are looked up by submode, so the broadcast form has to stay in place until
    // SendMessage has sent the last of them.
    const Submode chosen = std::exchange(submode, BroadcastForm(submode));
    SendMessage(message);
    submode = chosen;
}

void Transmitter::TransmitLine(LineEnd line_end) {
    const bool literal = tncs_.State().command_mode;
    if (IsListening(tncs_.Mode().submode) && !literal) return;
    text_sent_ = true;

    const std::string line = line_.Text();
    std::string text;
    char last = ' ';
    for (int column = line_.SendColumn(); column <= Length(line) && !EndsLine(last); ++column) {
        last = CharAt(line, column);
        // The text before the rule goes out, but EndTransmission is not reached, so the
        // transmission stays open.
        if (last == InputLine::Rule) return FlushTransmitText(text);
        if (column == 1 && !transmitting_) SwitchToTransmit();
        if (!literal && StopsSending(last)) return FlushTransmitText(text);
        // What stands before the name is handed over ahead of its expansion.
        if (!literal && last == macro::NameMessage) FlushTransmitText(std::exchange(text, {}));
        if (!EndsLine(last)) text += !literal && IsMacro(last) ? macros_.Expand(last) : Chr(last);
        line_.MarkSent(column);
    }
    FlushTransmitText(text);
    if (!view_.OnTerminal() || last == macro::EndOfTransmission) {
        EndTransmission();
    } else if (line_end == LineEnd::NewLine && line.ends_with(macro::EndOfInput)) {
        FlushTransmitText(Chr(ascii::Cr));
    }
}

void Transmitter::FlushTransmitText(std::string_view text) {
    if (text.empty()) return;
    transmitting_ = text_sent_ = true;
    tncs_.SendText(text);
}

void Transmitter::SwitchToTransmit() {
    const TncSetup& setup = tncs_.Setup();
    const Submode submode = tncs_.Mode().submode;
    // A PTC-II has PSK31 in the place of G-TOR, and that has to be keyed.
    const bool has_ptc = !setup.IsDualPort() && (setup.IsPtc(TncId::Tnc1) || setup.IsPtc(TncId::Tnc2));
    // Set even where no command goes out, so that Stop still acts on a mode that keys itself.
    transmitting_ = true;
    const bool keys_itself = submode == Submode::Pactor || (submode == Submode::Gtor && !has_ptc);
    if (!keys_itself && !IsListening(submode)) tncs_.SendTncCommand(TncCommand::Transmit);
}

void Transmitter::EndTransmission() {
    if (view_.OnTerminal() && IsLinked(tncs_.Mode().submode)) return;  // the link keeps its direction until OVER
    tncs_.SendTncCommand(TncCommand::Receive);
    transmitting_ = text_sent_ = false;
}

void Transmitter::ResetInput() {
    transmitting_ = text_sent_ = false;
    line_.ClearTxLine();
}

void Transmitter::Stop() {
    // SendMessage ends by clearing transmitting_, so a TNC that it left keyed on a linked terminal
    // shows only in IsKeyed.
    if (transmitting_ || tncs_.IsKeyed()) tncs_.SendTncCommand(TncCommand::Stop);
    ResetInput();
}

}  // namespace vesk::logger

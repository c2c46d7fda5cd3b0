#pragma once

#include <string>
#include <string_view>

#include "logger/transmit/macro_source.h"

namespace vesk::logger {

/// Sends the input line to the active TNC, and switches it between transmit and receive.
class Transmitter {
public:
    enum class LineEnd { Silent, NewLine };

    Transmitter(const View& view, TncControl& tncs, InputLine& line, MacroSource& macros)
        : view_(view), tncs_(tncs), line_(line), macros_(macros) {}

    /// Puts a message on the input line and sends it.
    void SendMessage(std::string_view message, Colour colour = colour::Normal);
    /// The same for a CQ, which AMTOR and PACTOR send without a link.
    void SendBroadcast(std::string_view message);
    /// Sends what has not been sent of the input line.
    void TransmitLine(LineEnd line_end = LineEnd::Silent);
    /// Hands a text over as it stands.
    void FlushTransmitText(std::string_view text);

    bool IsTransmitting() const { return transmitting_; }
    /// What follows is meant for the TNC itself, and gets no transmit command.
    void SkipTransmitCommand() { transmitting_ = true; }
    /// Once a line of a transmission is out, every further key goes at once.
    bool IsSendingKeys() const { return text_sent_; }

    /// Forgets the transmission and starts an empty line.
    void ResetInput();
    /// The same, after stopping a TNC that is transmitting.
    void Stop();

private:
    void SwitchToTransmit();
    void EndTransmission();

    const View& view_;
    TncControl& tncs_;
    InputLine& line_;
    MacroSource& macros_;
    bool transmitting_ = false;
    bool text_sent_ = false;
};

}  // namespace vesk::logger

#pragma once

#include <optional>
#include <string>

#include "logger/transmit/transmitter.h"

namespace vesk::logger {

/// The standard messages of the QSO screen, each in the length that the operator has chosen.
class CannedMessages {
public:
    CannedMessages(const Clock& clock, const MessageFile& messages, CurrentQso& qso, const Switches& switches,
                   TncControl& tncs, Transmitter& transmitter)
        : clock_(clock), messages_(messages), qso_(qso), switches_(switches), tncs_(tncs), transmitter_(transmitter) {}

    // On a function key.
    void SendCq();
    void SendQrz();
    void SendQueryMessage();
    /// False when the item holds no message.
    bool SendStoredMessage(Item item);

    // In the course of a QSO, unless TX is off.
    void SendOwnCallMessage();
    void SendDupeReply();
    void SendReport();
    void SendCallExchange();
    void SendThanks();

    /// Nothing unless the last CQ is one that repeats itself.
    std::optional<Duration> UntilAutoCq() const;
    void StopAutoCq() { auto_cq_time_.reset(); }

private:
    const std::string& InChosenLength(Item short_form) const;
    std::string CorrectedCall() const;
    void SendAsCq(std::string_view message);
    void SendIfOn(std::string_view message, Colour colour = colour::Normal);

    const Clock& clock_;
    const MessageFile& messages_;
    CurrentQso& qso_;
    const Switches& switches_;
    TncControl& tncs_;
    Transmitter& transmitter_;
    std::optional<Duration> auto_cq_time_;
};

}  // namespace vesk::logger

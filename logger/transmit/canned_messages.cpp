/*
 * Looks up a message, adds what the QSO calls for and hands it to the transmitter, which expands
 * the macros in it. SendCq and SendQrz go through SendAsCq, which sets the CQ flag that SendThanks
 * later reads to choose its wording. SendCq also sets the time that UntilAutoCq counts down to,
 * but nothing here sends the CQ again by itself.
 */
#include "logger/transmit/canned_messages.h"

namespace vesk::logger {
namespace {

constexpr int ShortestStoredMessage = 4;
constexpr int AutoCqLeadSeconds = 3;
constexpr int LastContestWithLongThanks = 40;

}  // namespace

const std::string& CannedMessages::InChosenLength(Item short_form) const {
    // The lengths of one message have to stay in consecutive rows, short form first, because the
    // chosen length is added to the row as a number.
    return messages_[static_cast<Item>(RowOf(short_form) + static_cast<int>(switches_.length))];
}

std::string CannedMessages::CorrectedCall() const { return qso_.progress.call_corrected ? Chr(macro::WorkedCall) : ""; }

void CannedMessages::SendCq() {
    const std::string& message = InChosenLength(Item::CqShort);
    const std::size_t marker = message.find(macro::AutoCq);
    if (marker == std::string::npos) return SendAsCq(message);
    // The pause counts from the start of the CQ, so it grows with the own call.
    const int pause =
        AutoCqLeadSeconds + Length(tncs_.Setup().config.own.call) + WholeVal(message.substr(marker + 1, 2));
    // A call of six characters and "15" after the marker give 3 + 6 + 15 = 24 seconds.
    auto_cq_time_ = clock_.Uptime() + std::chrono::seconds{pause};
    // The marker and what follows it are cut off, so the digits of the pause are not sent.
    SendAsCq(message.substr(0, marker) + macro::EndOfInput);
}

void CannedMessages::SendQrz() { SendAsCq(InChosenLength(Item::QrzShort)); }

void CannedMessages::SendAsCq(std::string_view message) {
    tncs_.Settings().cq_mode = true;
    transmitter_.SendBroadcast(message);
}

void CannedMessages::SendQueryMessage() { transmitter_.SendMessage(InChosenLength(Item::QueryShort)); }

bool CannedMessages::SendStoredMessage(Item item) {
    // Fewer than four characters count as no message, and nothing is sent.
    if (Length(messages_[item]) < ShortestStoredMessage) return false;
    transmitter_.SendMessage(messages_[item]);
    return true;
}

void CannedMessages::SendOwnCallMessage() { SendIfOn(InChosenLength(Item::AnswerShort), {Hue::Red, Hue::Blue}); }

void CannedMessages::SendDupeReply() { SendIfOn(Concat(qso_.call, ' ', messages_[Item::DupeReply])); }

void CannedMessages::SendReport() { SendIfOn(InChosenLength(Item::ReportShort)); }

void CannedMessages::SendCallExchange() { SendIfOn(CorrectedCall() + InChosenLength(Item::CallExchangeShort)); }

void CannedMessages::SendThanks() {
    if (!tncs_.Settings().cq_mode) return SendIfOn(InChosenLength(Item::CallModeThanksShort));
    // Contest 40 still gets the long wording and 41 the brief one; either is used only when
    // another call is queued.
    const bool brief = static_cast<int>(messages_.rules.contest) > LastContestWithLongThanks;
    const std::string_view before_next_call = brief ? "TU QSL." : "└TU QSL SK..NEW├"_cp;
    SendIfOn(Concat(CorrectedCall(), qso_.next_call_queued ? before_next_call : InChosenLength(Item::ThanksShort)));
}

void CannedMessages::SendIfOn(std::string_view message, Colour colour) {
    if (switches_.transmit_on) transmitter_.SendMessage(message, colour);
}

std::optional<Duration> CannedMessages::UntilAutoCq() const {
    // The result falls below zero once the time has passed, until StopAutoCq or another repeating
    // CQ.
    return auto_cq_time_ ? std::optional{*auto_cq_time_ - clock_.Uptime()} : std::nullopt;
}

}  // namespace vesk::logger

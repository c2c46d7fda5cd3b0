// What the characters of a message stand for.
#pragma once

#include <optional>
#include <string>

#include "logger/records/message_file.h"
#include "logger/tnc/operating_mode.h"

namespace vesk::logger {

constexpr bool IsMacro(char c) { return c >= macro::PreviousExchange && c <= macro::NextCallDeCall; }
constexpr bool EndsLine(char c) { return c == macro::EndOfInput || c == macro::EndOfTransmission; }
/// Nothing is sent from such a character on: it belongs to a frame or a rule on the screen.
constexpr bool StopsSending(char c) {
    return (c > macro::NextCallDeCall && !EndsLine(c)) || c == "▒"_ch || c == "║"_ch;
}

struct MacroValues {
    OwnData own;
    std::string own_zone;
    OperatingMode mode;
    bool everyday = false;

    std::string worked_call;
    std::optional<std::string> name;
    bool worked_before = false;
    int qso_number = 0;
    std::string start_time;
    std::string previous_exchange;
    std::string next_call;
    std::optional<Item> extra_message;
};

/// The text of any macro but the QTC group.
std::string ExpandMacro(char glyph, const MacroValues& values, const MessageFile& messages);

}  // namespace vesk::logger

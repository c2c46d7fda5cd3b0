/*
 * Splits the stream of a dual-port TNC by port, a byte at a time. Possible markers gather in
 * marker_, possible prompts in held_, and Release hands out the held text under the port set at
 * that moment. Whether port_ changes before or after Release therefore decides which side gets the
 * text.
 */
#include "logger/tnc/port_parser.h"

#include <utility>

namespace vesk::logger {
namespace {

constexpr char MarkerStart = '|';
constexpr char PromptStart = 'p';
constexpr int LongestMarker = 6;
constexpr int PromptLength = 3;

}  // namespace

PortText PortParser::Read(char byte) {
    if (byte == ascii::Cr && port_ == RadioPort::Packet) {
        marker_.clear();
        held_ += byte;
        return Release();
    }
    return byte == MarkerStart || !marker_.empty() ? ReadMarker(byte) : ReadText(byte);
}

PortText PortParser::ReadMarker(char byte) {
    if (byte == MarkerStart) marker_.clear();
    marker_ += byte;
    if (marker_ != "|0: " && marker_ != "|A: ") {
        // Something that starts like a marker but is none is dropped at six characters, not passed
        // on as text.
        if (Length(marker_) >= LongestMarker) marker_.clear();
        return {port_, {}};
    }
    PortText of_old_port = Release();
    port_ = std::exchange(marker_, {}) == "|A: " ? RadioPort::Packet : RadioPort::Hf;
    return of_old_port;
}

PortText PortParser::ReadText(char byte) {
    if (byte == ascii::Cr) {
        // No prompt holds a line end, and the next line may begin with one.
        PortText line_so_far = held_.empty() ? PortText{port_, {}} : Release();
        // The CR waits because a prompt may follow. Several in a row count as one.
        cr_held_ = true;
        return line_so_far;
    }
    held_ += byte;
    if (held_ == "p1 ") {
        // The result is ignored on purpose: prompt and held CR both vanish.
        Release();
        port_ = RadioPort::Hf;
    } else if (held_ == "p2 ") {
        // A line end replaces the prompt, so packet text starts on a new line.
        held_ = ascii::Cr;
        port_ = RadioPort::Packet;
        // "a" passes at once, but "pse" waits for a fourth character.
        return Release();
    } else if (held_.front() != PromptStart || Length(held_) > PromptLength) {
        return Release();
    }
    return {port_, {}};
}

PortText PortParser::Release() {
    if (std::exchange(cr_held_, false)) held_.insert(held_.begin(), ascii::Cr);
    return {port_, std::exchange(held_, {})};
}

}  // namespace vesk::logger

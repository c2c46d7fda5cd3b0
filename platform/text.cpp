/*
 * Cuts, pads, splits and reads texts for callers that count columns from 1 and may ask for more
 * than a text has. Count turns a negative size into 0 and Mid holds its start and length to the
 * text, so Left, Right and the padding functions can pass on whatever they compute. Numbers are
 * read by ReadLeadingNumber, and IsNumber uses the rest that it leaves to tell a whole number from
 * a text that only begins with one.
 */
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vesk {
namespace {

std::size_t Count(int count) { return static_cast<std::size_t>(std::max(count, 0)); }

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), map);
    return result;
}

struct LeadingNumber {
    bool found = false;
    double value = 0;
    std::string_view rest;
};

LeadingNumber ReadLeadingNumber(std::string_view text) {
    // For a text of blanks the search gives npos, which the minimum turns into the size, as
    // remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // With one sign taken off, this rejects a second one, as in "--5", and words such as "inf"
    // that from_chars would read.
    if (!IsDigit(CharAt(text, 1)) && !text.starts_with('.')) return {};

    double value = 0;
    const char* const end = text.data() + text.size();
    // The fixed format has no exponent, so "1E5" gives 1 and leaves "E5" as the rest. A lone point
    // or a number beyond the range of a double sets an error and leaves the value at 0.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    return {error == std::errc{}, negative ? -value : value, {stop, end}};
}

}  // namespace

std::string Chr(int code) { return {static_cast<char>(code)}; }
std::string Repeat(char character, int count) { return std::string(Count(count), character); }
std::string Blanks(int count) { return Repeat(' ', count); }
std::string Upper(std::string_view text) { return Mapped(text, Upper); }
std::string Lower(std::string_view text) { return Mapped(text, Lower); }

std::string Left(std::string_view text, int count) { return Mid(text, 1, count); }
// A count above the length gives a column below 1, which Mid treats as 1: Right("ABC", 5) asks for
// column -1 and gets "ABC".
std::string Right(std::string_view text, int count) { return Mid(text, Length(text) - count + 1); }
std::string Mid(std::string_view text, int column) { return Mid(text, column, Length(text)); }

std::string Mid(std::string_view text, int column, int count) {
    return std::string{text.substr(std::min(Count(column - 1), text.size()), Count(count))};
}

char CharAt(std::string_view text, int column) {
    return column >= 1 && column <= Length(text) ? text[Count(column - 1)] : ' ';
}

std::string LeadingRun(std::string_view text, char lowest) {
    return {text.begin(), std::ranges::find_if(text, [lowest](char c) { return c < lowest; })};
}

std::string Trim(std::string_view text) {
    return TrimRight(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

// For a blank text npos + 1 wraps round to 0, which gives an empty result.
std::string TrimRight(std::string_view text) { return std::string{text.substr(0, text.find_last_not_of(' ') + 1)}; }

std::string Without(std::string_view text, char unwanted) {
    std::string result{text};
    std::erase(result, unwanted);
    return result;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }
bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }
bool Contains(std::string_view text, char character) { return text.find(character) != std::string_view::npos; }

std::string LeftJustified(std::string_view text, int width) {
    std::string result{text};
    result.resize(Count(width), ' ');
    return result;
}

std::string RightJustified(std::string_view text, int width) {
    return Blanks(width - Length(text)) + Right(text, width);
}

Lines Split(std::string_view text, char separator) {
    Lines pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.emplace_back(piece);
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

// The width must be at least 1, or a cut would take nothing off and the loop would not end. An
// empty text gives one empty line.
Lines BrokenAtBlanks(std::string_view text, int width) {
    const auto room = static_cast<std::size_t>(width);
    Lines lines;
    while (text.size() > room) {
        // One character more than fits is searched, so that a blank right behind a full line
        // counts: "ABC DEF" at width 3 breaks into "ABC" and "DEF".
        const std::size_t blank = text.substr(0, room + 1).rfind(' ');
        // Breaking at a blank with only blanks before it would give an empty line, so such a line
        // is cut at the full width instead.
        const bool cut = blank == std::string_view::npos || IsBlank(text.substr(0, blank));
        lines.push_back(TrimRight(text.substr(0, cut ? room : blank)));
        text.remove_prefix(cut ? room : blank);
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    }
    lines.emplace_back(text);
    return lines;
}

// Unlike Split, this keeps empty lines. Text behind the last LF is a line too, but a closing LF
// does not add an empty one.
Lines SplitLines(std::string_view bytes) {
    while (bytes.ends_with(ascii::CtrlZ)) bytes.remove_suffix(1);
    Lines lines;
    while (!bytes.empty()) {
        std::string_view line = bytes.substr(0, bytes.find(ascii::Lf));
        bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
        if (line.ends_with(ascii::Cr)) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

std::string JoinLines(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes.append(line).append(CrLf);
    return bytes;
}

std::string NumText(std::int64_t number) { return (number < 0 ? "" : " ") + std::to_string(number); }
std::string Printed(std::int64_t number) { return NumText(number) + ' '; }

std::string InPlaces(std::int64_t number, int places) {
    const std::string digits = std::to_string(number);
    return Blanks(places - Length(digits)) + digits;
}

std::string ZeroPadded(std::int64_t number, int digits) {
    const std::string text = std::to_string(number);
    return Repeat('0', digits - Length(text)) + text;
}

double Val(std::string_view text) { return ReadLeadingNumber(text).value; }

int WholeVal(std::string_view text) {
    constexpr double Largest = 999'999'999;
    // The clamp comes first because lround and the cast need a value within the range of their
    // types. Halves go away from zero: "2.5" gives 3.
    return static_cast<int>(std::lround(std::clamp(Val(text), -Largest, Largest)));
}

bool IsNumber(std::string_view text) {
    const LeadingNumber number = ReadLeadingNumber(text);
    // The rest is also empty when no number starts the text, so `found` has to be checked as well.
    return number.found && IsBlank(number.rest);
}

}  // namespace vesk

/*
 * Cuts a help line at its escape marks into spans, each with the colour it switches to, if any,
 * and its text without printer controls. The plain text and the printer list are joined from the
 * same spans, so they agree on what is shown. Nothing is remembered between lines.
 */
#include "help/help_text.h"

#include <algorithm>

namespace vesk::help {
namespace {

constexpr char EscapeMark = "Ç"_ch;
constexpr char ResetMark = '.';
constexpr int CodeLength = 2;
constexpr int LinesPerSheet = 60;

struct ColourCode {
    int code;
    Colour colour;
};

constexpr ColourCode ColourCodes[] = {
    {20, TextColour},
    {27, {Hue::LightBlue, Hue::Blue}},
    {28, {Hue::Red, Hue::Blue}},
    {29, {Hue::LightRed, Hue::Blue}},
    {30, {Hue::Yellow, Hue::Blue}},
    {31, {Hue::White, Hue::Blue}},
    {65, {Hue::Blue, Hue::Red}},
    {71, {Hue::DarkGrey, Hue::Red}},
    {74, {Hue::Green, Hue::Red}},
    {75, {Hue::LightBlue, Hue::Red}},
    {77, {Hue::LightRed, Hue::Red}},
    {78, {Hue::Yellow, Hue::Red}},
    {79, {Hue::White, Hue::Red}},
    {90, TextColour},
    {99, {Hue::Blue, Hue::Blue}},
};

std::optional<Colour> ColourOf(std::string_view code) {
    const auto* const entry = std::ranges::find(ColourCodes, WholeVal(code), &ColourCode::code);
    return entry != std::end(ColourCodes) ? std::optional{entry->colour} : std::nullopt;
}

/// Tabs, form feeds and their neighbours are meant for a printer.
std::string Shown(std::string text) {
    std::erase_if(text, [](char c) { return c >= 5 && c <= 14; });
    return text;
}

Span SpanBehindMark(std::string_view text) {
    if (text.starts_with(ResetMark)) return {TextColour, Shown(Mid(text, 2))};
    // The text starts at the fourth character: "30 Hello" gives yellow on blue and "Hello". A code
    // that the table lacks is swallowed too, but sets no colour.
    return {ColourOf(Left(text, CodeLength)), Shown(Mid(text, CodeLength + 2))};
}

}  // namespace

std::vector<Span> SpansOf(std::string_view line) {
    const std::string_view before_marks = line.substr(0, line.find(EscapeMark));
    // This span is there even when the line opens with a mark; its text is then empty.
    std::vector<Span> spans = {{std::nullopt, Shown(std::string{before_marks})}};
    for (const std::string& text : Split(line.substr(before_marks.size()), EscapeMark)) {
        spans.push_back(SpanBehindMark(text));
    }
    return spans;
}

std::string WithoutEscapes(std::string_view line) {
    std::string text;
    for (const Span& span : SpansOf(line)) text += span.text;
    return text;
}

Lines ListFileOf(const Lines& help_text) {
    Lines list;
    for (const std::string& line : help_text) {
        list.push_back(WithoutEscapes(line));
        // Comes after the escapes are removed, since Shown would strip a form feed (12) too.
        if (Length(list) % LinesPerSheet == 0) list.back() += ascii::FormFeed;
    }
    // Even an empty help text gives this one line.
    list.push_back(Chr(ascii::FormFeed));
    return list;
}

}  // namespace vesk::help

// The text of a help file. "Ç30 " changes the colour (two digits and a character that is swallowed); "Ç." resets it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/video.h"

namespace vesk::help {

inline constexpr Colour TextColour{Hue::Green, Hue::Blue};

struct Span {
    std::optional<Colour> colour;  ///< none: that of the text before it, be that on an earlier line
    std::string text;
};

/// What is shown of a line.
std::vector<Span> SpansOf(std::string_view line);
std::string WithoutEscapes(std::string_view line);

/// The text for a printer: without colours, and with a form feed behind every sheet.
Lines ListFileOf(const Lines& help_text);

}  // namespace vesk::help

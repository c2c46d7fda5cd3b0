#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logger/tnc/operating_mode.h"

namespace vesk::logger {

/// A typed character as the mode can send it: in capitals, with Ä and Ö only in CW. Nothing when it cannot.
std::optional<char> NormalizeTypedKey(char key, MainMode mode);

/// The word that a click on that column of a screen row types. It begins there, or at the next word.
std::string WordAt(std::string_view row, int column, bool slash_ends_word);

/// A screen row as it is sent again: up to its end marker, and with one blank for each run of them.
std::string ResendText(std::string_view row);

}  // namespace vesk::logger

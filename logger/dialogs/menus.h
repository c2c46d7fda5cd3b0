// The small menus and prompts. Each draws over the screen and gives the operator's answer.
#pragma once

#include <optional>
#include <string>

#include "logger/keys/input_reader.h"
#include "logger/tnc/tnc_control.h"

namespace vesk::logger {

std::optional<ModeEntry> AskMode(Screen& screen, InputReader& input, bool dual_port);
/// Empty for AMTOR without a link; nothing when the operator cancels.
std::optional<std::string> AskSelcal(Screen& screen, InputReader& input, const TncControl& tncs);
std::optional<Band> AskBand(Screen& screen, InputReader& input, TncId tnc);
std::string AskNextCall(Screen& screen, InputReader& input, MainMode mode);
/// The name of one of the four info files.
std::optional<std::string> AskInfoFile(Screen& screen, Keyboard& keyboard);

/// The lines of a file to be sent. Nothing when it cannot be read or is shorter or longer than such a file may be.
std::optional<Lines> ReadFileToSend(const Drives& drives, std::string_view name, int shortest);

}  // namespace vesk::logger

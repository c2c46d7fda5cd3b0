// The prompts and ways out that all screens of VESKUTIL share.
#pragma once

#include <string>
#include <string_view>

#include "platform/dialogue.h"

namespace vesk::contest {

/// A beep and a line.
void Warn(Pc& pc, std::string_view message, Colour colour = colour::Warning);

// One-key prompts give the key upper-cased, and leave the screen in its normal colours.

/// An extended key beeps.
char PromptOneKey(Pc& pc);
/// For the menus that an extended key leaves: it counts as "Q".
char PromptMenuKey(Pc& pc);
/// False for "Q".
bool PromptContinueOrExit(Pc& pc);
void WaitAnyKey(Pc& pc);

/// Runs the operator's editor. Should that fail, its message is held until a key.
void Edit(Pc& pc, std::string_view name);

/// Holds a message until a key, and ends the program as failed.
[[noreturn]] void EndWithWarning(Pc& pc, std::string_view message, Colour colour = colour::Warning);
/// Error 1014.
[[noreturn]] void ReportMissingFile(Pc& pc, std::string_view name);

}  // namespace vesk::contest

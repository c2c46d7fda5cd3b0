// The prompts and ways out that all screens of VESKUTIL share.
#pragma once

#include <string>
#include <string_view>

#include "platform/pc.h"

namespace vesk::contest {

/// Thrown to end the program from within a dialogue. What there is to say stands on the screen already.
struct EndOfRun {
    ExitStatus status = ExitStatus::Done;
};

/// Where the cursor stands after a one-key prompt.
inline constexpr int AnswerRow = 23;
inline constexpr int LastTextRow = 24;
inline constexpr int PromptRow = ScreenRows;

void ClearScreen(Pc& pc, Colour colour = colour::Normal);
/// Blanks a row and puts the cursor at its start.
void StartRow(Pc& pc, int row);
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

/// A typed line without the blanks around it.
std::string Ask(Pc& pc, std::string_view prompt);
/// Beeps, and holds a message until Enter.
void WarnUntilEnter(Pc& pc, std::string_view message, Colour colour = colour::Bright);

/// Runs the operator's editor. Should that fail, its message is held until a key.
void Edit(Pc& pc, std::string_view name);

/// Holds a message until a key, and ends the program as failed.
[[noreturn]] void EndWithWarning(Pc& pc, std::string_view message, Colour colour = colour::Warning);
/// Error 1014.
[[noreturn]] void ReportMissingFile(Pc& pc, std::string_view name);

}  // namespace vesk::contest

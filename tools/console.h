// What the dialogues of all tools share: the one-key prompts on the bottom row and their help.
#pragma once

#include <string>
#include <string_view>

#include "platform/dialogue.h"

namespace vesk::tools {

/// What a tool shows for Alt-H.
struct VerbHelp {
    std::string_view file;                        ///< empty: the tool has no help text
    int restored_cells = 19 * ScreenColumns - 1;  ///< how much of the screen comes back afterwards
};

// These return the key in upper case, and leave the prompt row blank and the colours normal.
char PromptOneKey(Pc& pc, const VerbHelp& help = {});
char PromptContinueOrExit(Pc& pc, const VerbHelp& help = {});

/// A character in upper case, without a prompt.
char WaitUpperKey(Pc& pc);

/// The number that a menu key stands for; 0 for a key that is no digit.
constexpr int KeyValue(char key) { return IsDigit(key) ? key - '0' : 0; }

/// Asks on a row of its own, which is cleared first.
std::string AskOnRow(Pc& pc, int row, std::string_view prompt);

/// A name that was typed and leads to no file is not left behind as an empty one: throws `PcError` naming it. The
/// usual name is left to the reader, whose error number tells of it. A link that goes round in a loop says so.
void RefuseMistypedName(const Drives& drives, std::string_view name, std::string_view usual);

/// The screen comes back in the normal colours.
void ShowVerbHelp(Pc& pc, const VerbHelp& help);
void ShowConfigTitle(Pc& pc);

}  // namespace vesk::tools

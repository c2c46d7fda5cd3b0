// What the dialogues of all tools share: the one-key prompts on the bottom row and their help.
#pragma once

#include <string>
#include <string_view>

#include "platform/pc.h"

namespace vesk::tools {

inline constexpr int PromptRow = ScreenRows;

/// What a tool shows for Alt-H.
struct VerbHelp {
    std::string_view file;                        ///< empty: the tool has no help text
    int restored_cells = 19 * ScreenColumns - 1;  ///< how much of the screen comes back afterwards
};

/// Ends the program with a beep and a message, which stays until Enter: a calling menu would draw over it.
struct Failure {
    std::string message;
};

/// Ends the program from deep inside a dialogue, without another word.
struct Quit {
    ExitStatus status = ExitStatus::Done;
};

void ShowFailure(Pc& pc, const Failure& failure);

// These return the key in upper case, and leave the prompt row blank and the colours normal.
char PromptOneKey(Pc& pc, const VerbHelp& help = {});
char PromptContinueOrExit(Pc& pc, const VerbHelp& help = {});

/// A character in upper case, without a prompt.
char WaitUpperKey(Pc& pc);

/// The number that a menu key stands for; 0 for a key that is no digit.
constexpr int KeyValue(char key) { return IsDigit(key) ? key - '0' : 0; }

// How far an arrow key moves the cursor; 0 for every other key.
constexpr int ColumnStep(Key key) { return key == Scan::Right ? 1 : key == Scan::Left ? -1 : 0; }
constexpr int RowStep(Key key) { return key == Scan::Down ? 1 : key == Scan::Up ? -1 : 0; }

/// Reads a line on a row of its own, which is cleared first.
std::string AskOnRow(Pc& pc, int row, std::string_view prompt);

/// The screen comes back in the normal colours.
void ShowVerbHelp(Pc& pc, const VerbHelp& help);
void ShowConfigTitle(Screen& screen);
/// Leaves the cursor at the start of the row.
void ClearPromptRow(Screen& screen);

}  // namespace vesk::tools

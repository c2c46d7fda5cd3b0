// What the dialogues of the companion programs do alike: typed answers, arrow keys and the ways out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pc.h"

namespace vesk {

/// Where the cursor stands after a one-key prompt.
inline constexpr int AnswerRow = 23;
inline constexpr int LastTextRow = 24;
inline constexpr int PromptRow = ScreenRows;

void ClearScreen(Pc& pc, Colour colour = colour::Normal);
/// Blanks a row and puts the cursor at its start.
void StartRow(Pc& pc, int row);
/// Takes a one-key prompt away again, and leaves the screen in its normal colours.
void ClosePrompt(Pc& pc);

/// A typed line without the blanks around it.
std::string Ask(Pc& pc, std::string_view prompt);
/// An answer of fewer than `shortest` characters stands for the usual one.
std::string AskOr(Pc& pc, std::string_view prompt, std::string_view usual, int shortest = 1);
/// Beeps, and holds a message until Enter.
void WarnUntilEnter(Pc& pc, std::string_view message, Colour colour = colour::Bright);

// How far an arrow key moves the cursor; 0 for every other key.
constexpr int ColumnStep(Key key) { return key == Scan::Right ? 1 : key == Scan::Left ? -1 : 0; }
constexpr int RowStep(Key key) { return key == Scan::Down ? 1 : key == Scan::Up ? -1 : 0; }

/// Esc, F1-F10 and Home leave a listing of the log, unless it has another use for them.
constexpr bool LeavesListing(Key key) { return key == ascii::Esc || (key.scan >= Scan::F1 && key.scan <= Scan::Home); }

/// Thrown to end the program from within a dialogue. What there is to say stands on the screen already.
struct EndOfRun {
    ExitStatus status = ExitStatus::Done;
};

/// Thrown to end the program with a beep and a message, which stays until Enter: a calling menu would draw over it.
struct FinalWarning {
    std::string message;
    std::optional<Colour> colour = {};  ///< none: the current one
};

/// Tells the operator of a failure, which stays one when nobody is there to read about it.
ExitStatus FailAfter(const std::function<void()>& tell);

}  // namespace vesk

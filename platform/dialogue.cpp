/*
 * Small steps over the screen and keyboard of a Pc that the dialogues share; each leaves the
 * cursor where the next output belongs.
 */
#include "platform/dialogue.h"

namespace vesk {

void ClearScreen(Pc& pc, Colour colour) {
    pc.screen.SetColour(colour);
    pc.screen.Clear();
}

void StartRow(Pc& pc, int row) {
    pc.screen.ClearRows(row, row);
    pc.screen.MoveTo(row, 1);
}

void ClosePrompt(Pc& pc) {
    pc.screen.SetColour(colour::Normal);
    pc.screen.ClearRows(PromptRow, PromptRow);
    pc.screen.MoveTo(AnswerRow, 1);
}

std::string Ask(Pc& pc, std::string_view prompt) { return Trim(pc.keyboard.ReadLine(prompt)); }

// The blanks are gone before the length is counted, so with `shortest` 2 the answer " A " gives
// the usual one.
std::string AskOr(Pc& pc, std::string_view prompt, std::string_view usual, int shortest) {
    const std::string answer = Ask(pc, prompt);
    return Length(answer) < shortest ? std::string{usual} : answer;
}

void WarnUntilEnter(Pc& pc, std::string_view message, Colour colour) {
    pc.screen.Beep();
    pc.screen.Print(message, colour);
    pc.keyboard.ReadLine();
}

// A hang-up during the message changes nothing in the result; other exceptions pass through.
ExitStatus FailAfter(const std::function<void()>& tell) {
    try {
        tell();
    } catch (const HangUp&) {
        // The message stays on the last screen.
    }
    return ExitStatus::Failed;
}

}  // namespace vesk

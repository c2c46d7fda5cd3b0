/*
 * Asks for single keys, shows warnings and ends the run on errors. The one-key prompts all go
 * through `WaitKey` and differ in their text and in what an extended key does.
 */
#include "contest/console.h"

#include "logger/records/suite_error.h"

namespace vesk::contest {
namespace {

constexpr std::string_view OneKeyPrompt = "[Type one character]";

enum class OnExtendedKey { Beep, Quit };

char WaitKey(Pc& pc, std::string_view prompt, OnExtendedKey on_extended) {
    pc.screen.PrintAt(PromptRow, 1, prompt, colour::Bright);
    Key key = pc.keyboard.WaitForKey();
    // With `Quit` this loop is passed over, and the extended key comes back as 'Q' below.
    while (key.IsExtended() && on_extended == OnExtendedKey::Beep) {
        pc.screen.Beep();
        key = pc.keyboard.WaitForKey();
    }
    ClosePrompt(pc);
    return key.IsExtended() ? 'Q' : Upper(key.character);
}

}  // namespace

void Warn(Pc& pc, std::string_view message, Colour colour) {
    pc.screen.Beep();
    StartRow(pc, pc.screen.Cursor().row);
    pc.screen.PrintLine(message, colour);
}

char PromptOneKey(Pc& pc) { return WaitKey(pc, OneKeyPrompt, OnExtendedKey::Beep); }
char PromptMenuKey(Pc& pc) { return WaitKey(pc, OneKeyPrompt, OnExtendedKey::Quit); }

bool PromptContinueOrExit(Pc& pc) {
    // Any ordinary key except Q goes on, Enter included, not just the Y that the prompt offers.
    return WaitKey(pc, "Y.....CONTINUE    Q.....EXIT to DOS", OnExtendedKey::Beep) != 'Q';
}

void WaitAnyKey(Pc& pc) { WaitKey(pc, "<<< any key >>>", OnExtendedKey::Quit); }

void Edit(Pc& pc, std::string_view name) {
    if (!pc.commands.Edit(name)) PromptOneKey(pc);
}

void EndWithWarning(Pc& pc, std::string_view message, Colour colour) {
    Warn(pc, message, colour);
    throw EndOfRun{FailAfter([&] { WaitAnyKey(pc); })};
}

void ReportMissingFile(Pc& pc, std::string_view name) {
    // The warning names the file, which the error thrown below does not carry.
    Warn(pc, Concat("ERROR 1014   MISSING FILE  ", name));
    pc.screen.SetColour(colour::Bright);
    throw SuiteError{ErrorNumber::MessageFileDamaged};
}

}  // namespace vesk::contest

#include "contest/console.h"

#include "logger/records/suite_error.h"

namespace vesk::contest {
namespace {

constexpr std::string_view OneKeyPrompt = "[Type one character]";

enum class OnExtendedKey { Beep, Quit };

char WaitKey(Pc& pc, std::string_view prompt, OnExtendedKey on_extended) {
    pc.screen.PrintAt(PromptRow, 1, prompt, colour::Bright);
    Key key = pc.keyboard.WaitForKey();
    while (key.IsExtended() && on_extended == OnExtendedKey::Beep) {
        pc.screen.Beep();
        key = pc.keyboard.WaitForKey();
    }
    pc.screen.SetColour(colour::Normal);
    pc.screen.ClearRows(PromptRow, PromptRow);
    pc.screen.MoveTo(AnswerRow, 1);
    return key.IsExtended() ? 'Q' : Upper(key.character);
}

}  // namespace

void ClearScreen(Pc& pc, Colour colour) {
    pc.screen.SetColour(colour);
    pc.screen.Clear();
}

void StartRow(Pc& pc, int row) {
    pc.screen.ClearRows(row, row);
    pc.screen.MoveTo(row, 1);
}

void Warn(Pc& pc, std::string_view message, Colour colour) {
    pc.screen.Beep();
    StartRow(pc, pc.screen.Cursor().row);
    pc.screen.PrintLine(message, colour);
}

char PromptOneKey(Pc& pc) { return WaitKey(pc, OneKeyPrompt, OnExtendedKey::Beep); }
char PromptMenuKey(Pc& pc) { return WaitKey(pc, OneKeyPrompt, OnExtendedKey::Quit); }

bool PromptContinueOrExit(Pc& pc) {
    return WaitKey(pc, "Y.....CONTINUE    Q.....EXIT to DOS", OnExtendedKey::Beep) != 'Q';
}

void WaitAnyKey(Pc& pc) { WaitKey(pc, "<<< any key >>>", OnExtendedKey::Quit); }

std::string Ask(Pc& pc, std::string_view prompt) { return Trim(pc.keyboard.ReadLine(prompt)); }

void WarnUntilEnter(Pc& pc, std::string_view message, Colour colour) {
    pc.screen.Beep();
    pc.screen.Print(message, colour);
    pc.keyboard.ReadLine();
}

void Edit(Pc& pc, std::string_view name) {
    if (!pc.commands.Edit(name)) PromptOneKey(pc);
}

void EndWithWarning(Pc& pc, std::string_view message, Colour colour) {
    Warn(pc, message, colour);
    WaitAnyKey(pc);
    throw EndOfRun{ExitStatus::Failed};
}

void ReportMissingFile(Pc& pc, std::string_view name) {
    Warn(pc, Concat("ERROR 1014   MISSING FILE  ", name));
    pc.screen.SetColour(colour::Bright);
    throw SuiteError{ErrorNumber::MessageFileDamaged};
}

}  // namespace vesk::contest

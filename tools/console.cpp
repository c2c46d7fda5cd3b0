/*
 * Carries the prompts, the help and the title that the tool dialogues have in common. The one-key
 * prompts write their text on the bottom row and share one wait, which handles Alt-H itself and
 * returns just ordinary characters.
 */
#include "tools/console.h"

#include <tuple>

#include "platform/error.h"

namespace vesk::tools {
namespace {

void ShowOneKeyPrompt(Screen& screen) {
    screen.SetColour(colour::Normal);
    screen.PrintAt(PromptRow, 1, "Type one character or [Enter]");
}

char WaitKey(Pc& pc, const VerbHelp& help) {
    Key key = pc.keyboard.WaitForKey();
    // Function and cursor keys do not end the wait: Alt-H shows the help, the others beep. The
    // prompt is printed again because the help has cleared the screen.
    for (; key.IsExtended(); key = pc.keyboard.WaitForKey()) {
        if (key == Scan::AltH) {
            ShowVerbHelp(pc, help);
        } else {
            pc.screen.Beep();
        }
        ShowOneKeyPrompt(pc.screen);
    }
    ClosePrompt(pc);
    return Upper(key.character);
}

}  // namespace

char PromptOneKey(Pc& pc, const VerbHelp& help) {
    ShowOneKeyPrompt(pc.screen);
    return WaitKey(pc, help);
}

char PromptContinueOrExit(Pc& pc, const VerbHelp& help) {
    pc.screen.PrintAt(PromptRow, 1, "Y.....CONTINUE    Q.....EXIT to DOS", colour::Bright);
    return WaitKey(pc, help);
}

char WaitUpperKey(Pc& pc) { return Upper(pc.keyboard.WaitForCharacter()); }

std::string AskOnRow(Pc& pc, int row, std::string_view prompt) {
    StartRow(pc, row);
    return Ask(pc, prompt);
}

void ShowVerbHelp(Pc& pc, const VerbHelp& help) {
    // Text and cursor are saved before the screen is cleared. The text is kept without its
    // colours, and what lies beyond restored_cells stays blank.
    const std::string text = pc.screen.TextAt(1, 1, help.restored_cells);
    const Position cursor = pc.screen.Cursor();
    ClearScreen(pc);
    if (!help.file.empty()) {
        pc.commands.Type(help.file);
        pc.keyboard.WaitForKey();
        pc.screen.Clear();
    }
    pc.screen.PrintAt(1, 1, text);
    pc.screen.MoveTo(cursor);
}

void ShowConfigTitle(Pc& pc) {
    ClearScreen(pc);
    pc.screen.PrintLine("------- QZ7RX-HAM System V6.4g    TNC, COM-port and Rig control Config -------");
}

void RefuseMistypedName(const Drives& drives, std::string_view name, std::string_view usual) {
    if (drives.Exists(name) || drives.IsFolder(name)) return;
    try {
        // A loop of links, say, is no missing file, and says what it is.
        std::ignore = drives.ReadPiece(name, 0, 0);
    } catch (const PcError& error) {
        if (error.Code() != ErrorCode::FileNotFound && error.Code() != ErrorCode::PathNotFound) throw;
    }
    // The usual name must be given in upper case: with VESKRIG.TAB, a typed veskrig.tab passes and
    // veskrgi.tab is refused.
    if (Upper(BaseName(name)) != usual) throw PcError(ErrorCode::FileNotFound, Trim(name) + ": file not found");
}

}  // namespace vesk::tools

/*
 * Shows a numbered menu, runs the chosen or typed commands one after another, and then loads again
 * what they may have changed on disk. If the operator leaves at the first question, nothing is run
 * and nothing is reopened. Otherwise the hooks, the working folder and the files are handled once
 * around the whole series, not once per command.
 */
#include "logger/dialogs/dos_menu.h"

#include <array>

#include "logger/files/failure.h"

namespace vesk::logger {
namespace {

constexpr std::string_view EditMessages = "VESKSUB BUFFER";
// An entry's position is the number that selects it, so the 0 - 8 in the prompt must match the
// nine entries.
constexpr std::array<std::string_view, 9> Entries = {
    "EXIT",          "VESKUTIL LOGI.ASC", "E PREFIX.ASC",    "E NAME7.HAM",  EditMessages,
    "VESKUTIL NAME", "VESKUTIL LST",      "VESKUTIL PREFIX", "VESKUTIL ADD",
};
constexpr int LongestCommand = 40;

}  // namespace

void DosMenu::RunDosMenu() {
    pc_.screen.SetColour(colour::Bright);
    pc_.screen.Clear();
    pc_.screen.PrintLine("    -----DOS-MENU----");
    for (int number = 0; const std::string_view entry : Entries)
        pc_.screen.PrintLine(Concat(std::to_string(number++), "...", entry));

    std::optional<std::string> command = AskCommand();
    if (!command) return;
    const int next_free_row = logbook_.Log().NextFreeRow();
    companions_.RunBeforeShellHook();
    const Drives in_working_folder = pc_.drives;  // which keeps the log held while a CD leads elsewhere
    for (; command; command = AskCommand()) RunCommand(*command);
    pc_.drives.ReturnTo(in_working_folder.CurrentPlace());  // after a CD the next QSO would go into another log

    // The order matters: the messages are reloaded with the header of the reopened log, and the
    // rules come from the reloaded messages.
    logbook_.Reopen();
    copy_log_.OpenCopyLog();
    companions_.RunAfterShellHook();
    messages_.Reload(logbook_.Log().Header());
    logbook_.ChangeRules(messages_.File().rules);
    if (logbook_.Log().NextFreeRow() != next_free_row) throw Failure{{ErrorNumber::LogChanged}};
}

/// Nothing when the operator leaves.
std::optional<std::string> DosMenu::AskCommand() try {
    for (;; pc_.screen.Beep()) {
        pc_.screen.ClearRows(ScreenRows, ScreenRows);
        pc_.screen.MoveTo(ScreenRows, 1);
        const std::string line = pc_.keyboard.ReadLine("0 - 8 or DOS Command   (Enter only = EXIT) ");
        if (Length(line) > LongestCommand) continue;
        // Two or more characters are a command as typed, a single one is a menu number: 4 gives
        // VESKSUB BUFFER, 0 and 9 leave the menu.
        if (Length(line) > 1) return line;
        const int number = WholeVal(line);
        if (number < 1 || number >= Length(Entries)) return std::nullopt;
        return std::string{Entries.at(static_cast<std::size_t>(number))};
    }
} catch (const HangUp&) {
    return std::nullopt;  // what the commands have changed must be read before the files are saved
}

void DosMenu::RunCommand(const std::string& command) {
    if (command == EditMessages) {
        pc_.commands.Run(SuiteProgram::Vesksub, messages_.Name());
    } else {
        pc_.commands.RunTyped(command);
    }
}

}  // namespace vesk::logger

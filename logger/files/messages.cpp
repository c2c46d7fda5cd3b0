/*
 * Loads the message file for the current log and lets the operator pick another by its extension.
 * Load reads whatever name_ holds; after a failure it asks for a new name and calls itself with
 * one retry fewer. The log header is used only to compare the contest character.
 */
#include "logger/files/messages.h"

#include "logger/files/failure.h"

namespace vesk::logger {

void Messages::LoadCurrentContest(const LogRow& header, bool may_retry) {
    // A name chosen earlier is dropped here, whereas Reload keeps it.
    name_ = CurrentMessageFileName;
    Load(header, may_retry ? MostRetries : 0);
}

void Messages::ChooseMessageFile(const LogRow& header) {
    AskForName();
    Reload(header);
}

void Messages::Load(const LogRow& header, int retries) {
    try {
        file_ = LoadMessageLines(pc_.drives, name_, build_);
    } catch (const SuiteError& error) {
        if (retries == 0) throw Failure{error};  // its RR is read as a row of the file, so no key may stand there
        ShowWarning(pc_, error.number, " 00" + NumText(error.rr));
        AskForName();
        // With two retries this makes three attempts in all. Until one succeeds, file_ keeps its
        // former contents, because the load throws before the assignment.
        return Load(header, retries - 1);
    }
    if (file_.rules.flags.At(flag_line::ContestChar) != header.At(header_row::ContestChar)) {
        ShowWarning(pc_, ErrorNumber::ContestMismatch);
    }
}

void Messages::AskForName() {
    std::optional<std::string> extension;
    while (!extension) {
        pc_.screen.SetColour(colour::Normal);
        pc_.screen.Clear();
        pc_.commands.Dir("CW.*");
        pc_.screen.PrintLine("Note use only extension of file-name");
        pc_.screen.SetColour(colour::Bright);
        pc_.screen.PrintLines({"[Enter]..." + name_, ".xxx .....Ext of CW.*", "x.........One character of Ext"});
        extension = ReadExtension();
    }
    name_ = "CW." + *extension;
}

/// One character, or several between a dot and Enter. Nothing when the operator wants to start again.
std::optional<std::string> Messages::ReadExtension() {
    std::string extension;
    for (bool dot_typed = false;;) {
        const char key = pc_.keyboard.WaitForCharacter();
        if (key == ascii::Enter) return extension.empty() ? "0" : extension;
        // This covers Backspace and the blank too: the caller's loop then shows the list afresh.
        if (key < '.') return std::nullopt;
        pc_.screen.Print(key);
        // "5" returns at once, while ".ab" waits for Enter and gives "ab", since dots are never
        // added.
        dot_typed = dot_typed || key == '.';
        if (key != '.') extension += key;
        if (!dot_typed) return extension;
    }
}

}  // namespace vesk::logger

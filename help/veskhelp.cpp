/*
 * Chooses between installer, ADIF conversion and pager from the command tail, which is trimmed and
 * put in upper case first. The two dialogues run under `RunUntilHalted`, which turns a `Halt` or
 * `PcError` into a message and a failing exit. The pager handles its own refusals.
 */
#include "help/veskhelp.h"

#include "help/adif_dialogue.h"
#include "help/halt.h"
#include "help/installer.h"
#include "help/pager.h"
#include "platform/dialogue.h"

namespace vesk::help {
namespace {

constexpr int LongestAdifVerb = 4;
constexpr int ShortestHelpFileName = 6;

ExitStatus HaltProgram(Pc& pc, const Lines& reasons) {
    for (const std::string& reason : reasons) pc.screen.PrintLine(reason, colour::Warning);
    pc.screen.PrintLine();
    return FailAfter(
        [&] { WarnUntilEnter(pc, "ERROR!!,   PROGRAM HALTED!   [Enter] key!", pc.screen.CurrentColour()); });
}

ExitStatus RunUntilHalted(Pc& pc, void (*dialogue)(Pc&)) {
    try {
        dialogue(pc);
        return ExitStatus::Done;
    } catch (const Halt& halt) {
        // Leaving the setup with Q arrives here with no reasons, and then only the halt prompt is
        // shown.
        return HaltProgram(pc, halt.reasons);
    } catch (const PcError& error) {
        return HaltProgram(pc, {error.what()});
    }
}

}  // namespace

ExitStatus RunHelpViewer(Pc& pc, const std::string& tail) {
    const std::string command_tail = Upper(Trim(tail));
    if (command_tail == "/SETUP") return RunUntilHalted(pc, RunSetup);
    // The length limit keeps file names apart from the verb: "ADIF" converts, but "ADDRESS.TXT" is
    // paged.
    if (command_tail.starts_with("AD") && Length(command_tail) <= LongestAdifVerb) {
        return RunUntilHalted(pc, ConvertAdif);
    }
    // An empty tail or one under six characters opens the main help.
    return RunPager(pc, Length(command_tail) < ShortestHelpFileName ? MainHelpFile : command_tail);
}

}  // namespace vesk::help

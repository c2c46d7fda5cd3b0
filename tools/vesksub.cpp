/*
 * Starts one station tool according to the command tail. The tail is turned to capitals and sorted
 * by its form: three characters that begin like numbers go to the rigs, other tails of that kind
 * to the error screen, and the rest are looked up by their first two letters. A tail that fits
 * nowhere brings up the help text. Suite errors from the tool end on the error screen.
 */
#include "tools/vesksub.h"

#include <algorithm>

#include "logger/records/message_file.h"
#include "tools/bearings.h"
#include "tools/console.h"
#include "tools/error_screen.h"
#include "tools/flag_editor.h"
#include "tools/host_answers.h"
#include "tools/late_entry.h"
#include "tools/log_browser.h"
#include "tools/message_editor.h"
#include "tools/qsl_printing.h"
#include "tools/rescore.h"
#include "tools/rig_sender.h"
#include "tools/tnc_config.h"

namespace vesk::tools {
namespace {

struct Verb {
    std::string_view letters;
    void (*run)(Pc& pc, const std::string& tail);
};

// Each entry gets the whole tail, letters included. "SE" drops the five characters of "SEEK/", so
// "SEEK/ABC" passes on "ABC", whereas "CW" takes the complete tail as the file name.
constexpr Verb Verbs[] = {
    {"AN", [](Pc& pc, const std::string&) { CaptureHostAnswers(pc); }},
    {"BE", [](Pc& pc, const std::string&) { ComputeBearings(pc, ContestPrefixFile::Expected); }},
    {"BU", [](Pc& pc, const std::string&) { EditMessageFile(pc, CurrentMessageFileName); }},
    {"CO", [](Pc& pc, const std::string&) { EditFlagLine(pc); }},
    {"CW", [](Pc& pc, const std::string& tail) { EditMessageFile(pc, TrimRight(tail)); }},
    {"EN", [](Pc& pc, const std::string&) { EnterLateQsos(pc); }},
    {"HE", [](Pc& pc, const std::string&) { ComputeBearings(pc, ContestPrefixFile::Optional); }},
    {"PO", [](Pc& pc, const std::string&) { RescoreLog(pc); }},
    {"QS", [](Pc& pc, const std::string& tail) { PrintQsl(pc, tail); }},
    {"SE", [](Pc& pc, const std::string& tail) { BrowseLog(pc, Mid(tail, Length(std::string_view{"SEEK/"}) + 1)); }},
    {"TN", [](Pc& pc, const std::string&) { ConfigureTncs(pc); }},
};

void ShowVerbs(Pc& pc) {
    pc.screen.Clear();
    pc.commands.Type("HAM_TNC3.HLP");
    PromptOneKey(pc);
}

void DispatchVerb(Pc& pc, const std::string& tail) {
    // The length test keeps front() from an empty tail. Numbers go before verbs, so a new verb
    // must not begin with 'X': "X53" sets a rig, "1234" shows an error.
    const bool has_numbers = Length(tail) >= 2 && (tail.front() <= '9' || tail.front() == NoBand);
    const auto* const verb = std::ranges::find(Verbs, Left(tail, 2), &Verb::letters);
    if (has_numbers && Length(tail) == RigCommandLineLength) {
        SendRigCommand(pc, tail);
    } else if (has_numbers) {
        ShowErrorScreen(pc, tail);
    } else if (verb != std::end(Verbs)) {
        verb->run(pc, tail);
    } else {
        ShowVerbs(pc);
    }
}

}  // namespace

ExitStatus RunVesksub(Pc& pc, const std::string& tail) {
    pc.screen.SetColour(colour::Normal);
    try {
        // Capitals are needed because the table and NoBand are compared exactly.
        DispatchVerb(pc, Upper(tail));
        return ExitStatus::Done;
    } catch (const SuiteError& error) {
        return FailAfter([&] { ShowErrorScreen(pc, ErrorLineOf(error)); });
    }
}

}  // namespace vesk::tools

#include "contest/veskutil.h"

#include "contest/console.h"
#include "contest/installation/installation.h"
#include "logger/records/suite_error.h"

namespace vesk::contest {
namespace {

void ShowHelp(Pc& pc) {
    pc.commands.Type("VAV_EDE4.HLP");
    PromptOneKey(pc);
}

void DispatchUtilityVerb(Pc& pc, const std::string& tail) {
    const std::string verb = Left(tail, 2);
    if (verb == "IN") return Install(pc, tail == "INSTALLQSO" ? Offer::EverydayOnly : Offer::AllContests);
    ShowHelp(pc);
}

/// Names the command that explains the error.
void ShowUtilityTrap(Screen& screen, const SuiteError& error) {
    screen.Beep();
    screen.PrintLine(
        Concat("Error trap!!,  run:  VESKSUB", Printed(static_cast<int>(error.number)), Printed(0), Printed(error.rr)));
}

}  // namespace

ExitStatus RunVeskutil(Pc& pc, const std::string& tail) {
    ClearScreen(pc);
    try {
        DispatchUtilityVerb(pc, Upper(Trim(tail)));
        return ExitStatus::Done;
    } catch (const EndOfRun& end) {
        return end.status;
    } catch (const SuiteError& error) {
        ShowUtilityTrap(pc.screen, error);
        return ExitStatus::Failed;
    }
}

}  // namespace vesk::contest

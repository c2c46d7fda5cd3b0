/*
 * Runs the one job that the start of the command tail selects and reports a SuiteError as a failed
 * exit. RunVeskutil trims the tail and puts it in capitals before DispatchUtilityVerb compares it,
 * so verbs match in either case. The two jobs that work on a chosen log hold its folder before
 * they start. A tail with no known verb shows the help text.
 */
#include "contest/veskutil.h"

#include "contest/console.h"
#include "contest/installation/installation.h"
#include "contest/paperwork/country_list.h"
#include "contest/paperwork/paperwork_menu.h"
#include "contest/paperwork/quick_reports.h"
#include "contest/upkeep/log_editor.h"
#include "contest/upkeep/log_utility.h"
#include "contest/upkeep/name_program.h"
#include "logger/records/suite_error.h"

namespace vesk::contest {
namespace {

void ShowHelp(Pc& pc) {
    pc.commands.Type("VAV_EDE4.HLP");
    PromptOneKey(pc);
}

/// The utility rewrites the log, so it holds the log's folder from here on.
std::string HoldLog(Pc& pc, std::string name) {
    pc.drives.HoldFolderOf(name);
    return name;
}

void DispatchUtilityVerb(Pc& pc, const std::string& tail) {
    const std::string verb = Left(tail, 2);
    // Only the full word INSTALLQSO narrows the offer; every other tail that begins with IN offers
    // all contests.
    if (verb == "IN") return Install(pc, tail == "INSTALLQSO" ? Offer::EverydayOnly : Offer::AllContests);
    if (verb == "AD") return RunLogUtility(pc, HoldLog(pc, SelectLogFile(pc)));
    // A tail at least as long as the log's usual file name is taken as the name of the file to
    // edit. A shorter one, such as a bare LO, asks for the file.
    if (verb == "LO")
        return EditLogFile(pc, HoldLog(pc, Length(tail) >= Length(LogFileName) ? tail : SelectLogFile(pc)));
    if (verb == "NA") return RunNameFileProgram(pc);
    if (verb == "LS") return RunPaperwork(pc);
    if (verb == "PR") return RunPrefixUtility(pc, {});
    if (verb == "SC") return RunScoreTable(pc, Framing::None);
    if (verb == "PO") return RunScoreTable(pc, Framing::ClusterMail);
    // Both verbs give the same statistics; only the exact tail PUT1 adds the mail framing.
    if (verb == "ST" || verb == "PU") return RunStatistics(pc, tail == "PUT1" ? Framing::ClusterMail : Framing::None);
    if (verb == "SU") return RunSummary(pc);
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
    } catch (const SuiteError& error) {
        ShowUtilityTrap(pc.screen, error);
        return ExitStatus::Failed;
    }
}

}  // namespace vesk::contest

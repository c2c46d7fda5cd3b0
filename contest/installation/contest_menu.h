// The menus that choose a contest, for the installation and for the paperwork.
#pragma once

#include <optional>
#include <string>

#include "logger/records/contest.h"
#include "platform/pc.h"

namespace vesk::contest {

struct ContestSelection {
    Contest contest = Contest::Everyday;
    ContestMode mode = ContestMode::Digital;
    bool unknown = false;  ///< a new contest that borrows the rules and messages of `contest`
};

/// MENU-1, whose exit ends the program. Choosing another mode than that of an existing log draws a warning.
ContestMode AskMode(Pc& pc, std::optional<ContestMode> mode_of_log = std::nullopt);

enum class OnUnknown { AskWhoseRules, Accept };
ContestSelection AskContest(Pc& pc, ContestMode mode, OnUnknown on_unknown);

/// In the 20 columns of the log header.
std::string AskContestName(Pc& pc, Contest contest);

/// The line of a contest's sub-menu, where it has one, or else its line of the contest menu.
const ContestChoice& AskVariant(Pc& pc, const ContestSelection& selection);

/// Nothing, and a beep, for a call that is too short or too long.
std::optional<std::string> AskCall(Pc& pc);

}  // namespace vesk::contest

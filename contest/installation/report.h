#pragma once

#include <string>

#include "contest/installation/setup.h"

namespace vesk::contest {

/// What the installation has written so far.
struct Installed {
    std::string title;  ///< of the log's header
    int free_rows;
    Lines messages;  ///< the rows of a contest's CW.0
};

/// Shows the messages and rules, makes the prefix file, looks over the station's other files, and reports.
void FinishInstall(Pc& pc, const Setup& setup, const Installed& installed);

}  // namespace vesk::contest

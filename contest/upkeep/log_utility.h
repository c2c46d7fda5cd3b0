// Keeps a log in shape outside the logger: adds free rows, merges, edits and checks.
#pragma once

#include <string>

#include "platform/pc.h"

namespace vesk::contest {

/// Asks which log to work on.
std::string SelectLogFile(Pc& pc);

void RunLogUtility(Pc& pc, std::string name);

}  // namespace vesk::contest

// Verifies, sorts, edits and extends the file of operators' names.
#pragma once

#include "platform/pc.h"

namespace vesk::contest {

void RunNameFileProgram(Pc& pc);

}  // namespace vesk::contest

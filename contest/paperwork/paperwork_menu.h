// The menu that leads from a finished log to the files for the contest's sponsor.
#pragma once

#include "platform/pc.h"

namespace vesk::contest {

void RunPaperwork(Pc& pc);

}  // namespace vesk::contest

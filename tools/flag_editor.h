#pragma once

#include "platform/pc.h"

namespace vesk::tools {

/// The editor of a contest's multipliers and points, which the flag line of a message file holds.
void EditFlagLine(Pc& pc);

}  // namespace vesk::tools

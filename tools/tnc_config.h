#pragma once

#include "platform/pc.h"

namespace vesk::tools {

/// Asks about the station and writes VESKTNC0.HAM and VESKRIG.DEF. Neither changes before the last answer.
void ConfigureTncs(Pc& pc);

}  // namespace vesk::tools

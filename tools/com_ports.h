#pragma once

#include "platform/pc.h"

namespace vesk::tools {

/// Changes only the speed, parity and data bits in `configuration`, the lines of VESKTNC0.HAM with a whole TNC-1 block
/// and at least one line more, and saves it.
void ChangeComPorts(Pc& pc, Lines configuration);

}  // namespace vesk::tools

#pragma once

#include "platform/pc.h"

namespace vesk::help {

/// Installs or updates the suite from the current folder, and leads through the first configuration. Throws `Halt`.
void RunSetup(Pc& pc);

}  // namespace vesk::help

#pragma once

#include "platform/pc.h"

namespace vesk::help {

/// Asks for the direction and the files, and exports a log or imports an ADIF file. Throws `Halt`.
void ConvertAdif(Pc& pc);

}  // namespace vesk::help

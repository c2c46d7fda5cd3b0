#pragma once

#include "platform/pc.h"

namespace vesk::tools {

/// Takes QSOs that were made without the logger into the next free rows of the log, until the operator quits.
void EnterLateQsos(Pc& pc);

}  // namespace vesk::tools

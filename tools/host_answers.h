#pragma once

#include "platform/pc.h"

namespace vesk::tools {

/// Files the TNC answers in RAM3.HAM as HOSTAN1.HAM. HOSTAN2.HAM keeps the set before, and HOSTAN9.HAM all of them.
void CaptureHostAnswers(Pc& pc);

}  // namespace vesk::tools

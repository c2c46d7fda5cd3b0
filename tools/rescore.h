#pragma once

#include "platform/pc.h"

namespace vesk::tools {

/// Scores every QSO of a log afresh, and rebuilds the worked marks, the call index and the WPX file from it.
/// Nothing is written before the last QSO is done, so a run that fails or is left changes none of them.
void RescoreLog(Pc& pc);

}  // namespace vesk::tools

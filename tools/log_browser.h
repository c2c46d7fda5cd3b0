#pragma once

#include <string_view>

#include "platform/pc.h"

namespace vesk::tools {

/// Lists the log, or the QSOs whose call begins with `call`, for correcting rows, marking QSL cards and printing them.
void BrowseLog(Pc& pc, std::string_view call);

}  // namespace vesk::tools

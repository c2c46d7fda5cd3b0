#pragma once

#include <string_view>

#include "platform/pc.h"

namespace vesk::contest {

/// Asks for a second log, and copies its QSOs as they are behind the last QSO of the log `name`.
void MergeLogs(Pc& pc, std::string_view name);

}  // namespace vesk::contest

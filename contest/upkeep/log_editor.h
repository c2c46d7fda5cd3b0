// The full-screen log editor. The operator types over the listed rows, and Enter reads them back into the log.
#pragma once

#include <string_view>

#include "platform/pc.h"

namespace vesk::contest {

void EditLogFile(Pc& pc, std::string_view name);

}  // namespace vesk::contest

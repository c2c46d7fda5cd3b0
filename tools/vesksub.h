// VESKSUB, the station tools. Each start does the one thing that its command tail names.
#pragma once

#include <string>

#include "platform/pc.h"

namespace vesk::tools {

ExitStatus RunVesksub(Pc& pc, const std::string& tail);

}  // namespace vesk::tools

#pragma once

#include <string>

#include "platform/pc.h"

namespace vesk::logger {

// Neither takes a command tail.
ExitStatus RunVesko(Pc& pc, const std::string& tail);
ExitStatus RunVeskodsp(Pc& pc, const std::string& tail);

}  // namespace vesk::logger

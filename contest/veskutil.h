// VESKUTIL: contest set-up, log upkeep and the paperwork. The first two letters of the command tail choose the job.
#pragma once

#include <string>

#include "platform/pc.h"

namespace vesk::contest {

ExitStatus RunVeskutil(Pc& pc, const std::string& tail);

}  // namespace vesk::contest

#pragma once

#include <string_view>

#include "platform/pc.h"

namespace vesk::help {

inline constexpr std::string_view MainHelpFile = "VESKHELP.HLP";

/// Shows a text file a page at a time, until the operator leaves or has it written into a list file.
ExitStatus RunPager(Pc& pc, std::string_view help_file);

}  // namespace vesk::help

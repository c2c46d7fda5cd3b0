#pragma once

#include <string_view>

#include "platform/pc.h"

namespace vesk::tools {

inline constexpr int RigCommandLineLength = 3;
inline constexpr char NoBand = 'X';

/// Sets the rigs to a band and a mode. `line` is a band digit or `NoBand` for each TNC's rig, then the mode digit.
void SendRigCommand(Pc& pc, std::string_view line);

}  // namespace vesk::tools

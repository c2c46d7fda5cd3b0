// Writes the bearing and the distance of every country into the prefix files, from the positions in VESKBEAR.DEF.
#pragma once

#include "platform/pc.h"

namespace vesk::tools {

/// The installer asks for the bearings before there is a PREFIX.ASC.
enum class ContestPrefixFile { Expected, Optional };

void ComputeBearings(Pc& pc, ContestPrefixFile contest_file);

}  // namespace vesk::tools

// The menus that choose the TNCs, their ports and their rigs.
#pragma once

#include <vector>

#include "tools/console.h"
#include "tools/station_setup.h"

namespace vesk::tools {

inline constexpr VerbHelp ConfigHelp{"HAM_TNC5.HLP", LastTextRow* ScreenColumns};

/// Asks until the answers fit together, and reads the command files. A missing one is a `FinalWarning`.
std::vector<Tnc> SelectTncs(Pc& pc);

}  // namespace vesk::tools

// VESKHELP: the pager, the installer and the ADIF exchange.
#pragma once

#include <string>

#include "platform/pc.h"

namespace vesk::help {

/// "/SETUP" installs, "AD" or "ADIF" converts a log, and any other tail is the file to page.
ExitStatus RunHelpViewer(Pc& pc, const std::string& tail);

}  // namespace vesk::help

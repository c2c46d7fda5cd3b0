// The questions about what the station sends.
#pragma once

#include "contest/installation/setup.h"

namespace vesk::contest {

/// MENU-5: whether the message generator shall write the exchange messages.
bool AskForGenerator(Pc& pc, const Setup& setup);

Exchange AskExchange(Pc& pc, const Setup& setup);

/// Shows what has been chosen. False when the operator would rather leave.
bool ConfirmSetup(Pc& pc, const Setup& setup);

}  // namespace vesk::contest

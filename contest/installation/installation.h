// Sets a folder up for a contest or for everyday QSOs: a new log, the message files and a fresh prefix file.
#pragma once

#include "platform/pc.h"

namespace vesk::contest {

enum class Offer { AllContests, EverydayOnly };

/// Nothing in the folder is replaced before the operator has confirmed the summary and given the log's size.
void Install(Pc& pc, Offer offer);

}  // namespace vesk::contest

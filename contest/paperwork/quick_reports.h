// The reports that ask nothing, for a look at the score during the contest.
#pragma once

#include "platform/pc.h"

namespace vesk::contest {

enum class Framing { None, ClusterMail };

void RunScoreTable(Pc& pc, Framing framing);
void RunStatistics(Pc& pc, Framing framing);
void RunSummary(Pc& pc);

}  // namespace vesk::contest

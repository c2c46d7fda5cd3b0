// VESKPUT.LST: the countries and other multipliers by band, the totals and the score.
#pragma once

#include "contest/paperwork/totals.h"

namespace vesk::contest {

/// Who the statistics are for.
enum class Readers {
    Operator,   ///< with the time at which they were taken
    Cluster,    ///< framed as DX-cluster mail, with the zone grid
    Summary,    ///< as for the operator, but worked bands show as "*" and not by their number of QSOs
    Paperwork,  ///< a page without a heading of its own
};

/// Shows the file too, unless it is for the paperwork.
Totals WritePutStatistics(Pc& pc, const ContestLog& log, const ContestRules& rules, Readers readers);

}  // namespace vesk::contest

// SCORE.LST, and the summary sheet that is put together from it.
#pragma once

#include <cstdint>

#include "contest/paperwork/contest_log.h"

namespace vesk::contest {

/// False, after a message that names the QSO, when a row has no mode digit.
bool CheckModeDigits(Pc& pc, const ContestLog& log);

/// Shows the table with its notes and zone grid, and begins SCORE.LST with it, behind `first_lines`.
void WriteScoreTable(Pc& pc, const ContestLog& log, const ContestRules& rules, int continents = 0,
                     Lines first_lines = {});

/// Shows the QSO rate and the rest periods, and adds them to SCORE.LST.
void WriteQsoRate(Pc& pc, const ContestLog& log, const ContestRules& rules);

/// SUMMARY.LST: the score, the operator's own text, SCORE.LST with the QSO rate, and the statistics.
void WriteSummary(Pc& pc, const ContestLog& log, const ContestRules& rules, std::int64_t score);

/// Names the files that were written.
void ShowDone(Pc& pc, const ContestLog& log, std::string_view files);

}  // namespace vesk::contest

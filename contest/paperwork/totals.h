// The contest's score and the figures that it is made of.
#pragma once

#include <cstdint>
#include <vector>

#include "contest/paperwork/contest_log.h"
#include "logger/records/prefix_file.h"

namespace vesk::contest {

struct Totals {
    // From the log's rows.
    std::int64_t net_qsos = 0;
    std::int64_t points = 0;
    std::int64_t qtcs = 0;
    std::int64_t zones = 0;
    std::int64_t vk_bonus = 0;
    std::int64_t code_multipliers = 0;  ///< states, call areas or prefixes

    // From the worked marks of the prefix file.
    std::vector<PrefixRecord> countries;  ///< worked and counted
    std::int64_t country_multipliers = 0;
    std::int64_t continents = 0;

    std::int64_t score = 0;
};

/// Whether a row's multiplier code counts.
bool CountsCode(const LogRow& qso, const ContestRules& rules);
bool MultipliesByContinents(Contest contest);

/// A log that is no contest has countries, and no other figures.
Totals CountTotals(const ContestLog& log, const ContestRules& rules, const PrefixFile& prefixes);

}  // namespace vesk::contest

// The CONTACTS table: QSOs, points and multipliers by band, counted from the marks in the log.
#pragma once

#include <string_view>

#include "contest/paperwork/contest_log.h"

namespace vesk::contest {

/// The WAE contest weights a country by its band, unless call areas count too.
bool WeightsCountries(const ContestRules& rules);
int CountryWeight(Band band);

/// `continents` has a row of its own when it is above 0.
Lines ContactsTable(const ContestLog& log, const ContestRules& rules, std::string_view date, int continents);

/// What the score of a contest leaves out; mostly nothing.
std::string_view NotCountedNote(Contest contest);

/// Whether a call has matched several countries or none, which only a re-score run can settle.
bool HasAmbiguousCountries(const ContestLog& log);

/// Empty when the table has no zones.
Lines ZoneGrid(const ContestLog& log, const ContestRules& rules);

}  // namespace vesk::contest

// QSOs per hour, rest periods and operating time.
#pragma once

#include <optional>

#include "contest/paperwork/contest_log.h"

namespace vesk::contest {

struct QsoRate {
    Lines lines;
    std::optional<int> wrong_hour;  ///< of the QSO at which the report breaks off
};

QsoRate QsoRateOf(const ContestLog& log, const ContestRules& rules);

}  // namespace vesk::contest

#pragma once

#include <optional>
#include <string_view>

#include "logger/records/log.h"
#include "platform/pc.h"

namespace vesk::contest {

/// A log's first row that breaks the rule: used rows from the header on, and behind them free rows only.
struct MarkerFault {
    int row;
    char expected;
};

std::optional<MarkerFault> FindMarkerFault(const LogFile& log);

/// Shows a log's size and its first two rows with their legends, and says what is wrong with it.
/// False when the log is missing.
bool CheckLog(Pc& pc, std::string_view name);

}  // namespace vesk::contest

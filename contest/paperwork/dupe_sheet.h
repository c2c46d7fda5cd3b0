// The log in the order of its calls, three columns to a page, with the duplicates flagged.
#pragma once

#include <string_view>

#include "contest/paperwork/contest_log.h"

namespace vesk::contest {

void WriteDupeSheet(Pc& pc, const ContestLog& log, std::string_view file);

}  // namespace vesk::contest

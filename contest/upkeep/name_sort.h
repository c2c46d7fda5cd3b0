#pragma once

#include <string_view>

#include "logger/records/name_file.h"
#include "platform/pc.h"

namespace vesk::contest {

inline constexpr std::string_view SortedNameFile = "NAME7OUT.HAM";

enum class SortResult { Sorted, Unsorted, NothingToSort };

/// Writes the names of NAME7.HAM to NAME7OUT.HAM in the order of their calls, one for each call, and reports.
SortResult SortNameFile(Pc& pc);

/// The record behind the used ones is marked neither used nor free.
bool HasBadMarker(const NameFile& names);

void DeleteSortWorkFiles(const Drives& drives);

}  // namespace vesk::contest

// The countries of the prefix file with the bands on which they were worked, and the menu that writes that list.
#pragma once

#include "contest/paperwork/contest_log.h"
#include "contest/paperwork/file_set.h"

namespace vesk::contest {

/// The list of the worked countries. A damaged prefix file gets its message, and there is no list.
void WriteWorkedCountries(Pc& pc, const ContestLog& log, const FileSet& files);

void RunPrefixUtility(Pc& pc, const FileSet& files);

}  // namespace vesk::contest

// The whole paperwork of a contest in one go, and the single list of a log that is no contest.
#pragma once

#include "contest/paperwork/file_set.h"

namespace vesk::contest {

/// Asks which files are wanted, which it notes in `files`, and what was sent. Then it writes the log lists, the country
/// list, the statistics, the dupe sheet, the score table and the summary. False when it has not come to the summary.
bool WriteContestLists(Pc& pc, FileSet& files);

void WriteSingleList(Pc& pc);

}  // namespace vesk::contest

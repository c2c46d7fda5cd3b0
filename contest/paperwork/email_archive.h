#pragma once

#include "contest/paperwork/file_set.h"
#include "logger/records/contest.h"

namespace vesk::contest {

/// Packs the e-mail files into one archive that is named after the home call.
void WriteEmailZip(Pc& pc, const FileSet& files, Contest contest);

}  // namespace vesk::contest

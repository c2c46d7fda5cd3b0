// How the parts of VESKUTIL open the log and the name file, and make a new log.
#pragma once

#include <string_view>

#include "logger/records/log.h"
#include "logger/records/name_file.h"
#include "platform/pc.h"

namespace vesk::contest {

/// Throws `SuiteError` 1002 when the row behind the last QSO is cut off or has no marker, and `PcError` where a folder
/// stands in the place of the log.
LogFile OpenUtilityLog(const Drives& drives, std::string_view name = LogFileName);

/// Ends the program at the first QSO without a band digit.
void CheckBandDigits(Pc& pc, const LogFile& log);

/// Asks how many free rows a log shall get; an answer below `raised_to` counts as that many.
int AskFreeRowCount(Pc& pc, int suggested, int raised_to = 0);

/// Replaces the file by a log without QSOs.
void WriteNewLog(const Drives& drives, std::string_view name, const LogRow& header, int free_rows);

/// Warns when it is missing.
NameFile OpenNameFile(Pc& pc);

}  // namespace vesk::contest

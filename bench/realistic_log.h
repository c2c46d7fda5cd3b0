#pragma once

#include <vector>

#include "logger/records/log.h"

namespace vesk::test {

/// Unscored QSOs of a 48-hour contest with active stations' calls, from Debian's hamradio-files. The same every time.
std::vector<LogRow> RealisticQsos(int count);

/// A contest folder with the installed data, a log of that many realistic QSOs, scored, and room for more.
/// The contest is the digital WPX, whose multipliers are the most.
void WriteRealisticFolder(const Drives& drives, int count);

}  // namespace vesk::test

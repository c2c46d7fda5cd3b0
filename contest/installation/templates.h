// The installed files from which a contest's message files are made.
#pragma once

#include <string>
#include <string_view>

#include "platform/pc.h"

namespace vesk::contest {

/// Ends the program unless the template has all items up to the flag line, and the own call in its CQs.
void CheckTemplate(Pc& pc, const std::string& name);

/// The 67 rows of a message file, from a template without its comment rows. A short one is error 1014.
Lines LoadMessageFile(Pc& pc, std::string_view template_name);

/// The points of all zones for a station in `own_zone`. Ends the program when the zone table does not have them.
std::string ZonePointsLine(Pc& pc, int own_zone);

}  // namespace vesk::contest

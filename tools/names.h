// The name file, with what the tools tell the operator about it.
#pragma once

#include <string_view>

#include "logger/records/name_file.h"
#include "platform/pc.h"

namespace vesk::tools {

NameFile OpenNameFile(Pc& pc);

/// Files a name of two or more characters under the base call; "**" deletes it. A full file ends the program.
void UpdateNameRecord(Pc& pc, NameFile& names, std::string_view call, std::string_view name);

}  // namespace vesk::tools

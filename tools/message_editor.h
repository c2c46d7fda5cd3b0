#pragma once

#include <string_view>

#include "platform/pc.h"

namespace vesk::tools {

/// The full-screen editor of the messages and terminal pages of a message file.
void EditMessageFile(Pc& pc, std::string_view offered_name);

}  // namespace vesk::tools

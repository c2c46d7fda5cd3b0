// Files that are nearly alike, written once as a base and a table of differences. data/README.md has the notation.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace vesk {

/// The lines of each file that the table describes, by the file's name. Throws std::runtime_error for a faulty table.
std::map<std::string, Lines> ExpandFileTable(std::string_view table);

}  // namespace vesk

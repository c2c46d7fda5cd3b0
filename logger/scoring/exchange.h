#pragma once

#include <string>
#include <string_view>

namespace vesk {

/// What a received exchange holds: "05 NY" has the number 5 and the group NY.
struct ParsedExchange {
    int number = 0;     ///< the first run of digits that is no part of the group, up to four of them
    std::string group;  ///< from the first letter, or the first digit behind the number; up to six characters
};

/// Reads the first eight columns.
ParsedExchange ParseExchange(std::string_view exchange);

}  // namespace vesk

#pragma once

#include <string>
#include <string_view>

namespace vesk {

struct CallPrefix {
    std::string text;  ///< "K2" for K1ABC/2, "DL0" for DL/K1ABC
    char call_area_digit;
};

CallPrefix WpxPrefix(std::string_view call);

}  // namespace vesk

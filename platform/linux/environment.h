#pragma once

#include <cstdlib>
#include <string>

namespace vesk {

/// The value of an environment variable; empty when it is not set.
inline std::string Setting(const char* name) {
    const char* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace vesk

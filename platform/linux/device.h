#pragma once

#include <string_view>

#include "platform/clock.h"

namespace vesk {

inline constexpr Duration EndlessPatience{-1};

/// Writes to a non-blocking device for as long as it takes something within `patience`. Returns what is left;
/// `errno` then tells why, and is ETIMEDOUT for a device that has stalled.
std::string_view WriteToDevice(int descriptor, std::string_view bytes, Duration patience);

}  // namespace vesk

// Where the re-score run asks the operator for the country of a call.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/pc.h"

namespace vesk::tools {

/// The screen row on which the run shows each QSO.
inline constexpr int ScoredQsoRow = 12;

/// The number in a country pointer; 0 when it has none.
int CountryNumberIn(std::string_view pointer);

/// Lets the operator type over the pointer of the QSO on the screen, and returns it. "Q" throws `EndOfRun`.
std::string CorrectCountryNumber(Pc& pc, const std::function<void()>& edit_prefix_file);

}  // namespace vesk::tools

// The screen that explains the error numbers of all five programs, from the texts in VESKERRO.ERR.
#pragma once

#include <string>
#include <string_view>

#include "logger/records/suite_error.h"
#include "platform/pc.h"

namespace vesk::tools {

/// `line` holds the error number, the DOS number and the RR number: "1002 0 17", "1018/71/99".
/// The screen opens over whatever the calling program has left there.
void ShowErrorScreen(Pc& pc, std::string_view line);

/// The line for a failure of the tools themselves.
std::string ErrorLineOf(const SuiteError& error);

}  // namespace vesk::tools

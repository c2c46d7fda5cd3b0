#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/host.h"
#include "platform/text.h"

namespace vesk {

bool IsOnPath(const std::string& program);

/// Waits until the child has ended and gives its wait status.
using Waiter = std::function<int(pid_t child)>;
int WaitForChild(pid_t child);

/// Runs a child in `folder` with `variables` ("NAME=value") in its environment, in place of any that it would
/// inherit under the same names.
Outcome RunProcess(const Launch& launch, const std::filesystem::path& folder, const Lines& variables = {},
                   const Waiter& wait = WaitForChild);

}  // namespace vesk

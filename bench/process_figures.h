#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace vesk::test {

/// A figure of a running process: "voluntary_ctxt_switches" counts its wake-ups, "VmHWM" is its peak memory in kB.
inline double ProcessFigure(pid_t process, std::string_view name) {
    std::ifstream status{Concat("/proc/", std::to_string(process), "/status")};
    double value = 0;
    for (std::string word; status >> word;) {
        if (word == Concat(name, ':')) status >> value;
    }
    return value;
}

}  // namespace vesk::test

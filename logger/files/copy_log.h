#pragma once

#include <string_view>

#include "platform/pc.h"

namespace vesk::logger {

inline constexpr std::string_view CopyLogName = "VESKCOPY.LST";

/// VESKCOPY.LST, the logger's running record. A contest goes on without it, so no failure here ends the run.
class CopyLog {
public:
    explicit CopyLog(Pc& pc) : pc_(pc) {}

    /// Warns, until Enter, of a file that has grown too long or cannot be written.
    void OpenCopyLog();
    /// False, with a beep, when the lines could not be written.
    bool Write(const Lines& lines);

private:
    Pc& pc_;
};

}  // namespace vesk::logger

#pragma once

#include <string_view>

#include "logger/tnc/tnc_control.h"

namespace vesk::logger {

/// Starts the suite's other programs. A sound-card modem program is stopped for that, and started again.
class Companions {
public:
    Companions(Pc& pc, TncControl& tncs) : pc_(pc), tncs_(tncs) {}

    void Run(SuiteProgram program, std::string_view tail = {});
    void RunBeforeShellHook();
    void RunAfterShellHook();

private:
    Pc& pc_;
    TncControl& tncs_;
};

}  // namespace vesk::logger

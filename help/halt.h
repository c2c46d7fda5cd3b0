#pragma once

#include "platform/text.h"

namespace vesk::help {

/// Stops the installer or an ADIF conversion with "PROGRAM HALTED". What has been done so far stays.
struct Halt {
    Lines reasons;  ///< none when the operator asked for it
};

}  // namespace vesk::help

#pragma once

#include <optional>

#include "platform/drives.h"

namespace vesk {

/// What a program of the suite hands down to one that it starts, by way of the environment.
struct Inheritance {
    int screen = -1;  ///< a descriptor of the shared screen
    Drives::Place place;

    Lines AsVariables() const;
    /// Takes it out of the environment, so that it goes no further. Nothing in the outermost program.
    static std::optional<Inheritance> Take();
};

}  // namespace vesk

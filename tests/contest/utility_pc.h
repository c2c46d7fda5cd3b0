#pragma once

#include <gmock/gmock.h>

#include "contest/veskutil.h"
#include "tests/support/samples.h"
#include "tests/support/test_pc.h"

namespace vesk::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A PC with VESKUTIL on it.
struct UtilityPc : TestPc {
    void Enter(std::string_view tail, std::string_view keys = {}) {
        Start(contest::RunVeskutil, tail);
        Type(keys);
    }

    /// The lines of a file in UTF-8, without trailing blanks.
    Lines LinesOf(std::string_view name) const {
        Lines lines = drives.ReadLines(name);
        for (std::string& line : lines) line = ToUtf8(TrimRight(line));
        return lines;
    }

    std::string LineOf(std::string_view name, int number) const {
        return LinesOf(name).at(static_cast<std::size_t>(number - 1));
    }
};

}  // namespace vesk::test

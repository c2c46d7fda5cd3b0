// The random tests are short and always the same. For a long run:  VESK_ROUNDS=500 VESK_SEED=7 suite_tests
#pragma once

#include <cstdlib>
#include <random>

#include "platform/text.h"

namespace vesk::test {

inline int NumberFromEnvironment(const char* name) {
    const char* const value = std::getenv(name);
    return value != nullptr ? WholeVal(value) : 1;
}

inline int Rounds() { return NumberFromEnvironment("VESK_ROUNDS"); }

class Dice {
public:
    int Below(int limit) { return static_cast<int>(engine_() % static_cast<unsigned>(limit)); }

    template <class Range>
    auto OneOf(const Range& range) {
        return *(std::begin(range) + Below(Length(range)));
    }

    std::string Bytes(int count) {
        std::string bytes;
        while (Length(bytes) < count) bytes += static_cast<char>(Below(256));
        return bytes;
    }

private:
    std::mt19937 engine_{static_cast<unsigned>(NumberFromEnvironment("VESK_SEED"))};
};

}  // namespace vesk::test

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "logger/records/prefix_file.h"

namespace vesk {

/// Whether a call begins as an entry of a prefix list says. The entry is a prefix ("KH6") whose last position may be
/// a range ("KA-C"), a list ("K2.ABC") or both ("KA-C.G"). Only the call's first five characters count.
bool EntryMatches(std::string_view entry, std::string_view call);

/// The entries of all prefix lists of a prefix file.
class PrefixTable {
public:
    explicit PrefixTable(const PrefixFile& file);

    /// The record of every entry that matches, in file order. A longer match does not outrank a shorter one.
    std::vector<int> Match(std::string_view call) const;

private:
    struct Entry {
        std::array<char, 8> text;
        int record;
    };

    std::array<std::vector<Entry>, 256> by_first_character_;
};

}  // namespace vesk

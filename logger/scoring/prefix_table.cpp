/*
 * Finds the records of a prefix file whose prefix lists fit a call. The constructor cuts the lists
 * into entries of eight characters and sorts them by first character, so `Match` tries just the
 * entries that share the call's first character. `EntryMatches` then compares position by position
 * and hands over to the range or list check at the first difference. Positions count from 1, and
 * whatever lies behind the end of a text reads as a blank.
 */
#include "logger/scoring/prefix_table.h"

#include <algorithm>

namespace vesk {
namespace {

constexpr char LowestEntryCharacter = '+';
constexpr char RangeMarker = '-';
constexpr char ListMarker = '.';
constexpr int ComparedPositions = 5;

// Inline, unlike `CharAt`: this is the inner loop of a re-score run.
constexpr char At(std::string_view text, int position) {
    return position <= Length(text) ? text[static_cast<std::size_t>(position - 1)] : ' ';
}

bool ListHolds(std::string_view entry, int list_position, char character) {
    for (int position = list_position; At(entry, position) >= LowestEntryCharacter; ++position) {
        if (At(entry, position) == character) return true;
    }
    return false;
}

/// A range that begins at `position`, and the list that may follow it.
bool RangeHolds(std::string_view entry, int position, char character) {
    if (character >= At(entry, position) && character <= At(entry, position + 2)) return true;
    // In "KA-C.G" the range begins at position 2, so the dot is looked for at 5 and the list read
    // from 6: "KG4" fails A to C but matches by the G.
    return position < ComparedPositions && At(entry, position + 3) == ListMarker &&
           ListHolds(entry, position + 4, character);
}

}  // namespace

bool EntryMatches(std::string_view entry, std::string_view call) {
    if (At(entry, 1) != At(call, 1)) return false;
    for (int position = 2; position <= ComparedPositions; ++position) {
        const char wanted = At(entry, position);
        if (wanted == At(call, position)) continue;
        // The call agreed with the lower end of the range, so the check goes one position back:
        // "KA-C" against "KA1" meets the marker at position 3 and tests the A.
        if (wanted == RangeMarker && position > 2) return RangeHolds(entry, position - 1, At(call, position - 1));
        // A blank ends the entry, and all before it agreed: "KH6" matches "KH6ABC" here.
        if (wanted < LowestEntryCharacter) return true;
        // A list at position 2 has a filler before its characters.
        if (wanted == ListMarker) return ListHolds(entry, std::max(position + 1, 4), At(call, position));
        return At(entry, position + 1) == RangeMarker && RangeHolds(entry, position, At(call, position));
    }
    return true;
}

PrefixTable::PrefixTable(const PrefixFile& file) {
    for (int record = 1; record < file.TableEndRecord(); ++record) {
        std::string list = Upper(file.Get(record)[prefix_record::PrefixList]);
        std::ranges::replace_if(
            list, [](char c) { return c < LowestEntryCharacter; }, ' ');
        for (const std::string& text : Split(list)) {
            Entry entry{{}, record};
            std::ranges::copy(LeftJustified(text, Length(entry.text)), entry.text.begin());
            by_first_character_.at(text.front()).push_back(entry);
        }
    }
}

// A record whose list has two matching entries comes twice, which `Scorer` takes for an ambiguous
// country.
std::vector<int> PrefixTable::Match(std::string_view call) const {
    const std::string start = Upper(Left(call, ComparedPositions));
    std::vector<int> records;
    for (const Entry& entry : by_first_character_.at(CharAt(start, 1))) {
        if (EntryMatches({entry.text.data(), entry.text.size()}, start)) records.push_back(entry.record);
    }
    return records;
}

}  // namespace vesk

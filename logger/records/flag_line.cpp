/*
 * Reads a contest's rules from fixed columns: FlagLineOf evens out the letter case of the row
 * first, and the other functions then decode kinds, values and country lists from it.
 */
#include "logger/records/flag_line.h"

namespace vesk {
namespace {

bool Lists(std::string_view countries, int country) {
    constexpr int Digits = 3;
    for (int column = 1; column <= Length(countries); column += Digits + 1) {
        // The test for country > 0 keeps an unknown country from matching a slot that reads as 0.
        if (country > 0 && WholeVal(Mid(countries, column, Digits)) == country) return true;
    }
    return false;
}

}  // namespace

FlagLine FlagLineOf(std::string_view row) {
    FlagLine flags{Upper(row)};
    // Upper would turn 'a', the value 49, into 'A', which reads as 17.
    flags.Set(flag_line::Values, flag_line::Values.In(row));
    return flags;
}

Multipliers MultipliersOf(const FlagLine& flags) {
    const auto has = [kinds = flags[flag_line::Kinds]](char letter) { return Contains(kinds, letter); };
    return {.zone = has('Z'),
            .state = has('S'),
            .wpx = has('W'),
            .once = has('O'),
            .mixed = has('M'),
            .dxcc = has('D'),
            .call_area = has('C')};
}

// A blank lies below '0' and would give -16 without the max.
int ContestRules::Value(Field column) const { return std::max(flags.At(column) - '0', 0); }
bool ContestRules::HasCallAreas(int country) const { return Lists(flags[flag_line::CallAreaCountries], country); }
bool ContestRules::IsNotCounted(int country) const { return Lists(flags[flag_line::NotCountedCountries], country); }

int ContestRules::ZonePoints(int zone) const {
    // Each zone has two columns: zone 14 is read from columns 27 and 28.
    return zone >= 1 && zone <= ZoneCount ? std::max(WholeVal(Mid(zone_line, 2 * zone - 1, 2)), 0) : 0;
}

}  // namespace vesk

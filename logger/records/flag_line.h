// A contest's rules, as the flag line and the zone-points line of its message file state them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logger/records/band_mode.h"
#include "logger/records/contest.h"
#include "platform/record.h"

namespace vesk {

using FlagLine = Record<60>;

namespace flag_line {
inline constexpr Field ContestChar{1, 1};
inline constexpr Field ModeChar{2, 2};
inline constexpr Field Note{3, 3};  ///< set by the editors, read by nobody
inline constexpr Field Separator{4, 4};
inline constexpr Field Values{5, 18};  ///< points and band multipliers, each as the character of code 48 + value
inline constexpr Field OwnCountryPoints{5, 5};
inline constexpr Field OwnContinentPoints{6, 6};
inline constexpr Field OtherContinentPoints{7, 7};
constexpr Field BandMultiplier(Band band) { return {9 + Index(band), 9 + Index(band)}; }
inline constexpr Field Kinds{20, 26};
inline constexpr Field CallAreaCountries{28, 42};  ///< four country numbers, a separator between them
inline constexpr Field NotCountedCountries{44, 58};
}  // namespace flag_line

/// The multiplier kinds, by their letters in the flag line.
struct Multipliers {
    bool zone = false;       ///< Z: CQ zones
    bool state = false;      ///< S: states and provinces
    bool wpx = false;        ///< W: WPX prefixes
    bool once = false;       ///< O: a multiplier counts once, not once on each band
    bool mixed = false;      ///< M: the state is the exchange's first four columns, digits or letters
    bool dxcc = false;       ///< D: countries
    bool call_area = false;  ///< C: call areas of some countries

    /// Whether rows can carry a multiplier code.
    bool CodeMultipliers() const { return state || call_area || wpx; }
    bool operator==(const Multipliers&) const = default;
};

inline constexpr Multipliers CountriesOnly{.dxcc = true};
inline constexpr int ZoneCount = 40;

/// Upper-cases a row of a message file, except the values: those from 49 on are lower-case letters.
FlagLine FlagLineOf(std::string_view row);
Multipliers MultipliersOf(const FlagLine& flags);

struct ContestRules {
    Contest contest = Contest::Everyday;
    Multipliers multipliers = CountriesOnly;
    FlagLine flags;
    std::string zone_line;

    /// A points or band-multiplier column of the flag line.
    int Value(Field column) const;
    bool HasCallAreas(int country) const;
    bool IsNotCounted(int country) const;
    bool ScoresByZone() const { return vesk::ScoresByZone(contest); }
    /// 0 for a number that is no zone.
    int ZonePoints(int zone) const;
};

}  // namespace vesk

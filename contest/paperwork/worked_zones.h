#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "contest/paperwork/contest_log.h"

namespace vesk::contest {

/// The multipliers of the WARC bands above 10 MHz and of 50 MHz count in no contest.
inline constexpr std::array CountedBands = {Band::Mhz1_8, Band::Mhz3_5, Band::Mhz7, Band::Mhz14,
                                            Band::Mhz10,  Band::Mhz21,  Band::Mhz28};

/// The zones that the log marks as multipliers, by band. None in a contest without zones.
class WorkedZones {
public:
    WorkedZones(const std::vector<LogRow>& qsos, const Multipliers& kinds);

    int On(Band band) const { return static_cast<int>(ZonesOf(band).count()); }
    int Total() const;
    /// A ruler, and a row of 40 marks for each contest band.
    Lines GridLines() const;

private:
    using Zones = std::bitset<ZoneCount>;
    const Zones& ZonesOf(Band band) const { return zones_.at(static_cast<std::size_t>(band)); }

    std::array<Zones, BandCount> zones_;
};

}  // namespace vesk::contest

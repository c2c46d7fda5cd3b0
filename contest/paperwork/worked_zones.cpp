/*
 * Keeps one bit set of worked zones per band, filled once by the constructor, from which the
 * counts and the printed grid are derived.
 */
#include "contest/paperwork/worked_zones.h"

namespace vesk::contest {

WorkedZones::WorkedZones(const std::vector<LogRow>& qsos, const Multipliers& kinds) {
    if (!kinds.zone) return;
    for (const LogRow& qso : qsos) {
        const int zone = WholeVal(qso[qso_row::ZoneDigits]);
        if (zone < 1 || zone > ZoneCount) continue;
        zones_.at(static_cast<std::size_t>(BandIn(qso))).set(static_cast<std::size_t>(zone - 1));
    }
}

int WorkedZones::Total() const {
    int total = 0;
    for (const Band band : CountedBands) total += On(band);
    return total;
}

Lines WorkedZones::GridLines() const {
    Lines lines = {"ZONES:   1        10        20        30        40",
                   "         ....:....v....:....v....:....v....:....v"};
    for (const Band band : ContestBands) {
        // to_string puts the highest bit first; reversed, zone 1 (bit 0) leads the row of marks
        // and the highest zone ends it.
        const std::string highest_first = ZonesOf(band).to_string('.', 'Y');
        lines.push_back(
            Concat(BandLabelMhz(band), " MHz= ", std::string{highest_first.rbegin(), highest_first.rend()}));
    }
    return lines;
}

}  // namespace vesk::contest

/*
 * Counts the log band by band and lays the counts out as text, one column for each band and a
 * total at the right. CountQsosOn goes through the whole log once for a band, the zones come from
 * WorkedZones, and TableRow turns one figure of all columns into a line. The same test decides on
 * the zone row and on the zone grid, so the two appear together or not at all. Nothing here
 * changes the log or writes a file.
 */
#include "contest/paperwork/score_table.h"

#include <algorithm>

#include "contest/paperwork/worked_zones.h"

namespace vesk::contest {
namespace {

constexpr int LabelWidth = 10;
constexpr int ValueWidth = 9;
// Five bands fill this width: a label of 10, five values of 9, a gap of 3 and a total of 9 make
// 67. A sixth band adds 9 and makes 76.
constexpr int NarrowTable = 67;

struct BandCounts {
    int qsos = 0;
    int net_qsos = 0;
    int points = 0;
    int countries = 0;
    int codes = 0;  ///< call areas, states or prefixes; in the WAE contest with the QTCs
    int zones = 0;
};

BandCounts CountQsosOn(Band band, const ContestLog& log, const ContestRules& rules) {
    BandCounts counts;
    for (const LogRow& qso : log.qsos) {
        if (BandIn(qso) != band) continue;
        ++counts.qsos;
        counts.points += PointsOf(qso);
        if (!IsDuplicate(qso)) ++counts.net_qsos;
        if (qso.At(qso_row::CountryPointer) == pointer::NewCountry) ++counts.countries;
        if (!MultiplierCodeOf(qso).empty()) ++counts.codes;
        if (log.contest == Contest::Waedc) counts.codes += QtcCountOf(qso);
    }
    // Five new countries on 3.5 MHz become 5 * 4 = 20. CountryWeight gives 0 for 1.8 MHz and would
    // wipe out the count, so that band keeps its plain number.
    if (WeightsCountries(rules) && band != Band::Mhz1_8) counts.countries *= CountryWeight(band);
    return counts;
}

// The member pointer selects the figure, so one function serves all rows that have a value for
// each band.
std::string TableRow(std::string_view label, const std::vector<BandCounts>& columns, int BandCounts::*figure) {
    std::string line = LeftJustified(label, LabelWidth);
    int total = 0;
    for (const BandCounts& column : columns) {
        line += InPlaces(column.*figure, ValueWidth);
        total += column.*figure;
    }
    return line + "   " + InPlaces(total, ValueWidth);
}

bool ShowsZones(Contest contest, const WorkedZones& zones) {
    using enum Contest;
    return zones.Total() > 0 && contest != OkDx && contest != XeRtty && contest != Waedc && contest != Wpx;
}

// The first kind that applies names the row: call areas go before states, and prefixes are what
// remains. The result means something only when the rules have code multipliers.
std::string_view CodeLabel(const Multipliers& kinds) {
    return kinds.call_area ? "CALL AREA" : kinds.state ? "ST/PR/OTH" : "PREFIX";
}

}  // namespace

bool WeightsCountries(const ContestRules& rules) {
    return rules.contest == Contest::Waedc && !rules.multipliers.call_area;
}

int CountryWeight(Band band) {
    switch (band) {
        case Band::Mhz3_5: return 4;
        case Band::Mhz7: return 3;
        case Band::Mhz14:
        case Band::Mhz21:
        case Band::Mhz28: return 2;
        default: return 0;
    }
}

Lines ContactsTable(const ContestLog& log, const ContestRules& rules, std::string_view date, int continents) {
    const Multipliers& kinds = rules.multipliers;
    const WorkedZones zones{log.qsos, kinds};
    std::vector<BandCounts> columns;
    for (const Band band : ContestBands) {
        BandCounts counts = CountQsosOn(band, log, rules);
        counts.zones = zones.On(band);
        // The 1.8 MHz column appears only when it has QSOs, while the other bands stay even at
        // zero. The column headings rely on this: a full set of columns can only mean that 1.8 MHz
        // is among them.
        if (band != Band::Mhz1_8 || counts.qsos > 0) columns.push_back(counts);
    }
    const bool wide = columns.size() == ContestBands.size();
    const std::string rule = Repeat('-', NarrowTable + (wide ? ValueWidth : 0));

    Lines lines = {" ", Repeat('-', NarrowTable), Concat("CONTACTS:  ", log.OwnCall(), ' ', log.name, ' ', date), rule,
                   Concat(Blanks(LabelWidth), wide ? " 1.8-MHz " : "",
                          "  3.5-MHz    7-MHz   14-MHz   21-MHz   28-MHz       TOTAL  ")};
    const struct {
        bool shown;
        std::string_view label;
        int BandCounts::*figure;
    } rows[] = {
        {true, "No of QSO", &BandCounts::qsos},
        {IsContest(log.contest), "Net QSO", &BandCounts::net_qsos},
        {IsContest(log.contest), "POINTs", &BandCounts::points},
        {kinds.dxcc, "COUNTRY", &BandCounts::countries},
        {kinds.CodeMultipliers(), CodeLabel(kinds), &BandCounts::codes},
        {ShowsZones(log.contest, zones), "ZONE", &BandCounts::zones},
    };
    for (const auto& [shown, label, figure] : rows) {
        if (shown) lines.push_back(TableRow(label, columns, figure));
    }
    if (IsContest(log.contest) && continents > 0) {
        // The label is padded to two places short of the rule, 65 of 67 in the narrow table, which
        // puts the number under the totals and not under a band.
        lines.push_back(LeftJustified("CONTINENTS", Length(rule) - 2) + NumText(continents));
    }
    lines.push_back(rule);
    return lines;
}

std::string_view NotCountedNote(Contest contest) {
    switch (contest) {
        case Contest::Volta: return "Note! Call area for ZL and additional multipliers not counted (DX on 4 bands)";
        case Contest::Anarts: return "Note! Special points for VK stn. not counted";
        default: return {};
    }
}

bool HasAmbiguousCountries(const ContestLog& log) {
    return std::ranges::any_of(log.qsos,
                               [](const LogRow& qso) { return qso.At(qso_row::CountryPointer) == pointer::Ambiguous; });
}

Lines ZoneGrid(const ContestLog& log, const ContestRules& rules) {
    const WorkedZones zones{log.qsos, rules.multipliers};
    return ShowsZones(log.contest, zones) ? zones.GridLines() : Lines{};
}

}  // namespace vesk::contest

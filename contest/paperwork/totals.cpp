/*
 * Adds up the multipliers and works out the score. Countries and continents come from the worked
 * marks in the prefix file, everything else from the rows of the log. CountCountries and CountRows
 * each fill their part of one Totals, and ScoreOf reads it only when both are done.
 */
#include "contest/paperwork/totals.h"

#include <set>

#include "contest/paperwork/score_table.h"
#include "contest/paperwork/worked_zones.h"

namespace vesk::contest {
namespace {

void CountCountries(const PrefixFile& prefixes, const ContestRules& rules, Totals& totals) {
    // A continent leaves the set when its first worked country turns up, so it counts once and the
    // total cannot pass six. One-letter codes keep their blank to match the two-place field.
    std::set<std::string> unworked_continents = {"EU", "NA", "SA", "AF", "O ", "A "};
    for (int number = 1; number < prefixes.TableEndRecord(); ++number) {
        const PrefixRecord record = prefixes.Get(number);
        const std::string continent = record[prefix_record::ContinentCode];
        if (rules.contest == Contest::NaQsoParty && continent != "NA") continue;

        int bands = 0;
        int weight = 0;
        for (const Band band : CountedBands) {
            if (!IsWorked(record, band)) continue;
            ++bands;
            // A country worked on 3.5 and 14 MHz has 2 bands but a weight of 4 + 2 = 6.
            weight += CountryWeight(band);
        }
        if (bands == 0) continue;
        // The continent is counted before the exclusion below, so a country that the rules leave
        // out can still bring in its continent.
        if (unworked_continents.erase(continent) > 0) ++totals.continents;
        if (rules.IsNotCounted(number)) continue;
        totals.countries.push_back(record);
        totals.country_multipliers += WeightsCountries(rules) ? weight : bands;
    }
}

void CountRows(const std::vector<LogRow>& qsos, const ContestRules& rules, Totals& totals) {
    for (const LogRow& qso : qsos) {
        totals.points += PointsOf(qso);
        totals.qtcs += QtcCountOf(qso);
        if (!IsDuplicate(qso)) ++totals.net_qsos;
        if (CountsCode(qso, rules)) ++totals.code_multipliers;
        // The re-score run notes the bonus where a zone mark would stand.
        if (rules.contest == Contest::Anarts) totals.vk_bonus += WholeVal(qso[qso_row::ZoneMark]);
    }
    totals.zones = WorkedZones{qsos, rules.multipliers}.Total();
}

std::int64_t ScoreOf(const Totals& totals, const ContestRules& rules) {
    const std::int64_t by_band = totals.country_multipliers;
    const std::int64_t codes = totals.code_multipliers;
    switch (rules.contest) {
        case Contest::Waedc: return (totals.points + totals.qtcs) * (by_band + codes);
        case Contest::Volta: return (by_band + codes) * totals.points * totals.net_qsos;
        case Contest::OkDx: return by_band * codes * totals.points;
        default: break;
    }
    // Where a country counts once, one worked on three bands adds 1 and not 3.
    const std::int64_t countries = rules.multipliers.once ? Length(totals.countries) : by_band;
    const std::int64_t continents = MultipliesByContinents(rules.contest) ? totals.continents : 1;
    // With 10 countries, 5 zones, 3 codes, 100 points and 2 continents the score is 18 * 100 * 2 =
    // 3600. The bonus is added last, so it is not multiplied.
    return (countries + totals.zones + codes) * totals.points * continents + totals.vk_bonus;
}

}  // namespace

bool CountsCode(const LogRow& qso, const ContestRules& rules) {
    return (rules.multipliers.CodeMultipliers() || rules.contest == Contest::OkDx) && !MultiplierCodeOf(qso).empty();
}

bool MultipliesByContinents(Contest contest) {
    using enum Contest;
    return contest == BartgSpring || contest == BartgSprint || contest == Anarts || contest == SpDx;
}

Totals CountTotals(const ContestLog& log, const ContestRules& rules, const PrefixFile& prefixes) {
    Totals totals;
    if (rules.multipliers.dxcc) CountCountries(prefixes, rules, totals);
    // Outside a contest the countries and continents are still counted, while points, zones and
    // score keep their initial values.
    if (!IsContest(log.contest)) return totals;
    CountRows(log.qsos, rules, totals);
    totals.score = ScoreOf(totals, rules);
    return totals;
}

}  // namespace vesk::contest

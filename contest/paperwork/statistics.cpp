/*
 * Puts VESKPUT.LST together as a list of lines, section by section, and writes it in one go before
 * the lines are shown. CountTotals runs first, because the country section, the totals and the
 * notes all draw on its result. The multiplier codes come from the log instead and pass through a
 * sort on disk, which CodeSection needs to group them by band. The reader decides on the heading,
 * the country marks, the zone grid and the last line. The totals go back to the caller, which can
 * reuse the score without a second count.
 */
#include "contest/paperwork/statistics.h"

#include "contest/console.h"
#include "contest/paperwork/file_set.h"
#include "contest/paperwork/worked_zones.h"

namespace vesk::contest {
namespace {

constexpr int RuleLength = 63;

Lines Heading(const ContestLog& log, Readers readers, const Clock& clock) {
    const std::string rule = Repeat('-', RuleLength);
    Lines lines = readers == Readers::Cluster ? Lines{"SEND " + log.OwnCall()} : Lines{" ", rule};
    if (readers != Readers::Paperwork) {
        Append(lines, {Concat("Statistics ", clock.ClockDate(), " / ", Left(clock.ClockTime(), 5), 'Z'),
                       log.OwnCall() + "  " + log.header[header_row::Title]});
    }
    Append(lines, {"STATISTICS:  QSOs/Countries/Bands, States/Provinces, Others", rule});
    return lines;
}

/// A country goes by the first entry of its prefix list. A "/" or "." at its end only keeps it from matching too much.
std::string ShortName(const PrefixRecord& country) {
    constexpr int Longest = 4;
    // The cut to four characters comes before the trimming, so a run of "3D2/R" would become
    // "3D2/" and then "3D2".
    std::string name = Left(LeadingRun(country[prefix_record::PrefixList]), Longest);
    while (name.ends_with('/') || name.ends_with('.')) name.pop_back();
    return name;
}

std::string CountryCell(const PrefixRecord& country, Readers readers) {
    // A cell takes 13 places, 5 for the name, one for each of six bands and 2 blanks, to stand
    // under the column heads of CountrySection. A change of width here must be made there too.
    std::string cell = LeftJustified(ShortName(country), 5);
    for (const Band band : ContestBands) {
        cell +=
            readers == Readers::Summary && IsWorked(country, band) ? '*' : country.At(prefix_record::WorkedMark(band));
    }
    return cell + "  ";
}

Lines CountrySection(const Totals& totals, Readers readers) {
    constexpr int FullLine = 60;
    Lines lines = {"MHz..137122  MHz..137122  MHz..137122  MHz..137122  MHz..137122",
                   "        418          418          418          418          418",
                   "CTRY---------CTRY---------CTRY---------CTRY---------CTRY-------", ""};
    for (const PrefixRecord& country : totals.countries) {
        lines.back() += CountryCell(country, readers);
        // Four cells take 52 places and five take 65, so a line closes after the fifth country.
        if (Length(lines.back()) > FullLine) lines.emplace_back();
    }
    lines.emplace_back(" ");
    return lines;
}

/// Each is a band digit and a multiplier code.
Lines SortedCodes(Pc& pc, const ContestLog& log, const ContestRules& rules) {
    Lines codes;
    for (const LogRow& qso : log.qsos) {
        if (log.contest == Contest::Waedc || !CountsCode(qso, rules)) continue;
        // With the band digit in front, sorting the plain text also groups the codes by band.
        codes.push_back(qso[qso_row::BandDigit] + Upper(qso[qso_row::MultiplierCode]));
    }
    SortThroughFiles(pc, codes, "VESKPUT.WRK", "VESKPUT.SEQ");
    return pc.drives.ReadLines("VESKPUT.SEQ");
}

// Expects the entries of a band to stand together, as SortedCodes leaves them. With 25 codes on
// one band it gives lines of 11, 11 and 3, each with the band label in front.
Lines CodeSection(const Lines& sorted_codes) {
    constexpr int CodesPerLine = 11;
    Lines lines;
    std::optional<Band> line_band;
    int codes_in_line = 0;
    for (const std::string& entry : sorted_codes) {
        const std::optional<Band> band = BandOfDigit(CharAt(entry, 1));
        if (!band) continue;
        // No band is set at the start, so the first valid entry opens a line here. That is what
        // makes the use of the last line below possible. Entries without a band digit are passed
        // over before this.
        if (band != line_band || codes_in_line == CodesPerLine) {
            lines.push_back(Concat(BandLabelMhz(*band), "-MHz  "));
            line_band = band;
            codes_in_line = 0;
        }
        // The code begins at the second character, behind the band digit.
        lines.back() += ' ' + Mid(entry, 2);
        ++codes_in_line;
    }
    return lines;
}

Lines TotalsBlock(const Totals& totals, const ContestRules& rules) {
    constexpr int FullLine = 50;
    constexpr int ValueWidth = 10;
    const Multipliers& kinds = rules.multipliers;
    const bool scored = IsContest(rules.contest);
    const struct {
        bool shown;
        std::string_view label;
        std::int64_t value;
    } items[] = {
        {scored, "NET QSO.......", totals.net_qsos},
        {scored, "QSO-POINTS....", totals.points},
        {kinds.dxcc, "COUNTRY WKD...", Length(totals.countries)},
        {kinds.dxcc && !kinds.once, "COUNTRY MULTI.", totals.country_multipliers},
        {totals.code_multipliers > 0, kinds.wpx ? "WPX PREFIX...." : "ST/PR/OTH.....", totals.code_multipliers},
        {rules.contest == Contest::Waedc, "QTC...........", totals.qtcs},
        {totals.zones > 0, "ZONE..........", totals.zones},
        {MultipliesByContinents(rules.contest), "CONTINENTS....", totals.continents},
        {rules.contest == Contest::Anarts, "VK-BONUS......", totals.vk_bonus},
    };
    Lines lines = {" ", ""};
    for (const auto& [shown, label, value] : items) {
        if (shown) lines.back() += Concat(label, LeftJustified(NumText(value), ValueWidth));
        // A label of 14 and a value padded to 10 make 24 places. Two items reach 48 and a third
        // 72, so a line closes after three items and the score goes on the last one begun.
        if (Length(lines.back()) > FullLine) lines.emplace_back();
    }
    if (scored) lines.back() += "SCORE........." + NumText(totals.score);
    return lines;
}

Lines Notes(Contest contest, const Totals& totals) {
    if (contest == Contest::Volta) {
        return {" ", "Note ! Call area for ZL and additional multipliers not counted (DX on 4 bands)"};
    }
    if (contest != Contest::Anarts) return {};
    Lines notes = {" ", "Note !  Special points for VK stn. not counted"};
    // A bonus of 0 can mean that the re-score run, which puts it into the log, has not been made
    // yet.
    if (totals.vk_bonus == 0) notes.emplace_back("Note !  Run:   VESKSUB POINTERS  after the Contest");
    return notes;
}

void ShowBox(Pc& pc) {
    pc.screen.MoveTo(LastTextRow, 1);
    pc.screen.PrintLine("╔═════════════════════════════════════════════════╗"_cp);
    pc.screen.PrintLine("║ VESKUTIL.EXE (PUT)   Output file: VESKPUT.LST   ║"_cp);
    pc.screen.PrintLine("║ You can send the file to the DX-Cluster  (Alt+S)║"_cp);
    pc.screen.PrintLine("╚═════════════════════════════════════════════════╝"_cp);
}

}  // namespace

Totals WritePutStatistics(Pc& pc, const ContestLog& log, const ContestRules& rules, Readers readers) {
    ClearScreen(pc);
    Totals totals = CountTotals(log, rules, PrefixFile{pc.drives});
    ShowBox(pc);

    Lines lines = Heading(log, readers, pc.clock);
    if (rules.multipliers.dxcc) Append(lines, CountrySection(totals, readers));
    Append(lines, CodeSection(SortedCodes(pc, log, rules)));
    if (rules.multipliers.zone && readers == Readers::Cluster) {
        lines.emplace_back(" ");
        Append(lines, WorkedZones{log.qsos, rules.multipliers}.GridLines());
    }
    Append(lines, TotalsBlock(totals, rules));
    Append(lines, Notes(log.contest, totals));
    // This ends the mail that the SEND line of the heading began, so it must stay behind all other
    // sections.
    if (readers == Readers::Cluster) lines.emplace_back("/EXIT");
    if (readers == Readers::Paperwork) lines.push_back(Chr(ascii::FormFeed));
    pc.drives.WriteLines(StatisticsFileName, lines);

    // The length is taken from the drive, so the file has to be written before this line.
    pc.screen.PrintLine("       ------Size of File [VESKPUT.LST] is " +
                        Printed(pc.drives.TestLength(StatisticsFileName)) + "------");
    if (readers != Readers::Paperwork) pc.screen.PrintLines(lines);
    return totals;
}

}  // namespace vesk::contest

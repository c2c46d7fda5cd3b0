/*
 * Builds the country list from the records of the prefix file and offers a small menu around it.
 * Records are first filtered by scope, then printed one to a line, then counted for the totals.
 * The paperwork run asks for the worked countries and cannot be interrupted, while the menu can
 * also list all of them and lets a key press break the list off. Both open the prefix file through
 * the same function, which turns damage into a message and an empty result.
 */
#include "contest/paperwork/country_list.h"

#include <algorithm>
#include <functional>

#include "contest/console.h"
#include "logger/records/prefix_file.h"
#include "logger/records/suite_error.h"

namespace vesk::contest {
namespace {

enum class Scope { All, Worked };

std::vector<PrefixRecord> ListedRecords(const PrefixFile& prefixes, Scope scope) {
    std::vector<PrefixRecord> records;
    // Records count from 1, and the end record itself is no longer part of the table.
    for (int number = 1; number < prefixes.TableEndRecord(); ++number) {
        const PrefixRecord record = prefixes.Get(number);
        const auto is_worked = [&record](Band band) { return IsWorked(record, band); };
        if (scope == Scope::All || std::ranges::any_of(ContestBands, is_worked)) records.push_back(record);
    }
    return records;
}

std::string CountryLine(const PrefixRecord& record) {
    // One mark for each band, with hyphens between them: a country worked on 1.8 and 7 MHz gives
    // "*- -*- - - ". The marks must follow the order of `ContestBands`, because the heading names
    // the bands in that order.
    std::string marks;
    for (const Band band : ContestBands) marks += Concat(marks.empty() ? "" : "-", IsWorked(record, band) ? '*' : ' ');
    return Concat(InPlaces(WholeVal(record[prefix_record::CountryNumber]), 3), " : ", record[prefix_record::PrefixList],
                  "  : ", Left(record[prefix_record::CountryName], 25), " : ", record[prefix_record::Continent], ' ',
                  marks);
}

// A country counts once as a multiplier on each band where it was worked. One that was worked on
// three bands adds 3 to the multipliers but 1 to the separate countries.
Lines TotalLines(const std::vector<PrefixRecord>& records, Scope scope) {
    const std::string rule = "       ------------";
    Lines lines = {rule};
    std::int64_t multipliers = 0;
    for (const Band band : ContestBands) {
        const auto worked =
            std::ranges::count_if(records, [band](const auto& record) { return IsWorked(record, band); });
        std::string label{BandLabelMhz(band)};
        std::ranges::replace(label, '.', ',');
        lines.push_back(Concat("       ", label, " MHz= ", InPlaces(worked, 3)));
        multipliers += worked;
    }
    Append(lines, {rule, "TOTAL.........." + InPlaces(multipliers, 4) + "   Country multipliers"});
    // With `Scope::All` the records include countries never worked, so their number would not be
    // that of the worked ones and the line is left out.
    if (scope == Scope::Worked)
        lines.push_back("TOTAL.........." + InPlaces(Length(records), 4) + "   Separate countries ");
    lines.push_back(Concat(scope == Scope::Worked ? rule : "", ascii::FormFeed));
    return lines;
}

/// `is_stopped` is asked after each country. A list that is stopped has no totals.
Lines CountryListLines(const ContestLog& log, const PrefixFile& prefixes, Scope scope, std::string_view date,
                       const std::function<bool()>& is_stopped) {
    Lines lines = {Concat("COUNTRY LIST ", log.name, "  ", log.OwnCall(), "  ", date),
                   "                        ---- BAND= 1.8, 3.5, 7, 14, 21, 28 ===>v v v v v v"};
    const std::vector<PrefixRecord> records = ListedRecords(prefixes, scope);
    for (const PrefixRecord& record : records) {
        lines.push_back(CountryLine(record));
        // Asked after the line is added, so a stopped list keeps the country just printed. The
        // caller still writes what has been gathered so far.
        if (is_stopped()) return lines;
    }
    Append(lines, TotalLines(records, scope));
    return lines;
}

/// Damage is shown and does not end the program, so that the file can be mended from the menu.
std::optional<PrefixFile> OpenPrefixFile(Pc& pc) {
    try {
        return PrefixFile{pc.drives};
    } catch (const SuiteError& error) {
        // The line number shown is at least 1, even when the error carries 0.
        Warn(pc, "ERROR IN PREFIX.ASC  LINE =" + Printed(std::max(error.rr, 1)));
        PromptOneKey(pc);
        return std::nullopt;
    }
}

char AskChoice(Pc& pc, std::string_view list_name) {
    ClearScreen(pc);
    pc.screen.MoveTo(14, 1);
    pc.screen.ShowCursor();
    pc.screen.PrintLines({"-- PREFIX UTILITY V6.4f--", "3.....LPRINT all", "4.....LPRINT worked"});
    pc.screen.PrintLine(Concat("5.....Edit ", list_name), colour::Bright);
    pc.screen.PrintLine("6.....Edit PREFIX.ASC");
    pc.screen.PrintLine("0.....EXIT", colour::Bright);
    pc.screen.PrintLine("----------------------");
    return PromptOneKey(pc);
}

}  // namespace

void WriteWorkedCountries(Pc& pc, const ContestLog& log, const FileSet& files) {
    // Without a readable prefix file nothing is written, and the caller is not told, since the
    // operator has already seen the message.
    if (const std::optional<PrefixFile> prefixes = OpenPrefixFile(pc)) {
        pc.drives.WriteLines(
            files.NameOf(list_file::Countries),
            CountryListLines(log, *prefixes, Scope::Worked, pc.clock.ClockDate(), [] { return false; }));
    }
}

void RunPrefixUtility(Pc& pc, const FileSet& files) {
    const ContestLog log = ReadContestLog(pc);
    const std::string list_name = files.NameOf(list_file::Countries);
    for (;;) {
        // Opened anew in each round, so that a change made with key 6 counts for the next list.
        // The log is read just once, before the loop.
        const std::optional<PrefixFile> prefixes = OpenPrefixFile(pc);
        const auto write_list = [&](Scope scope) {
            // The menu stays usable without the prefix file: the lists only beep, and key 6 still
            // opens the file for mending.
            if (!prefixes) return pc.screen.Beep();
            const auto key_pressed = [&pc] { return pc.keyboard.ReadKey().has_value(); };
            pc.drives.WriteLines(list_name, CountryListLines(log, *prefixes, scope, pc.clock.ClockDate(), key_pressed));
        };
        switch (AskChoice(pc, list_name)) {
            case '3': write_list(Scope::All); break;
            case '4': write_list(Scope::Worked); break;
            case '5': Edit(pc, list_name); break;
            case '6': Edit(pc, DefaultPrefixFileName); break;
            default: return ClearScreen(pc);
        }
    }
}

}  // namespace vesk::contest

/*
 * Asks for the operator's own position, then goes through the three prefix files and puts the
 * great-circle bearing to each country of VESKBEAR.DEF into the record of the same number. Trouble
 * with one file does not stop the others: its name, or the place where the table broke off, is
 * collected and shown at the end.
 */
#include "tools/bearings.h"

#include <cmath>
#include <optional>
#include <vector>

#include "logger/records/prefix_file.h"
#include "logger/records/suite_error.h"
#include "tools/console.h"
#include "tools/great_circle.h"

namespace vesk::tools {
namespace {

constexpr std::string_view BearingTableName = "VESKBEAR.DEF";
constexpr int ShortestBearingTable = 10'000;
constexpr std::string_view PrefixFileNames[] = {DefaultPrefixFileName, "PREFIX.ARR", "PREFIX.WAE"};

namespace table_line {
constexpr Field RecordNumber{1, 3};
constexpr Field Latitude{16, 22};
constexpr Field Longitude{26, 33};
}  // namespace table_line

struct BearingTable {
    std::vector<Location> countries;  ///< of the prefix records from 1 on
    std::string fault;                ///< why the table stops before its end, if it does
};

// The first line is a heading, so record n stands at index n. A position of 0, 0 ends the table
// normally. A table that runs out, a wrong record number or a line shorter than 33 characters ends
// it with a fault, and the positions read up to there are still returned.
BearingTable ReadBearingTable(const Drives& drives) {
    if (drives.TestLength(BearingTableName) < ShortestBearingTable) {
        throw FinalWarning{Concat("Missing file  '", BearingTableName, "' ")};
    }
    const Lines lines = drives.ReadLines(BearingTableName);
    std::vector<Location> countries;
    for (int record = 1; record <= country::HighestNumber; ++record) {
        if (record >= Length(lines)) return {countries, std::string{BearingTableName}};
        const std::string& line = lines[static_cast<std::size_t>(record)];
        if (Val(table_line::RecordNumber.In(line)) != record || Length(line) < table_line::Longitude.last) {
            return {countries, Concat(BearingTableName, " Col=", NumText(record))};
        }
        const Location location{Val(table_line::Latitude.In(line)), Val(table_line::Longitude.In(line))};
        if (location == Location{0, 0}) break;
        countries.push_back(location);
    }
    return {countries, {}};
}

/// Nothing when the operator has typed 999 to see the table first.
std::optional<double> AskDegrees(Pc& pc, std::string_view prompt) {
    const double degrees = pc.keyboard.ReadNumber(prompt);
    if (degrees <= 998) return degrees;
    pc.commands.Run(SuiteProgram::Veskhelp, BearingTableName);
    return std::nullopt;
}

// West and north count as positive, so 25 degrees East is typed as -25. After a look at the table
// or a value out of range, both questions are asked again; 90 and 180 themselves are accepted.
Location AskOwnPosition(Pc& pc) {
    for (;;) {
        pc.screen.Clear();
        pc.screen.MoveTo(10, 1);
        pc.commands.Type("HAM_BEAR.HLP");
        pc.screen.PrintLine();
        const auto latitude = AskDegrees(pc, "Your Latitude (degrees and decimal)    Note!! -South   ??");
        if (!latitude) continue;
        const auto longitude = AskDegrees(pc, "Your Longitude (degrees and decimal)   Note!!  -East   ??");
        if (!longitude) continue;
        if (std::abs(*latitude) <= 90 && std::abs(*longitude) <= 180) return {*latitude, *longitude};
        pc.screen.Beep();
    }
}

/// Returns what could not be processed, if anything.
std::string WriteBearings(Pc& pc, std::string_view name, Location own) {
    // Opened before its name is printed, so a file that cannot be opened leaves no name on the
    // screen.
    PrefixFile prefixes{pc.drives, name};
    pc.screen.PrintLine();
    pc.screen.PrintLine(name);
    const BearingTable table = ReadBearingTable(pc.drives);
    int number = 0;
    for (const Location& country : table.countries) {
        // Incremented before use, because prefix records count from 1 while the vector starts at
        // 0.
        PrefixRecord record = prefixes.Get(++number);
        record.Set(prefix_record::Bearing, BearingField(GreatCircle(own, country)));
        prefixes.Put(number, record);
        pc.screen.Print('.');
    }
    // Also reached when the table broke off early: the countries before the fault get their
    // bearings, and the file is reported all the same.
    prefixes.SaveWhole();
    return table.fault;
}

}  // namespace

void ComputeBearings(Pc& pc, ContestPrefixFile contest_file) {
    const Location own = AskOwnPosition(pc);
    std::string not_processed;
    for (const std::string_view name : PrefixFileNames) {
        std::string fault;
        try {
            fault = WriteBearings(pc, name, own);
        } catch (const SuiteError&) {
            // A contest prefix file that fails is passed over silently when it is optional; the
            // other two are reported in either case.
            if (name != DefaultPrefixFileName || contest_file == ContestPrefixFile::Expected) fault = name;
        }
        if (!fault.empty()) not_processed += fault + "   ";
    }
    pc.screen.PrintLine();
    if (!not_processed.empty()) pc.screen.PrintLine("File(s) not processed:   " + not_processed);
    pc.keyboard.ReadLine("---DONE TU---   Press Enter");
}

}  // namespace vesk::tools

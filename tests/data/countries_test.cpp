/*
 * Holds the country look-up up against cty.dat and against fixed cases, once with PREFIX.ARR and
 * once with PREFIX.WAE. The fixture installs the data files, opens the prefix file of the
 * parameter, builds the match table on it and reads the bearing table. A call goes through the
 * match table to prefix records, from their country number to a row of the bearing table, and from
 * there to a key that can be compared with the reference. Those steps hold only if a country's
 * number is also the index of its bearing row, which the last test checks.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include "logger/scoring/prefix_table.h"
#include "tests/support/station.h"

namespace vesk {
namespace {

// Records 1 up to this number are the main records, where record and country number agree. Records
// behind them only refer to one of these numbers.
constexpr int DxccCountries = 340;
constexpr int WaeCountries = 346;

/// A file of Debian's package hamradio-files.
std::string ReadReference(const std::string& name) {
    // A missing file reads as an empty string; the test that uses it notices that by counting no
    // calls.
    std::ifstream file("/usr/share/hamradio-files/" + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The look-up of cty.dat: the call itself, or else its longest prefix. A country is told by its key, such as "KH6".
class CountryFile {
public:
    explicit CountryFile(bool with_wae) {
        for (const std::string& block : Split(ReadReference("cty.dat"), ';')) {
            const Lines fields = Split(block, ':');
            // Text behind the last semicolon is no country and has too few fields.
            if (fields.size() <= Prefixes) continue;
            const std::string key = Trim(fields[Key]);
            // A star marks a country that counts for WAE alone, so the DXCC table is compared
            // without it.
            const bool wae = key.starts_with('*');
            if (wae && !with_wae) continue;
            for (const std::string& word : Split(Without(Without(fields[Prefixes], '\n'), '\r'), ',')) {
                // Cuts off the zone and position overrides: "AB1(4)[7]" leaves "AB1". The "=" in
                // front of a full call stays, as KeyOf looks for it.
                const std::string start = Trim(word.substr(0, word.find_first_of("([<{~")));
                // A starred country takes a prefix from the country that listed it before, and a
                // country without a star never takes one back. So the result does not depend on
                // which of the two blocks comes first.
                if (wae || !keys_.contains(start)) keys_[start] = Without(key, '*');
            }
        }
    }

    // A full call listed with "=" wins over any prefix. Otherwise the call is shortened from its
    // end: KH6ABC, KH6AB, KH6A, KH6. The result is empty when nothing fits.
    std::string KeyOf(const std::string& call) const {
        if (keys_.contains("=" + call)) return keys_.at("=" + call);
        for (std::string start = call; !start.empty(); start.pop_back()) {
            if (keys_.contains(start)) return keys_.at(start);
        }
        return {};
    }

private:
    static constexpr std::size_t Key = 7;
    static constexpr std::size_t Prefixes = 8;

    std::map<std::string, std::string> keys_;
};

class Countries : public ::testing::TestWithParam<std::string> {
protected:
    // Called while file_ is being initialised, so that the prefix file is on the drive before it
    // is opened.
    static const Drives& Installed(const test::Station& station) {
        station.InstallData("PREFIX.*");
        station.InstallData("VESKBEAR.DEF");
        return station.drives;
    }

    bool IsWae() const { return GetParam() == "PREFIX.WAE"; }
    int NumberOf(int record) const { return WholeVal(file_.Get(record)[prefix_record::CountryNumber]); }

    /// The key of each match, as the bearing table has it under the country's number.
    std::string KeysOf(std::string_view call) const {
        constexpr Field KeyColumns{5, 15};
        std::string keys;
        // Keys of several matches are joined with blanks, so a double match shows up as a wrong
        // key. No match gives an empty text.
        for (const int record : table_.Match(call)) keys += Trim(KeyColumns.In(bearings_.at(NumberOf(record)))) + ' ';
        return TrimRight(keys);
    }

    // The order of these members matters: each is initialised from those above it, and the bearing
    // table can be read only after Installed has run.
    test::Station station_;
    PrefixFile file_{Installed(station_), GetParam()};
    PrefixTable table_{file_};
    Lines bearings_ = station_.drives.ReadLines("VESKBEAR.DEF");
};

// Test names may not hold a dot, so the suites are told apart by ARR and WAE.
INSTANTIATE_TEST_SUITE_P(Installed, Countries, ::testing::Values("PREFIX.ARR", "PREFIX.WAE"),
                         [](const auto& file) { return Right(file.param, 3); });

TEST_P(Countries, NearlyEveryActiveCallGetsItsCountryAndNoneGetsTwo) {
    const CountryFile reference{IsWae()};
    int calls = 0;
    int right = 0;
    for (const std::string& call : SplitLines(ReadReference("MASTER.SCP"))) {
        if (call.starts_with('#')) continue;
        // Calls with a stroke must not match twice either, but they are left out of the percentage
        // below.
        EXPECT_LE(table_.Match(call).size(), 1U) << call;
        if (Contains(call, '/')) continue;
        ++calls;
        const std::string key = KeysOf(call);
        // A call without a match is not right, even if the reference has no country for it.
        right += !key.empty() && key == reference.KeyOf(call);
    }
    // Stops here without calls, which also keeps the division below from dividing by zero.
    ASSERT_GT(calls, 0) << "the package hamradio-files is missing";
    std::cout << GetParam() << ": " << right << " of " << calls << " calls\n";
    EXPECT_GE(100.0 * right / calls, 99.5);
}

TEST_P(Countries, VisitorsAndSharedBlocksAreToldApart) {
    const struct {
        std::string_view call, dxcc, wae = dxcc;
    } cases[] = {
        {"DL/K1ABC", "DL"},     {"F/G3ABC", "F"},        {"G/DL1ABC", "G"},    {"I/DL1ABC", "I"},  {"W/G3ABC", "K"},
        {"W4/G3ABC", "K"},      {"EA/G3ABC", "EA"},      {"EA8/G3ABC", "EA8"}, {"OH/G3ABC", "OH"}, {"OH0/G3ABC", "OH0"},
        {"VE/K1ABC", "VE"},     {"KH6ABC", "KH6"},       {"KL7ABC", "KL"},     {"KG4ABC", "K"},    {"UA2FAA", "UA2"},
        {"UA9FAA", "UA"},       {"UA9AAA", "UA9"},       {"VK9XAA", "VK9X"},   {"HB0ABC", "HB0"},  {"4U1UN", "4U1U"},
        {"IT9ABC", "I", "IT9"}, {"TA1ABC", "TA", "TA1"}, {"IG9A", "I", "IG9"}, {"QZ7RX", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(KeysOf(c.call), IsWae() ? c.wae : c.dxcc) << c.call;
}

TEST_P(Countries, TheNumbersThatTheRulesNameAreFixed) {
    const std::pair<std::string_view, int> cases[] = {
        {"I2ABC", country::Italy},
        {"IS0ABC", country::Sardinia},
        {"JA1ABC", 92},
        {"K1ABC", 99},
        {"OK1ABC", country::CzechRepublic},
        {"UR5ABC", country::Ukraine},
        {"VE3ABC", 198},
        {"VK2ABC", country::Australia},
    };
    // at(0) throws when the call has no match, which fails the test as well.
    for (const auto& [call, number] : cases) EXPECT_EQ(NumberOf(table_.Match(call).at(0)), number) << call;
}

TEST_P(Countries, EveryCountryHasAMainRecordAndAPosition) {
    const std::set<std::string> continents = {"EU", "NA", "SA", "AF", "O ", "A "};
    const int countries = IsWae() ? WaeCountries : DxccCountries;
    EXPECT_LE(file_.TableEndRecord(), 400);
    EXPECT_GE(station_.drives.TestLength("VESKBEAR.DEF"), 10'000);
    for (int number = 1; number < file_.TableEndRecord(); ++number) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(IsWorkedOnAnyBand(file_.Get(number)));
        EXPECT_THAT(NumberOf(number), ::testing::AllOf(::testing::Ge(1), ::testing::Le(countries)));
        // Further records need no position of their own, only a number in range.
        if (number > countries) continue;
        EXPECT_EQ(NumberOf(number), number);
        EXPECT_TRUE(continents.contains(file_.Get(number)[prefix_record::ContinentCode]));

        const std::string& position = bearings_.at(number);
        // KeysOf takes the bearing row by its index, so the number printed in the row has to be
        // that index.
        EXPECT_EQ(WholeVal(Left(position, 3)), number);
        EXPECT_TRUE(IsNumber(Mid(position, 16, 7)) && IsNumber(Mid(position, 26, 8)));
        // The position 0, 0 would end the table.
        EXPECT_TRUE(Val(Mid(position, 16, 7)) != 0 || Val(Mid(position, 26, 8)) != 0);
    }
}

}  // namespace
}  // namespace vesk

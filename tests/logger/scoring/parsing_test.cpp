/*
 * Checks the text parsing that scoring rests on: matching a call against an entry of the prefix
 * table, deriving a WPX prefix, and splitting a received exchange. Each test runs a table of
 * inputs through one function, with no files or state between rows.
 */
#include <gmock/gmock.h>

#include "logger/scoring/exchange.h"
#include "logger/scoring/prefix_table.h"
#include "logger/scoring/wpx_prefix.h"

namespace vesk {
namespace {

TEST(PrefixEntry, MatchesPrefixesRangesAndLists) {
    // A hyphen between letters makes a range, and the characters after a dot are alternatives for
    // one position, so "KA-C.GH" takes KA to KC, KG and KH. A hyphen right after the dot neither
    // makes a range nor matches itself: "K.-13" takes K1 and K3 only. The closing X of "VK0HIX"
    // asks for no further character, yet in "KH6X.AB" the X must be there.
    const struct {
        std::string_view entry, matching, others;
    } cases[] = {
        {"K", "K1ABC KH6X K", "W1AW"},
        {"KA-C", "KA1X KB1X KC1X", "KD1X K1AX"},
        {"KA-C.GH", "KA1X KC1X KG1X KH1X", "KD1X KI1X"},
        {"K2.ABC", "K2AX K2CX", "K2DX K3AX K2"},
        {"K.-13", "K1X K3X", "K2X K-X"},
        {"UA9A-C", "UA9AX UA9CX", "UA9DX UA8AX"},
        {"KH6X.AB", "KH6XA", "KA1X KH6XC"},
        {"VK0HIX", "VK0HI VK0HIZ", "VK0H"},
        {"F/", "F/G3ABC", "F5ABC"},
    };
    for (const auto& [entry, matching, others] : cases) {
        for (const std::string& call : Split(matching)) EXPECT_TRUE(EntryMatches(entry, call)) << entry << ' ' << call;
        for (const std::string& call : Split(others)) EXPECT_FALSE(EntryMatches(entry, call)) << entry << ' ' << call;
    }
}

TEST(WpxPrefix, FollowsTheStation) {
    // A digit after the slash replaces the call area, and a country there replaces the whole
    // prefix, with 0 added if it has no digit. P, QRP and MM change nothing. Without any digit the
    // first two letters get a 0, as in RAEM. For HG19 the area is the first digit of the closing
    // number.
    const struct {
        std::string_view call, prefix;
        char area;
    } cases[] = {
        {"K1ABC", "K1", '1'},     {"K1ABC/2", "K2", '2'},    {"K1ABC/P", "K1", '1'},   {"K1ABC/QRP", "K1", '1'},
        {"K1ABC/MM", "K1", '1'},  {"KH6/K1ABC", "KH6", '6'}, {"K1ABC/DL", "DL0", '0'}, {"DL/K1ABC", "DL0", '0'},
        {"F/G3ABC", "F0", '0'},   {"4X4AB", "4X4", '4'},     {"3DA0XY", "3DA0", '0'},  {"9A/K1ABC", "9A0", '0'},
        {"HG19ABC", "HG19", '1'}, {"RAEM", "RA0", '0'},      {"RAEM/3", "RA3", '3'},   {"K1ABC/", "K1", '1'},
    };
    for (const auto& [call, prefix, area] : cases) {
        const CallPrefix found = WpxPrefix(LeftJustified(call, 10));
        EXPECT_EQ(found.text, prefix) << call;
        EXPECT_EQ(found.call_area_digit, area) << call;
    }
}

TEST(Exchange, HasANumberAndAGroup) {
    // The number takes at most four digits and the group six characters: "123456" splits into 1234
    // and "56", and "ABCDEFG1" loses its G. Hyphens, colons and question marks are left out.
    const struct {
        std::string_view text;
        int number;
        std::string_view group;
    } cases[] = {{"14- ----", 14, ""}, {"NY- ----", 0, "NY"},    {"05 NY", 5, "NY"},     {"NY 05", 5, "NY"},
                 {"K1", 0, "K1"},      {"14 15", 14, "15"},      {"123456", 1234, "56"}, {"7 12:30", 7, "1230"},
                 {"?? 5NY", 5, "NY"},  {"ABCDEFG1", 1, "ABCDEF"}};
    for (const auto& [text, number, group] : cases) {
        EXPECT_EQ(ParseExchange(text).number, number) << text;
        EXPECT_EQ(ParseExchange(text).group, group) << text;
    }
}

}  // namespace
}  // namespace vesk

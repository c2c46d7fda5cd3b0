/*
 * Maps the stored contest and mode characters to a contest and back, and holds the menu tables
 * that offer the contests. A character's position in one string gives the contest number, with an
 * offset for CW and SSB, and both main tables list their keys in that same order. A table is
 * picked by mode, and the same lookup then serves it and its sub-menus.
 */
#include "logger/records/contest.h"

#include <algorithm>

namespace vesk {
namespace {

constexpr std::string_view ContestChars = "123456789ABCDEFGHIJKLMNO";
// Must stay above 24, the number of contest chars, because ContestChar takes the remainder by it
// to get back to 1-24.
constexpr int CwSsbOffset = 30;

// Key 2 is hidden but still has an entry, so a lookup finds it and gives NoTemplateCode, not null.
constexpr ContestChoice TaraMenu[] = {
    {'1', "1...TARA RTTY", "TRA"},
    {'2', "", NoTemplateCode},
    {'3', "3...TARA PSK31", "BAP"},
};

constexpr ContestChoice SartgMenu[] = {
    {'1', "1...SARTG RTTY", "SAR"},
    {'2', "2...CCCC PSK31 MILLENNIUM", "SAA"},
    {'3', "3...CCCC-AUTUMN PSK31", "SAP"},
};

constexpr ContestChoice WaedcMenu[] = {
    {'1', "1...WAEDC", "WAE"},
    {'2', "2...HELL", "HEL"},
    {'3', "", NoTemplateCode},
};

// clang-format off
constexpr ContestChoice OhMenu[] = {
    {'1', "1...QUMPARINE      (CW.OH1)", "OH1"},
    {'2', "2...OH2 XMAS       (CW.OH2)", "OH2"},
    {'3', "3...OH3            (CW.OH3)", "OH3"},
    {'4', "4...OH4            (CW.OH4)", "OH4"},
    {'5', "5...VIITOSTEN SYYS (CW.OH5)", "OH5"},
    {'6', "6...OH6            (CW.OH6)", "OH6"},
    {'7', "7...KALAKUKKO      (CW.OH7)", "OH7"},
};

constexpr ContestChoice DigitalContests[] = {
    {'1', "1.....TARA RTTY / TARA PSK31",  "TRA", TaraMenu},
    {'2', "2.....CQ/RJ WW",                "CQW"},
    {'3', "3.....OK DX",                   "OKR"},
    {'4', "4.....SCC RTTY CHAMPIONSHIP",   "SCC"},
    {'5', "5.....NORMAL QSO",              "RTT"},
    {'6', "6.....ARRL ROUNDUP",            "ARR"},
    {'7', "7.....BARTG SPRING HF RTTY",    "BAR"},
    {'8', "8.....BARTG RTTY SPRINT",       "AUT"},
    {'9', "9.....XE RTTY",                 "XER"},
    {'A', "A.....VOLTA RTTY DX",           "VOL"},
    {'B', "B.....ANARTS WW",               "ANA"},
    {'C', "C.....SARTG RTTY / CCCC PSK31", "SAR", SartgMenu},
    {'D', "D.....JARTS WW",                "JAR"},
    {'E', "E.....WAEDC EU / HELL-CONTEST", "WAE", WaedcMenu},
    {'F', "F.....EA RTTY",                 "EA"},
    {'G', "G.....SPDX RTTY",               "SP"},
    {'H', "H.....WPX WORLD-WIDE",          "WPX"},
    {'I', "I.....SARTG NY QSO PARTY",      "NY"},
    {'J', "J.....NORTH AMERICAN QSO P.",   "NAR"},
    {'K', "K.....PILEUP QSO",              "PIL"},
    {'L', "L.....ARI INTERNATIONAL DX",    "ARI"},
    {'M', "M.....RUSSIAN RTTY WW",         "RUS"},
    {'N', "N.....NEW / UNKNOWN",           "NEW"},
    {'O', "O.....UKRAINIAN DX CONTEST",    "UKR"},
};

// Serves CW and SSB alike. Rows without text hold their place, so that position and key still
// match ContestChars, and they carry codes of their own.
constexpr ContestChoice CwSsbContests[] = {
    {'1', "1.....SAC      (cw)",           "SAC"},
    {'2', "2.....CQWW     (cw)",           "CCW"},
    {'3', "3.....VK/ZL    (cw)",           "VK"},
    {'4', "4.....ARRL DX  (cw)",           "ACW"},
    {'5', "",                              "CW"},
    {'6', "6.....OH-TEST(s) CW / SSB",     "OH2", OhMenu},
    {'7', "7.....NRAU     (cw)",           "NRA"},
    {'8', "",                              "x13"},
    {'9', "9.....ALL ASIA (cw)",           "ASI"},
    {'A', "",                              "xx3"},
    {'B', "",                              "xx4"},
    {'C', "",                              "xx5"},
    {'D', "",                              "xx6"},
    {'E', "",                              "xx7"},
    {'F', "",                              "xx8"},
    {'G', "",                              "xx9"},
    {'H', "H.....WPX      (cw)",           "WPC"},
    {'I', "I.....REF      (cw ssb)",       "REF"},
    {'J', "",                              "x10"},
    {'K', "K.....PILE UP QSO (cw)",        "PIC"},
    {'L', "",                              "x11"},
    {'M', "",                              "x12"},
    {'N', "N.....NEW / UNKNOWN  (cw)",     "ATE"},
    {'O', "",                              "UKR"},
};
// clang-format on

}  // namespace

ContestMode ContestModeOf(char mode_char) {
    // The enum has a fixed underlying type, so the cast is defined for any char; a blank, for one,
    // ends up as Digital.
    const auto mode = static_cast<ContestMode>(mode_char);
    return mode == ContestMode::Cw || mode == ContestMode::Ssb ? mode : ContestMode::Digital;
}

// '6' stands at index 5 and gives 6, ArrlRoundup, in digital mode, but 36, OhTest, in CW or SSB.
std::optional<Contest> ContestOf(char contest_char, ContestMode mode) {
    const std::size_t index = ContestChars.find(contest_char);
    if (index == std::string_view::npos) return std::nullopt;
    const int number = static_cast<int>(index) + 1;
    const auto digital = static_cast<Contest>(number);
    // Everyday and PileUp keep 5 and 20 in every mode, so '5' in CW is 5, not 35. A result can
    // lack an enumerator: '8' in CW gives 38.
    return mode == ContestMode::Digital || !IsContest(digital) ? digital : static_cast<Contest>(number + CwSsbOffset);
}

// For 36 the index is 36 % 30 - 1 = 5, which is '6' again. A remainder of 0 wraps to a huge index,
// and at() throws.
char ContestChar(Contest contest) { return ContestChars.at(static_cast<std::size_t>(contest) % CwSsbOffset - 1); }

std::span<const ContestChoice> ContestTable(ContestMode mode) {
    // Compiles only while both tables have the same length: arrays of different lengths would
    // decay to pointers, which a span does not take without a count.
    return mode == ContestMode::Digital ? DigitalContests : CwSsbContests;
}

// The result points into the menu's own storage. Keys are compared exactly, so 'a' does not find
// 'A'.
const ContestChoice* FindContestChoice(std::span<const ContestChoice> menu, char key) {
    const auto found = std::ranges::find(menu, key, &ContestChoice::key);
    return found == menu.end() ? nullptr : &*found;
}

}  // namespace vesk

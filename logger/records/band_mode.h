#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/text.h"

namespace vesk {

/// In the order of the band digits 0-9.
enum class Band { Mhz1_8, Mhz3_5, Mhz7, Mhz14, Mhz10, Mhz21, Mhz28, Mhz18, Mhz24, Mhz50 };

/// The mode digits 1-8 of a QSO row.
enum class Mode { Cw = 1, Ssb, Psk31, Rtty, Amtor, Pactor, Gtor, Hell };

inline constexpr int BandCount = 10;
inline constexpr std::array ContestBands = {Band::Mhz1_8, Band::Mhz3_5, Band::Mhz7,
                                            Band::Mhz14,  Band::Mhz21,  Band::Mhz28};

constexpr int Index(Band band) { return static_cast<int>(band); }
constexpr char Digit(Band band) { return static_cast<char>('0' + Index(band)); }
constexpr char Digit(Mode mode) { return static_cast<char>('0' + static_cast<int>(mode)); }

constexpr std::optional<Band> BandOfDigit(char digit) {
    return IsDigit(digit) ? std::optional{static_cast<Band>(digit - '0')} : std::nullopt;
}

constexpr std::optional<Mode> ModeOfDigit(char digit) {
    const bool known = digit >= Digit(Mode::Cw) && digit <= Digit(Mode::Hell);
    return known ? std::optional{static_cast<Mode>(digit - '0')} : std::nullopt;
}

/// Three characters: "1.8", "  7", " 14".
constexpr std::string_view BandLabelMhz(Band band) {
    return std::string_view{"1.83.5  7 14 10 21 28 18 24 50"}.substr(3 * static_cast<std::size_t>(band), 3);
}

/// The report that is sent unless the operator changes it.
constexpr std::string_view DefaultRst(Mode mode) { return mode == Mode::Ssb ? "59 " : "599"; }

}  // namespace vesk

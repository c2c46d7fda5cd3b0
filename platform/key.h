#pragma once

#include <cstdint>
#include <variant>

#include "platform/video.h"

namespace vesk {

/// The PC's scan codes of the keys that have no character.
// clang-format off
enum class Scan : std::uint8_t {
    None = 0,
    ShiftTab = 15,
    AltQ = 16, AltW, AltE, AltR, AltT, AltY, AltU, AltI, AltO, AltP,
    AltA = 30, AltS, AltD, AltF, AltG, AltH, AltJ, AltK, AltL,
    AltZ = 44, AltX, AltC, AltV, AltB, AltN, AltM,
    F1 = 59, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    Home = 71, Up, PgUp, Left = 75, Right = 77, End = 79, Down, PgDn, Ins, Del,
    ShiftF1 = 84, ShiftF2, ShiftF3, ShiftF4, ShiftF5, ShiftF6, ShiftF7, ShiftF8, ShiftF9, ShiftF10,
    CtrlF1 = 94, CtrlF2, CtrlF3, CtrlF4, CtrlF5, CtrlF6, CtrlF7, CtrlF8, CtrlF9, CtrlF10,
    AltF1 = 104, AltF2, AltF3, AltF4, AltF5, AltF6, AltF7, AltF8, AltF9, AltF10,
    Alt1 = 120, Alt2, Alt3, Alt4, Alt5, Alt6, Alt7, Alt8, Alt9, Alt0,
    F11 = 133, F12, ShiftF11, ShiftF12, CtrlF11, CtrlF12, AltF11, AltF12,
};
// clang-format on

enum class Modifier : std::uint8_t { None, Shift, Ctrl, Alt };

/// Function key 1-12 pressed with a modifier.
constexpr Scan FunctionKey(int number, Modifier modifier = Modifier::None) {
    constexpr Scan FirstOfTen[] = {Scan::F1, Scan::ShiftF1, Scan::CtrlF1, Scan::AltF1};
    constexpr Scan Eleventh[] = {Scan::F11, Scan::ShiftF11, Scan::CtrlF11, Scan::AltF11};
    const auto row = static_cast<std::size_t>(modifier);
    return static_cast<Scan>(number <= 10 ? static_cast<int>(FirstOfTen[row]) + number - 1
                                          : static_cast<int>(Eleventh[row]) + number - 11);
}

/// A character or an extended key. Both convert, so one can write `key == 'Q'` and `key == Scan::F1`.
struct Key {
    char character = 0;
    Scan scan = Scan::None;

    constexpr Key(char plain) : character(plain) {}
    constexpr Key(Scan extended) : scan(extended) {}

    constexpr bool IsExtended() const { return scan != Scan::None; }
    bool operator==(const Key&) const = default;
};

enum class Button : std::uint8_t { Left, Middle, Right };

/// A mouse button that was pressed and let go.
struct Click {
    Button button = Button::Left;
    Position position;

    bool operator==(const Click&) const = default;
};

using Input = std::variant<Key, Click>;

}  // namespace vesk

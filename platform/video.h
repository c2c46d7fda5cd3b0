// What the screen holds: plain data that a program shares with its children.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vesk {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenColumns = 80;

/// The PC's colours 0-15. As backgrounds, 8-15 show as 0-7.
// clang-format off
enum class Hue : std::uint8_t {
    Black,    Blue,      Green,      Cyan,      Red,      Magenta,      Brown,  Grey,
    DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
};
// clang-format on

struct Colour {
    Hue foreground = Hue::Grey;
    Hue background = Hue::Black;
    bool blinking = false;  ///< the PC's foregrounds 16-31

    bool operator==(const Colour&) const = default;
};

constexpr Colour Blinking(Colour colour) { return {colour.foreground, colour.background, true}; }

namespace colour {
inline constexpr Colour Normal{Hue::Yellow, Hue::Blue};
inline constexpr Colour Bright{Hue::White, Hue::Blue};
inline constexpr Colour Warning{Hue::White, Hue::Red};
inline constexpr Colour YellowOnRed{Hue::Yellow, Hue::Red};
inline constexpr Colour YellowOnGreen{Hue::Yellow, Hue::Green};
inline constexpr Colour WhiteOnGreen{Hue::White, Hue::Green};
}  // namespace colour

struct Position {
    int row = 1;
    int column = 1;

    bool operator==(const Position&) const = default;
};

enum class CursorShape : std::uint8_t { Underline, Block };

struct Cell {
    char code = ' ';
    Colour colour;

    bool operator==(const Cell&) const = default;
};

struct Video {
    using Row = std::array<Cell, ScreenColumns>;

    std::array<Row, ScreenRows> rows{};
    Position cursor;
    bool line_full = false;  ///< column 80 has just been written: the next character starts a new line
    bool cursor_visible = true;
    CursorShape cursor_shape = CursorShape::Underline;
    int beeps = 0;

    Cell& operator[](Position at) { return rows[Index(at.row)][Index(at.column)]; }
    const Cell& operator[](Position at) const { return rows[Index(at.row)][Index(at.column)]; }

private:
    static constexpr std::size_t Index(int number) { return static_cast<std::size_t>(number - 1); }
};

/// The screen as UTF-8 lines, without colours, trailing blanks and the empty rows at its top and bottom.
std::string PlainText(const Video& video);

}  // namespace vesk

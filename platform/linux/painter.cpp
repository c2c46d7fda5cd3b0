/*
 * Turns the difference between the screen and the copy last painted into terminal escape
 * sequences. Update gathers the cells that differ through ChangedCells, which asks Select for
 * colours, then adds cursor and bells and keeps the new screen in shown_. That copy is taken as
 * soon as the bytes are returned, so they must reach the terminal, or Forget must be called.
 */
#include "platform/linux/painter.h"

#include <array>
#include <utility>

#include "platform/text.h"

namespace vesk {
namespace {

/// A VGA colour as each kind of terminal can show it.
struct Shade {
    int ansi;
    int indexed;
    std::string_view rgb;
};

// Indexed by VGA colour number. VGA has blue at 1 and red at 4, ANSI the other way round. The
// first number is added to 30 or 40, and bright colours carry 60 more: colour 12 gives 30 + 61 =
// 91.
constexpr std::array<Shade, 16> Shades = {{
    {0, 16, "0;0;0"},
    {4, 19, "0;0;170"},
    {2, 34, "0;170;0"},
    {6, 37, "0;170;170"},
    {1, 124, "170;0;0"},
    {5, 127, "170;0;170"},
    {3, 130, "170;85;0"},
    {7, 248, "170;170;170"},
    {60, 240, "85;85;85"},
    {64, 63, "85;85;255"},
    {62, 83, "85;255;85"},
    {66, 87, "85;255;255"},
    {61, 203, "255;85;85"},
    {65, 207, "255;85;255"},
    {63, 227, "255;255;85"},
    {67, 231, "255;255;255"},
}};

std::string MoveTo(Position position) {
    return Concat("\033[", std::to_string(position.row), ';', std::to_string(position.column), 'H');
}

}  // namespace

std::string Painter::Update(const Video& video) {
    std::string bytes = ChangedCells(video);
    const bool painted = !bytes.empty();
    if (painted) bytes.insert(0, "\033[?25l");
    // With no shown_ every cell is painted, so painted is true and shown_ is not dereferenced here
    // or in the visibility test below.
    if (painted || video.cursor != shown_->cursor) bytes += MoveTo(video.cursor);
    if (!shown_ || video.cursor_shape != shown_->cursor_shape) {
        bytes += video.cursor_shape == CursorShape::Block ? "\033[1 q" : "\033[3 q";
    }
    if (painted || video.cursor_visible != shown_->cursor_visible) {
        bytes += video.cursor_visible ? "\033[?25h" : "\033[?25l";
    }
    // Each beep is a warning of its own: two in a row are not one.
    const int unheard = video.beeps - std::exchange(beeps_heard_, video.beeps);
    // With 3 heard and 5 counted, two bells go out. A count that has fallen sounds nothing and
    // becomes the new base.
    if (unheard > 0) bytes.append(static_cast<std::size_t>(unheard), ascii::Bell);
    shown_ = video;
    return bytes;
}

std::string Painter::ChangedCells(const Video& video) const {
    std::string bytes;
    std::optional<Colour> pen;
    std::optional<Position> pen_at;
    for (Position at; at.row <= ScreenRows; ++at.row) {
        for (at.column = 1; at.column <= ScreenColumns; ++at.column) {
            const Cell& cell = video[at];
            if (shown_ && cell == (*shown_)[at]) continue;
            // A written cell leaves the cursor one column on, so neighbours in a run need no move.
            // After the last column pen_at matches no cell, and the next row gets its own move.
            if (pen_at != at) bytes += MoveTo(at);
            if (pen != cell.colour) bytes += Select(cell.colour);
            bytes += ToGlyphs({&cell.code, 1});
            pen = cell.colour;
            pen_at = Position{at.row, at.column + 1};
        }
    }
    return bytes;
}

std::string Painter::Select(Colour colour) const {
    const Shade& ink = Shades.at(static_cast<std::size_t>(colour.foreground));
    // Bright backgrounds fold onto the first eight: 9 becomes 1.
    const Shade& paper = Shades.at(static_cast<std::size_t>(colour.background) % 8);
    // The leading 0 resets everything, or blinking would carry over from the cell before.
    const std::string_view start = colour.blinking ? "\033[0;5;" : "\033[0;";
    switch (palette_) {
        case Palette::TrueColour: return Concat(start, "38;2;", ink.rgb, ";48;2;", paper.rgb, 'm');
        case Palette::Indexed:
            return Concat(start, "38;5;", std::to_string(ink.indexed), ";48;5;", std::to_string(paper.indexed), 'm');
        case Palette::Sixteen: break;
    }
    return Concat(start, std::to_string(30 + ink.ansi), ';', std::to_string(40 + paper.ansi), 'm');
}

}  // namespace vesk

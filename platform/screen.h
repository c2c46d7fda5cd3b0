#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"
#include "platform/video.h"

namespace vesk {

class Host;

/// The 80 x 25 text screen. Every code is printed as its glyph; none is a control code. Text wraps after column 80
/// when more follows. A line end on row 24 or 25 scrolls rows 1-24 and goes on at row 24; row 25 stays as it is.
class Screen {
public:
    explicit Screen(Host& host);

    void SetColour(Colour colour) { colour_ = colour; }
    Colour CurrentColour() const { return colour_; }

    /// Fills the screen with the current colour and puts the cursor at its top.
    void Clear();
    /// Blanks whole rows in the current colour. The cursor stays.
    void ClearRows(int first, int last);

    /// A place outside the screen is taken as the nearest one on it.
    void MoveTo(int row, int column);
    void MoveTo(Position position) { MoveTo(position.row, position.column); }
    Position Cursor() const { return video_.cursor; }
    void ShowCursor() { video_.cursor_visible = true; }
    void HideCursor() { video_.cursor_visible = false; }
    void SetCursorShape(CursorShape shape) { video_.cursor_shape = shape; }

    // Printing leaves the cursor behind the text. A colour that is passed holds for that text alone.
    void Print(char character);
    void Print(std::string_view text);
    void Print(std::string_view text, Colour colour);
    void PrintAt(int row, int column, std::string_view text);
    void PrintAt(int row, int column, std::string_view text, Colour colour);
    void PrintLine(std::string_view text = {});
    void PrintLine(std::string_view text, Colour colour);
    void PrintLines(const Lines& lines);
    /// Takes back the character printed last.
    void RubOut();
    void Beep() { ++video_.beeps; }

    /// Reads a cell back; a blank outside the screen.
    char CharAt(int row, int column) const;
    /// Reads `count` cells back, going on in the next row after column 80.
    std::string TextAt(int row, int column, int count) const;

    /// The cells with their colours, and the cursor.
    Video Snapshot() const { return video_; }
    void Restore(const Video& snapshot);

private:
    void Put(char character);
    void EndLine();

    Host& host_;
    Video& video_;
    Colour colour_;
};

}  // namespace vesk

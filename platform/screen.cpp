/*
 * Writes text straight into the host's video memory, which this class refers to but does not own.
 * Printing goes through `Put` for each character, and `ShowProgress` follows once per text. A
 * character in column 80 only sets `line_full`; the next one ends the line first, so a `PrintLine`
 * of exactly 80 characters leaves no empty row behind it.
 */
#include "platform/screen.h"

#include <algorithm>
#include <utility>

#include "platform/host.h"

namespace vesk {
namespace {

constexpr int LastScrollingRow = ScreenRows - 1;

}  // namespace

Screen::Screen(Host& host) : host_(host), video_(host.VideoMemory()) {}

void Screen::Clear() {
    ClearRows(1, ScreenRows);
    MoveTo(1, 1);
}

void Screen::ClearRows(int first, int last) {
    const Cell blank{' ', {colour_.foreground, colour_.background}};
    for (int row = std::max(first, 1); row <= std::min(last, ScreenRows); ++row) {
        std::fill_n(&video_[{row, 1}], ScreenColumns, blank);
    }
}

void Screen::MoveTo(int row, int column) {
    video_.cursor = {std::clamp(row, 1, ScreenRows), std::clamp(column, 1, ScreenColumns)};
    // Otherwise the next character would still wrap, away from the place just chosen.
    video_.line_full = false;
}

void Screen::Print(char character) { Print({&character, 1}); }

void Screen::Print(std::string_view text) {
    for (const char character : text) Put(character);
    host_.ShowProgress();
}

void Screen::Print(std::string_view text, Colour colour) {
    const Colour before = std::exchange(colour_, colour);
    Print(text);
    colour_ = before;
}

void Screen::PrintAt(int row, int column, std::string_view text) { PrintAt(row, column, text, colour_); }

void Screen::PrintAt(int row, int column, std::string_view text, Colour colour) {
    MoveTo(row, column);
    Print(text, colour);
}

void Screen::PrintLine(std::string_view text) { PrintLine(text, colour_); }

void Screen::PrintLine(std::string_view text, Colour colour) {
    // The former colour is back before the line ends, so a row scrolled in here is blanked in that
    // one, not in `colour`.
    Print(text, colour);
    EndLine();
}

void Screen::PrintLines(const Lines& lines) {
    for (const std::string& line : lines) PrintLine(line);
}

void Screen::RubOut() {
    Position last = video_.cursor;
    // With `line_full` set, the last character is still under the cursor. Otherwise it is one cell
    // back: from row 5, column 1, that is row 4, column 80.
    if (!video_.line_full) {
        last = last.column > 1 ? Position{last.row, last.column - 1} : Position{last.row - 1, ScreenColumns};
    }
    MoveTo(last);
    video_[video_.cursor].code = ' ';
}

char Screen::CharAt(int row, int column) const {
    const bool on_screen = row >= 1 && row <= ScreenRows && column >= 1 && column <= ScreenColumns;
    return on_screen ? video_[{row, column}].code : ' ';
}

std::string Screen::TextAt(int row, int column, int count) const {
    std::string text;
    for (int offset = column - 1; Length(text) < count; ++offset) {
        text += CharAt(row + offset / ScreenColumns, offset % ScreenColumns + 1);
    }
    return text;
}

void Screen::Restore(const Video& snapshot) {
    // The painter is given this running count to tell which beeps are new, so a snapshot must not
    // turn it back.
    const int beeps = video_.beeps;
    video_ = snapshot;
    video_.beeps = beeps;
}

void Screen::Put(char character) {
    if (video_.line_full) EndLine();
    video_[video_.cursor] = {character, colour_};
    if (video_.cursor.column < ScreenColumns) {
        ++video_.cursor.column;
    } else {
        video_.line_full = true;
    }
}

void Screen::EndLine() {
    // From row 24 or 25 the text moves up and the cursor lands on row 24; from row 10 it just goes
    // to row 11. The shift leaves row 24 with stale cells, hence the blanking.
    if (video_.cursor.row >= LastScrollingRow) {
        std::shift_left(video_.rows.begin(), video_.rows.begin() + LastScrollingRow, 1);
        ClearRows(LastScrollingRow, LastScrollingRow);
    }
    MoveTo(std::min(video_.cursor.row + 1, LastScrollingRow), 1);
}

}  // namespace vesk

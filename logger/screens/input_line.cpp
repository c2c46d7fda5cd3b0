/*
 * Draws the line in which the operator types and keeps the column where the next text goes. `Type`
 * prints and moves that column on, `ClearTxLine` resets it, and outside the terminal view
 * `ShowInputStatus` fills in the calls and the DSP mode.
 */
#include "logger/screens/input_line.h"

#include <algorithm>

namespace vesk::logger {
namespace {

constexpr Field StatusArea{30, 78};
constexpr int DspColumn = 53;
constexpr int DspModes = 16;

std::string DspFilterName(int mode) {
    // Bit 0 stands for RX, bit 1 for TX, and the rest picks the filter: mode 6 gives "-- TX Frozen
    // Wide". The mode must be below 16, which `ShowInputStatus` checks. Equal name lengths make
    // the text end at column 78, the last of the status area.
    constexpr std::string_view Filters[] = {"Free Wide  ", "Frozen Wide", "Free Narrow", "Frozen Narr"};
    return Concat((mode & 1) != 0 ? "RX " : "-- ", (mode & 2) != 0 ? "TX " : "-- ", Filters[mode / 4]);
}

}  // namespace

void InputLine::Type(std::string_view text, Colour colour) {
    // Cuts the text at the right edge; once the line is full, nothing more is printed.
    const std::string fitting = Left(text, ScreenColumns + 1 - column_);
    screen_.PrintAt(Row, column_, fitting, colour);
    column_ += Length(fitting);
}

void InputLine::MoveTo(int column) { column_ = std::clamp(column, 1, ScreenColumns - 1); }

void InputLine::ClearTxLine() {
    column_ = send_column_ = 1;
    if (view_.OnTerminal()) {
        screen_.PrintAt(Row, 1, Repeat(Rule, ScreenColumns), {Hue::Red, Hue::Blue});
    } else {
        screen_.PrintAt(Row, 1, Blanks(ScreenColumns), colour::WhiteOnGreen);
        ShowInputStatus();
    }
}

void InputLine::ShowInputStatus() {
    if (qso_.InExchange()) {
        screen_.PrintAt(Row, 1, Blanks(ScreenColumns), colour::WhiteOnGreen);
        screen_.PrintAt(Row, 1, Concat(qso_.call, ' ', macro::EndOfInput), colour::WhiteOnGreen);
        screen_.Print("<<**Call ", colour::YellowOnGreen);
    }
    screen_.PrintAt(Row, StatusArea.first, Blanks(StatusArea.Width()), colour::WhiteOnGreen);
    if (Length(qso_.next_call) >= ShortestCall) {
        screen_.PrintAt(Row, NextCallColumn, "Next Call**>> ", colour::YellowOnGreen);
        screen_.Print(qso_.next_call, colour::WhiteOnGreen);
    }
    if (const std::optional<int> mode = tncs_.DspMode(); mode && *mode < DspModes) {
        screen_.PrintAt(Row, DspColumn, "DSP-Auto " + DspFilterName(*mode), colour::YellowOnGreen);
    }
}

}  // namespace vesk::logger

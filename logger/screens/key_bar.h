// The function-key bar of the QSO screen and the terminal screens.
#pragma once

#include "logger/tnc/tnc_control.h"

namespace vesk::logger {

namespace key_bar {
inline constexpr int FirstRow = 22;
inline constexpr int UpperRow = 23;
inline constexpr int LowerRow = 25;
inline constexpr int CellWidth = 7;

/// Where the label of function key 1-12 begins.
constexpr int LabelColumn(int key) { return CellWidth * (key - 1) + 2; }
}  // namespace key_bar

void DrawFKeyBar(Screen& screen);
/// The speed and the Inv flag.
void ShowSpeed(Screen& screen, const TncControl& tncs);
/// Which of two TNCs is active.
void ShowActiveTnc(Screen& screen, const TncControl& tncs, Colour colour);

}  // namespace vesk::logger

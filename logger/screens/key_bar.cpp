/*
 * Paints the four rows of function-key labels at the foot of the screen and the values inside
 * them; the frame has to be drawn first, since the values only fill places within its cells.
 */
#include "logger/screens/key_bar.h"

namespace vesk::logger {

using namespace key_bar;

void DrawFKeyBar(Screen& screen) {
    constexpr std::string_view Rows[] = {
        "┌F1────┬F2────┬F3────┬F4────┬F5────┬F6────┬F7────┬F8────┬F9────┬F10───┬F11───┬──"_cp,
        "│STOP-I│QSOscr│      │ ROLL │ SEEK │  CQ  │ QRL? │ QRZ? │MoCALL│MoLONG│MSG-3 │-4"_cp,
        "├──────┼──────┼──────┼──────┼──────┼──────┼──────┼──────┼──────┼──────┼──────┼──"_cp,
        "│ Esc  │DEL-LO│D-Ch.Y│Q-MENU│TX:   │ CQ-M │RST-1 │Inv   │S+    │S-    │SCORE │ST"_cp,
    };
    int row = FirstRow;
    for (const std::string_view text : Rows) screen.PrintAt(row++, 1, text, colour::Normal);
}

void ShowSpeed(Screen& screen, const TncControl& tncs) {
    screen.PrintAt(LowerRow, LabelColumn(8) + 3, tncs.Settings().inverted ? "=ON" : "OFF", colour::Bright);
    // Both labels are written again with blanks up to the end of their cells, so a shorter speed
    // leaves nothing of a longer one.
    screen.PrintAt(LowerRow, LabelColumn(9), "S+    │S-    "_cp, colour::Normal);
    for (const int key : {9, 10}) screen.PrintAt(LowerRow, LabelColumn(key) + 3, tncs.SpeedText(), colour::Bright);
}

void ShowActiveTnc(Screen& screen, const TncControl& tncs, Colour colour) {
    if (tncs.Setup().HasTnc2()) screen.PrintAt(UpperRow, LabelColumn(3), LabelOf(tncs.State().active), colour);
}

}  // namespace vesk::logger

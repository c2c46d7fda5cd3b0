/*
 * Draws the terminal screens in layers, so the order of the calls matters: page text, heading,
 * receive windows, input line. The key bar starts from the same frame as on the QSO screen and has
 * its labels overwritten as the link, the port and the contest require. A QTC group later covers
 * the left of the page and some key labels until the next full draw.
 */
#include "logger/screens/terminal_screen.h"

#include "logger/screens/key_bar.h"

namespace vesk::logger {
namespace {

using namespace key_bar;
using colour::Normal;
using colour::WhiteOnGreen;

constexpr int HeadingEnd = 78;
constexpr int FirstQtcRow = 3;
constexpr int QtcWidth = 25;

}  // namespace

void TerminalScreen::Draw(std::string_view typed) {
    DrawKeyBar();
    screen_.PrintAt(1, 1, messages_.pages.at(view_.screen == ScreenId::TerminalPage1 ? 0 : 1), Normal);
    const std::string heading = Concat("  ", qso_.call, "  ", qso_.name.value_or(" "));
    // Sets the heading flush right: one of 20 characters starts at column 59 and ends at 78.
    screen_.PrintAt(1, HeadingEnd + 1 - Length(heading), heading, colour::Bright);
    windows_.DrawWindows();
    screen_.PrintAt(InputLine::Row, 1, Repeat(InputLine::Rule, ScreenColumns), Normal);
    screen_.PrintAt(InputLine::Row, 1, typed, colour::Bright);
}

void TerminalScreen::DrawKeyBar() {
    DrawFKeyBar(screen_);
    screen_.PrintAt(UpperRow, LabelColumn(2),
                    " MAIN │      │ ROLL │      │SCREEN│CALL/C│ DOS  │      │      │ OVER │OV"_cp, Normal);
    screen_.PrintAt(LowerRow, 1, "│STOP-D│Nr.   │      │Q-MENU│RELOAD│      │CALL/C│Inv   │S+    │S-    │Send-F│-F"_cp,
                    Normal);
    if (tncs_.Setup().IsDualPort()) screen_.PrintAt(LowerRow, LabelColumn(4), Blanks(CellWidth - 1), Normal);
    if (IsLinked(tncs_.Mode().submode)) {
        screen_.PrintAt(UpperRow, LabelColumn(1), "-QRT- ", Normal);
        screen_.PrintAt(UpperRow, LabelColumn(10), " XMIT ", Normal);
    }
    if (OffersQtcs()) {
        screen_.PrintAt(UpperRow, LabelColumn(5), "tx.QTC", colour::YellowOnGreen);
        screen_.PrintAt(UpperRow, LabelColumn(9), "QTC." + InPlaces(qtc_.GroupSize(), 2), colour::YellowOnGreen);
        // Begins on the bar before the cell, so that these four characters and the three places of
        // the number fill columns 15 to 21.
        screen_.PrintAt(LowerRow, LabelColumn(3) - 1, " QTC", colour::YellowOnGreen);
        screen_.Print(InPlaces(qtc_.GroupStart() - 1, 3), WhiteOnGreen);
    }
    screen_.PrintAt(LowerRow, LabelColumn(2) + 2, InPlaces(qso_.Number(), 4), WhiteOnGreen);
    ShowActiveTnc(screen_, tncs_, WhiteOnGreen);
    ShowSpeed(screen_, tncs_);
    // Has to come last, as its 28 characters cover the lower cells of keys 1 to 4, the QSO number
    // among them.
    if (tncs_.State().command_mode) screen_.PrintAt(LowerRow, 1, "TNC Command mode  F2= Exit  ", colour::Warning);
}

bool TerminalScreen::OffersQtcs() const {
    return messages_.rules.contest == Contest::Waedc && view_.screen == ScreenId::TerminalPage1;
}

void TerminalScreen::ShowQtcGroup(const QtcGroup& group) {
    if (!view_.OnTerminal()) return;  // it would cover the entry line
    // One row more than the largest group is blanked, for the heading, so that a shorter group
    // leaves nothing of a longer one.
    for (int line = 0; line <= QtcTraffic::LargestGroup; ++line) {
        screen_.PrintAt(FirstQtcRow + line, 1, Blanks(QtcWidth), colour::Warning);
    }
    int row = FirstQtcRow;
    const auto show = [&](std::string_view text) {
        // The line end and the end mark go onto the screen with the text, so a row read back from
        // there carries them along.
        screen_.PrintAt(row++, 1, Concat(text, macro::NewLine, macro::EndOfInput, ' '), colour::Warning);
    };
    show("QTC " + group.Heading());
    for (const std::string& line : group.lines) show(line);
    screen_.PrintAt(UpperRow, LabelColumn(2), "QSLQTC", WhiteOnGreen);
    screen_.PrintAt(UpperRow, LabelColumn(5), "re.QTC", WhiteOnGreen);
    screen_.PrintAt(UpperRow, LabelColumn(9), "Q.QTC ", WhiteOnGreen);
}

void TerminalScreen::ShowTooFewQtcs() {
    const bool dual_port = tncs_.Setup().IsDualPort();
    screen_.Beep();
    screen_.PrintAt(PageRows + 1, dual_port ? 56 : 69, dual_port ? "No QTC(s) to transmit" : " No QTC(s) ",
                    colour::Warning);
}

}  // namespace vesk::logger

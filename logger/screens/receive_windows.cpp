/*
 * Feeds received bytes to the receiver and shows what changed in its text windows, the tuning bar
 * and the warnings over the windows. Everything passes through Draw, which takes the pending
 * changes, notices and marks and works out the layout anew each time. After new input only changed
 * windows are drawn; DrawWindows repaints every visible pane, which is needed whenever the layout
 * or the warnings change.
 */
#include "logger/screens/receive_windows.h"

#include <algorithm>

namespace vesk::logger {
namespace {

constexpr Colour PacketColour{Hue::White, Hue::LightCyan};
constexpr Colour LabelColour{Hue::White, Hue::LightGreen};
constexpr int LabelColumn = 71;

namespace tuning_bar {
constexpr int Row = 24;
constexpr Field Columns{20, 59};
constexpr int TargetColumns[] = {29, 48};
constexpr int PositionBits = 0x3F;
constexpr char HighestWeakMark = 128;
}  // namespace tuning_bar

Colour ColourOf(TncId tnc) { return tnc == TncId::Tnc1 ? colour::Bright : WhiteOnBrown; }

}  // namespace

void ReceiveWindows::Receive(TncId from, std::string_view bytes) {
    receiver_.Receive(from, bytes, view_.screen == ScreenId::Cluster);
    Draw(false);
}

void ReceiveWindows::EchoClusterLine(std::string_view line) {
    receiver_.Packet().Echo(line);
    Draw(false);
}

void ReceiveWindows::Draw(bool everything) {
    const PacketWindow::Notices notices = receiver_.Packet().TakeNotices();
    for (int beep = 0; beep < notices.beeps; ++beep) screen_.Beep();  // one for each spot
    copy_log_.Write(notices.lines_to_log);

    const Position cursor = screen_.Cursor();
    const TncId active = tncs_.State().active;
    const WindowLayout layout = LayoutOf(view_, tncs_.Setup(), tncs_.State().packet);
    const std::vector<int> covered = WarningRows(layout);
    DrawPane(receiver_.Hf(), layout.hf, ColourOf(active), everything, covered);
    DrawPane(receiver_.Second(), layout.second, ColourOf(Other(active)), everything, covered);
    DrawPane(receiver_.Packet().Text(), layout.packet, PacketColour, everything, covered);
    if (view_.screen == ScreenId::Qso) {
        DrawWarnings(covered);
        // Comes after the panes and the warnings, since both can write across this row. Every
        // layout of the QSO screen has an HF pane, so value() finds one.
        screen_.PrintAt(layout.hf.value().first_row, LabelColumn, tncs_.Setup().Block(active).Name(), LabelColour);
    }
    const std::string marks = receiver_.TakeTuning();
    // The cluster window reaches down to row 24, where the bar lies, so there the marks are taken
    // but not drawn.
    if (view_.screen != ScreenId::Cluster) DrawTuning(marks);
    screen_.MoveTo(cursor);
}

void ReceiveWindows::DrawPane(TextWindow& window, const std::optional<Pane>& pane, Colour colour, bool everything,
                              std::span<const int> covered) {
    // The change is taken even from a window that is not shown, so a window that comes into view
    // needs a full draw.
    const TextWindow::Change change = window.TakeChange();
    if (!pane || (change == TextWindow::Change::None && !everything)) return;
    screen_.PrintAt(pane->current_row, 1, window.Current(), colour);
    if (change == TextWindow::Change::CurrentLine && !everything) return;
    auto line = window.Finished().rbegin();
    // Walks up from the newest finished line. Covered rows use up a line too, so the others keep
    // their places. The window must hold a finished line for each row above the current one, 23 on
    // the cluster screen.
    for (int row = pane->current_row - 1; row >= pane->first_row; --row, ++line) {
        if (std::ranges::find(covered, row) == covered.end()) screen_.PrintAt(row, 1, *line, colour);
    }
}

/// On the QSO screen, where the warnings stand over the windows.
std::vector<int> ReceiveWindows::WarningRows(const WindowLayout& layout) const {
    if (view_.screen != ScreenId::Qso) return {};
    std::vector<int> rows = SpareRowsOf(layout);
    rows.resize(std::min(rows.size(), warnings_.Count()));
    return rows;
}

void ReceiveWindows::DrawWarnings(std::span<const int> rows) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        screen_.PrintAt(rows[index], 1, LeftJustified(warnings_.Text(index), ScreenColumns), colour::Warning);
    }
}

void ReceiveWindows::DrawTuning(std::string_view marks) {
    using namespace tuning_bar;
    for (const char mark : marks) {
        // The low six bits give the place: 10 falls on column 29, the start of the first target.
        // Places 1 to 40 lie on the bar, and the rest are skipped.
        const int column = Columns.first - 1 + (mark & PositionBits);
        if (mark == StatusFilter::GroupStart) {
            screen_.PrintAt(Row, Columns.first, Blanks(Columns.Width()), {Hue::LightCyan, Hue::White});
            for (const int target : TargetColumns) screen_.PrintAt(Row, target, "___", {Hue::Grey, Hue::Black});
        } else if (column >= Columns.first && column <= Columns.last) {
            screen_.PrintAt(Row, column, "█"_cp, {mark > HighestWeakMark ? Hue::LightGreen : Hue::Red, Hue::Black});
        }
    }
}

}  // namespace vesk::logger

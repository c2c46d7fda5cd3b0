// Which screen is in front, and where the receive windows lie on it.
#pragma once

#include <optional>
#include <vector>

#include "logger/tnc/tnc_setup.h"

namespace vesk::logger {

enum class ScreenId { Cluster, Qso, TerminalPage1, TerminalPage2 };

/// What covers the page of a terminal screen.
enum class Roll { Off, ReceivedText, PacketText };

struct View {
    ScreenId screen = ScreenId::Qso;
    Roll roll = Roll::Off;
    bool split = true;  ///< the HF window shares the QSO screen with the others
    bool load_menu_wanted = false;

    bool OnTerminal() const { return screen == ScreenId::TerminalPage1 || screen == ScreenId::TerminalPage2; }
};

/// The newest finished lines of a window stand above its current line.
struct Pane {
    int first_row;
    int current_row;
};

/// No two panes overlap.
struct WindowLayout {
    std::optional<Pane> hf = std::nullopt;
    std::optional<Pane> second = std::nullopt;
    std::optional<Pane> packet = std::nullopt;
};

WindowLayout LayoutOf(const View& view, const TncSetup& setup, PacketState packet);
/// The rows, from the top, that lines over the windows may take: the older lines of each window, never its newest
/// finished line nor its current line, so that every window still shows what has just come in.
std::vector<int> SpareRowsOf(const WindowLayout& layout);

}  // namespace vesk::logger

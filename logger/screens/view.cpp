/*
 * Picks the fixed window layout for the screen in front and finds the rows that warnings may
 * cover.
 */
#include "logger/screens/view.h"

#include <algorithm>

namespace vesk::logger {
namespace {

constexpr WindowLayout ClusterOnly{.packet = Pane{1, 24}};

constexpr WindowLayout HfOnly{.hf = Pane{9, 20}};
constexpr WindowLayout HfAndSecond{.hf = Pane{13, 20}, .second = Pane{9, 12}};
constexpr WindowLayout HfAndPacket{.hf = Pane{13, 20}, .packet = Pane{9, 12}};
constexpr WindowLayout AllThree{.hf = Pane{15, 20}, .second = Pane{11, 14}, .packet = Pane{9, 10}};

constexpr WindowLayout BelowPage{.hf = Pane{15, 20}};
constexpr WindowLayout RollingHf{.hf = Pane{1, 20}};
constexpr WindowLayout RollingBothTncs{.hf = Pane{5, 20}, .second = Pane{1, 4}};
constexpr WindowLayout RollingPacket{.hf = Pane{15, 20}, .packet = Pane{1, 14}};

}  // namespace

WindowLayout LayoutOf(const View& view, const TncSetup& setup, PacketState packet) {
    if (view.screen == ScreenId::Cluster) return ClusterOnly;
    // The second TNC counts as being on HF when packet has a port of its own or the packet state
    // is Hf; only then can it get a window of its own.
    const bool both_on_hf = setup.HasTnc2() && (setup.HasPacketPort() || packet == PacketState::Hf);
    if (view.OnTerminal()) {
        if (view.roll == Roll::ReceivedText) return both_on_hf ? RollingBothTncs : RollingHf;
        return view.roll == Roll::PacketText ? RollingPacket : BelowPage;
    }
    if (!view.split || setup.IsSinglePort()) return HfOnly;
    if (!both_on_hf) return HfAndPacket;
    return setup.HasPacketPort() ? AllThree : HfAndSecond;
}

std::vector<int> SpareRowsOf(const WindowLayout& layout) {
    std::vector<int> rows;
    for (const std::optional<Pane>& pane : {layout.packet, layout.second, layout.hf}) {
        if (!pane) continue;
        // Stops two rows short of the end: Pane{13, 20} gives rows 13 to 18, keeping 19 for the
        // newest finished line and 20 for the current one, while Pane{9, 10} gives none.
        for (int row = pane->first_row; row < pane->current_row - 1; ++row) rows.push_back(row);
    }
    std::ranges::sort(rows);
    return rows;
}

}  // namespace vesk::logger

#pragma once

#include <span>
#include <vector>

#include "logger/files/copy_log.h"
#include "logger/screens/view.h"
#include "logger/screens/warning_lines.h"
#include "logger/tnc/receiver.h"
#include "logger/tnc/tnc_control.h"

namespace vesk::logger {

/// The colour of TNC-2, wherever it is told from TNC-1.
inline constexpr Colour WhiteOnBrown{Hue::White, Hue::Brown};

/// Shows what the TNCs receive, and on the QSO screen the warning lines over the windows. The cursor stays where it
/// is.
class ReceiveWindows {
public:
    ReceiveWindows(Screen& screen, const View& view, const TncControl& tncs, CopyLog& copy_log,
                   const WarningLines& warnings)
        : screen_(screen),
          view_(view),
          tncs_(tncs),
          copy_log_(copy_log),
          warnings_(warnings),
          receiver_(tncs.Setup(), tncs.State(), tncs.Mode()) {}

    Receiver& Contents() { return receiver_; }

    void Receive(TncId from, std::string_view bytes);
    void EchoClusterLine(std::string_view line);
    void DrawWindows() { Draw(true); }

private:
    void Draw(bool everything);
    void DrawPane(TextWindow& window, const std::optional<Pane>& pane, Colour colour, bool everything,
                  std::span<const int> covered);
    void DrawTuning(std::string_view marks);
    std::vector<int> WarningRows(const WindowLayout& layout) const;
    void DrawWarnings(std::span<const int> rows);

    Screen& screen_;
    const View& view_;
    const TncControl& tncs_;
    CopyLog& copy_log_;
    const WarningLines& warnings_;
    Receiver receiver_;
};

}  // namespace vesk::logger

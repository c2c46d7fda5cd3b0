#pragma once

#include "logger/qso/qtc_traffic.h"
#include "logger/screens/input_line.h"
#include "logger/screens/receive_windows.h"

namespace vesk::logger {

/// Draws the two terminal screens.
class TerminalScreen {
public:
    TerminalScreen(Screen& screen, const View& view, const MessageFile& messages, const CurrentQso& qso,
                   const QtcTraffic& qtc, const TncControl& tncs, ReceiveWindows& windows)
        : screen_(screen), view_(view), messages_(messages), qso_(qso), qtc_(qtc), tncs_(tncs), windows_(windows) {}

    /// `typed` is what stands on the input line.
    void Draw(std::string_view typed);
    /// QTCs are sent from the first page, in the WAEDC.
    bool OffersQtcs() const;
    /// Each line can be sent again from where it stands.
    void ShowQtcGroup(const QtcGroup& group);
    void ShowTooFewQtcs();

private:
    void DrawKeyBar();

    Screen& screen_;
    const View& view_;
    const MessageFile& messages_;
    const CurrentQso& qso_;
    const QtcTraffic& qtc_;
    const TncControl& tncs_;
    ReceiveWindows& windows_;
};

}  // namespace vesk::logger

#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "logger/tnc/text_window.h"
#include "logger/tnc/tnc_setup.h"

namespace vesk::logger {

/// How a received BEL is shown. Clusters end their spots with one.
inline constexpr char BellGlyph = "║"_ch;

/// Ä, Ö, ä and ö travel as "[", "\", "{" and "|".
char ToNationalLetter(char seven_bit);
char ToSevenBit(char letter);

/// Whether a spot's frequency lies at the low end of a contest band.
bool PassesSpotFilter(std::string_view spot_line, bool dual_port);

struct ClusterSwitches {
    bool filter = false;
    bool log = false;
    bool beep = true;
};

/// The packet and cluster text, without the lines that spy mode and the spot filter hide.
class PacketWindow {
public:
    struct Notices {
        int beeps = 0;
        Lines lines_to_log;
    };

    PacketWindow(const TncSetup& setup, const LinkState& link);

    TextWindow& Text() { return text_; }
    ClusterSwitches& Switches() { return switches_; }

    void Append(char character);
    /// Shows a line that was sent.
    void Echo(std::string_view line);
    void Unhide() { hidden_ = false; }
    Notices TakeNotices() { return std::exchange(notices_, {}); }

private:
    static constexpr int FinishedLines = 23;

    bool ShowsTncAnswers() const { return dual_port_ && link_.command_mode; }
    void JudgeLineStart();
    void CheckSpot();
    void StorePacketLine();

    bool dual_port_;
    const LinkState& link_;
    TextWindow text_{FinishedLines};
    ClusterSwitches switches_;
    std::deque<std::string> spot_history_;
    bool spot_line_seen_ = false;
    bool hidden_ = false;
    Notices notices_;
};

}  // namespace vesk::logger

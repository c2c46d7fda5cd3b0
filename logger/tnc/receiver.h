#pragma once

#include <string>
#include <string_view>

#include "logger/tnc/host_frame.h"
#include "logger/tnc/operating_mode.h"
#include "logger/tnc/packet_window.h"
#include "logger/tnc/port_parser.h"
#include "logger/tnc/status_filter.h"

namespace vesk::logger {

/// Sorts the bytes of both TNCs into the three receive windows. It draws nothing.
class Receiver {
public:
    Receiver(const TncSetup& setup, const LinkState& link, const OperatingMode& mode)
        : setup_(setup), link_(link), mode_(mode), packet_(setup, link) {}

    void Receive(TncId from, std::string_view bytes, bool on_cluster_screen);

    TextWindow& Hf() { return hf_; }
    /// Of the TNC that is not active.
    TextWindow& Second() { return second_; }
    PacketWindow& Packet() { return packet_; }
    PortParser& DualPort() { return port_parser_; }
    /// The tuning marks and group starts since the last call.
    std::string TakeTuning() { return std::exchange(tuning_, {}); }

private:
    static constexpr int HfLines = 19;
    static constexpr int SecondLines = 3;

    enum class Window { Hf, Second, Packet };

    bool IsModemText(char byte);
    Window WindowFor(TncId from, RadioPort port, bool on_cluster_screen) const;
    void Show(char byte, RadioPort port, Window window);
    void EndLine(RadioPort port, Window window);

    const TncSetup& setup_;
    const LinkState& link_;
    const OperatingMode& mode_;
    HostFrameReader host_frames_;
    PortParser port_parser_;
    StatusFilter status_filter_;
    TextWindow hf_{HfLines};
    TextWindow second_{SecondLines};
    PacketWindow packet_;
    std::string tuning_;
};

}  // namespace vesk::logger

#pragma once

#include <string>

#include "logger/tnc/host_frame.h"

namespace vesk::logger {

struct PortText {
    RadioPort port;
    std::string text;
};

/// Sorts what a dual-port TNC sends by its two ports. It announces a change by a marker, "|0: " for HF and "|A: " for
/// packet, or by a prompt, "p1 " and "p2 ". Text that may turn out to be one is held back until that is known.
class PortParser {
public:
    /// The text that a byte lets through. Every line end has to come as a CR.
    PortText Read(char byte);
    void SelectPacketPort() { port_ = RadioPort::Packet; }

private:
    PortText ReadMarker(char byte);
    PortText ReadText(char byte);
    PortText Release();

    RadioPort port_ = RadioPort::Hf;
    std::string marker_;
    std::string held_;
    bool cr_held_ = false;
};

}  // namespace vesk::logger

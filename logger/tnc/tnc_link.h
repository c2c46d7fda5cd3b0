#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "logger/tnc/tnc_setup.h"
#include "platform/pc.h"

namespace vesk::logger {

struct PortFaults {
    int overflows = 0;
    int io_errors = 0;
};

/// The ports of the TNCs: every byte passes here. A port that fails is counted, and stops nothing.
class TncLink {
public:
    using Listener = std::function<void(TncId from, std::string_view bytes)>;

    TncLink(Pc& pc, const TncSetup& setup, const LinkState& state) : pc_(pc), setup_(setup), state_(state) {}

    /// Throws `PcError` when the port cannot be opened.
    void Open(TncId tnc);
    /// Nothing is read while there is no listener.
    void Listen(Listener listener) { listener_ = std::move(listener); }

    /// Hands the listener whatever has arrived, from the active TNC first.
    void PollTncs();
    /// Receiving goes on between the bytes, and a pause glyph is a pause.
    void Send(TncId tnc, std::string_view text);
    /// Sends the bytes as they stand.
    void Write(TncId tnc, std::string_view bytes);

    PortFaults Faults() const { return faults_; }

private:
    std::string Read(TncId tnc);
    void Count(const PcError& error);

    Pc& pc_;
    const TncSetup& setup_;
    const LinkState& state_;
    PerTnc<std::unique_ptr<Port>> ports_;
    Listener listener_;
    PortFaults faults_;
};

}  // namespace vesk::logger

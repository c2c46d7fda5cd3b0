// The station's TNCs: what is configured, and what each of them is being used for.
#pragma once

#include <array>
#include <optional>

#include "logger/records/station_config.h"

namespace vesk::logger {

enum class TncId { Tnc1, Tnc2 };

constexpr TncId Other(TncId tnc) { return tnc == TncId::Tnc1 ? TncId::Tnc2 : TncId::Tnc1; }
constexpr std::string_view LabelOf(TncId tnc) { return tnc == TncId::Tnc1 ? "TNC-1" : "TNC-2"; }

template <class Value>
struct PerTnc {
    std::array<Value, 2> values{};

    Value& operator[](TncId tnc) { return values.at(static_cast<std::size_t>(tnc)); }
    const Value& operator[](TncId tnc) const { return values.at(static_cast<std::size_t>(tnc)); }
};

struct TncSetup {
    StationConfig config;

    const TncBlock& Block(TncId tnc) const { return tnc == TncId::Tnc1 ? config.tnc1 : config.tnc2; }
    bool HasTnc2() const { return config.tnc2.type != TncType::None; }
    bool IsKamHost() const { return config.tnc1.type == TncType::KamHost; }
    /// True in VESKODSP, and only there.
    bool IsDualPort() const { return config.tnc1.type == TncType::DualPort; }
    /// TNC-1 can follow the cluster beside its HF work.
    bool HasPacketPort() const { return IsKamHost() || IsDualPort(); }
    /// One TNC with one port, which has to leave HF for the cluster.
    bool IsSinglePort() const { return !HasPacketPort() && !HasTnc2(); }
    TncId PacketTnc() const { return HasTnc2() && !HasPacketPort() ? TncId::Tnc2 : TncId::Tnc1; }
    bool IsPtc(TncId tnc) const { return Block(tnc).Name() == (tnc == TncId::Tnc1 ? "PTC-II-HF1" : "PTC-II-HF2"); }

    std::optional<TncId> SoundCard() const {
        if (config.tnc1.type == TncType::SoundCard) return TncId::Tnc1;
        return config.tnc2.type == TncType::SoundCard ? std::optional{TncId::Tnc2} : std::nullopt;
    }
};

enum class PacketState {
    Hf,       ///< the packet path is not in use
    Cluster,  ///< all packet text is shown
    Spy,      ///< only DX spots are kept
};

struct LinkState {
    TncId active = TncId::Tnc1;
    PacketState packet = PacketState::Hf;
    bool cluster_connected = false;
    bool command_mode = false;  ///< the operator is talking to the TNC itself
};

inline LinkState InitialLinkState(const TncSetup& setup) {
    const bool connects =
        !setup.config.own.cluster_call.empty() && (setup.IsKamHost() || setup.config.tnc2.type == TncType::PlainText);
    const PacketState idle = setup.HasPacketPort() ? PacketState::Spy : PacketState::Hf;
    return {.packet = connects ? PacketState::Cluster : idle, .cluster_connected = connects};
}

}  // namespace vesk::logger

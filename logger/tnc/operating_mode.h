#pragma once

#include <string>
#include <string_view>

#include "logger/records/band_mode.h"
#include "logger/tnc/tnc_setup.h"

namespace vesk::logger {

enum class MainMode { Cw, Ssb, Psk31, Digital };

/// The ten groups of a TNC's command table, in its order.
enum class Submode {
    Cw,  ///< and whatever else has no TNC mode of its own
    Rtty,
    Amtor,
    Lamtor,
    AmtorFec,
    Pactor,
    Monitor,
    Gtor,            ///< in VESKO also PSK31 and HELL
    AmtorBroadcast,  ///< stands in for AMTOR when no station is called
    PactorFec,       ///< the same for PACTOR
};

/// In these the TNC holds a link to another station and decides itself when to transmit.
constexpr bool IsLinked(Submode submode) {
    return submode == Submode::Amtor || submode == Submode::Pactor || submode == Submode::Gtor;
}
constexpr bool IsListening(Submode submode) { return submode == Submode::Lamtor || submode == Submode::Monitor; }
constexpr bool IsKeyedByHand(Submode submode) { return submode <= Submode::Rtty; }
/// These carry lower case and control codes.
constexpr bool IsFullAscii(Submode submode) { return submode >= Submode::Pactor; }

constexpr Submode BroadcastForm(Submode submode) {
    if (submode == Submode::Amtor) return Submode::AmtorBroadcast;
    return submode == Submode::Pactor ? Submode::PactorFec : submode;
}

struct OperatingMode {
    static constexpr int SlowestSpeed = 1;
    static constexpr int FastestSpeed = 9;

    MainMode main = MainMode::Digital;
    Submode submode = Submode::Rtty;
    bool hell = false;
    int speed_index = SlowestSpeed;
    int saved_speed_index = 3;  ///< of the submodes that are not keyed by hand
    std::string rst_sent{DefaultRst(Mode::Rtty)};

    Mode LogMode() const;
    /// Six characters.
    std::string_view Name() const;
    /// As it is shown, and as it is sent to that TNC.
    std::string SpeedText(const TncSetup& setup, TncId tnc) const;
    /// 599, 589 ... 549, 449 and round again.
    void StepRstDown();
};

}  // namespace vesk::logger

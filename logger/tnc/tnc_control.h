#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logger/tnc/command_text.h"
#include "logger/tnc/tnc_link.h"

namespace vesk::logger {

/// In the order of the MODE menu.
// clang-format off
enum class ModeEntry {
    Cw = 1, Ssb, Psk31, Rtty, Amtor, Pactor, Gtor, PactorLongPath, Lamtor, Monitor, AmtorFec, PactorFec, Hell,
};
// clang-format on

/// What the operator sets for each TNC on its own.
struct TncSettings {
    Band band = Band::Mhz14;
    bool cq_mode = false;
    bool inverted = false;
};

/// Commands the TNCs, and knows their mode, their speed and which of them is active.
class TncControl {
public:
    TncControl(Pc& pc, StationConfig config);
    TncControl(const TncControl&) = delete;
    TncControl& operator=(const TncControl&) = delete;

    /// Opens the ports and sends the start-up commands.
    void InitTncs();
    /// Leaves the TNCs as other programs expect to find them.
    void CloseTncs();

    const TncSetup& Setup() const { return setup_; }
    TncLink& Link() { return link_; }
    LinkState& State() { return state_; }
    const LinkState& State() const { return state_; }
    OperatingMode& Mode() { return mode_; }
    const OperatingMode& Mode() const { return mode_; }
    TncSettings& Settings(TncId tnc) { return settings_[tnc]; }
    TncSettings& Settings() { return settings_[state_.active]; }
    const TncSettings& Settings() const { return settings_[state_.active]; }
    std::string SpeedText() const { return mode_.SpeedText(setup_, state_.active); }
    /// Nothing without a sound-card modem program.
    std::optional<int> DspMode() const { return dsp_mode_; }
    const std::string& CalledSelcal() const { return called_selcal_; }

    /// A command that the TNC lacks gives a beep.
    void SendTncCommand(TncCommand command) { SendTncCommand(state_.active, mode_.submode, command); }
    /// Text for the air.
    void SendText(std::string_view text);
    void SendDspMode();

    /// `target` is the SELCAL or call of the station to link with; without one AMTOR and PACTOR broadcast.
    void SelectMode(ModeEntry entry, const std::string& target = {});
    void StepSpeed(TncCommand direction);
    void ToggleInvertFlag();
    /// The two STOP commands, in turn.
    void SendStopCommand();

    /// False while a link is wanted or the mode is a broadcast already.
    bool CanCallCq() const;
    /// On the terminal screens AMTOR is taken to be linked.
    void AssumeAmtorLink() { selcal_target_set_ = selcal_target_set_ || mode_.submode == Submode::Amtor; }
    bool CanSwitchTnc() const;
    /// With a beep when there is no other TNC for HF.
    void ToggleActiveTnc();

    /// The active TNC has been told to transmit, and not yet to stop.
    bool IsKeyed() const { return keyed_in_[state_.active].has_value(); }
    void StopKeyedTncs();

private:
    void SendTncCommand(TncId tnc, Submode submode, TncCommand command);
    void SelectTncCommand(TncCommand command);
    CommandValues ValuesFor(TncId tnc) const;
    void AimAt(ModeEntry entry, const std::string& target);
    bool HasTarget() const;

    Screen& screen_;
    TncSetup setup_;
    LinkState state_;
    TncLink link_;
    PerTnc<Lines> commands_;
    PerTnc<TncSettings> settings_;
    PerTnc<std::optional<Submode>> keyed_in_;
    OperatingMode mode_;
    std::optional<int> dsp_mode_;
    std::string called_selcal_;
    std::string pactor_target_;
    bool selcal_target_set_ = false;
    bool pactor_target_set_ = false;
    bool mode_just_chosen_ = false;
    bool second_stop_due_ = false;
};

}  // namespace vesk::logger

/*
 * Turns the operator's choices of mode, speed, polarity and stop into TNC commands. The methods
 * first update mode_, the targets and the flags, then send, because the command's glyphs are
 * filled in from that state at the moment of sending. Commands pass through SendTncCommand, which
 * looks them up in the TNC's own table, translates them and keeps track of which TNC is
 * transmitting. SelectTncCommand stands before it for commands that set up HF operation.
 */
#include "logger/tnc/tnc_control.h"

#include <algorithm>
#include <utility>

#include "logger/tnc/host_frame.h"

namespace vesk::logger {
namespace {

constexpr int DspModeBits = 0xF;

struct ModeChoice {
    ModeEntry entry;
    MainMode main;
    Submode submode;
    std::optional<int> speed_index = std::nullopt;
};

// SelectMode uses the row it finds without a check, so every ModeEntry needs one here. A row
// without a speed leaves the present speed alone.
constexpr ModeChoice ModeChoices[] = {
    {ModeEntry::Cw, MainMode::Cw, Submode::Cw, 3},
    {ModeEntry::Ssb, MainMode::Ssb, Submode::Cw},
    {ModeEntry::Psk31, MainMode::Psk31, Submode::Cw},
    {ModeEntry::Rtty, MainMode::Digital, Submode::Rtty, 1},
    {ModeEntry::Amtor, MainMode::Digital, Submode::Amtor},
    {ModeEntry::Pactor, MainMode::Digital, Submode::Pactor},
    {ModeEntry::Gtor, MainMode::Digital, Submode::Gtor},
    {ModeEntry::PactorLongPath, MainMode::Digital, Submode::Pactor},
    {ModeEntry::Lamtor, MainMode::Digital, Submode::Lamtor},
    {ModeEntry::Monitor, MainMode::Digital, Submode::Monitor},
    {ModeEntry::AmtorFec, MainMode::Digital, Submode::AmtorFec},
    {ModeEntry::PactorFec, MainMode::Digital, Submode::PactorFec},
    {ModeEntry::Hell, MainMode::Psk31, Submode::Cw},
};

/// A sound-card modem program has commands of its own in these places of its table, and stays in RTTY.
constexpr bool IsModemFunction(Submode submode) { return submode != Submode::Rtty && submode <= Submode::AmtorFec; }

// After one of these SendTncCommand no longer counts the TNC as keyed, and StopKeyedTncs passes it
// over.
constexpr bool EndsTransmission(TncCommand command) {
    using enum TncCommand;
    return command == Receive || command == Stop || command == FirstStopKey || command == SecondStopKey ||
           command == Over || command == SecondOver;
}

}  // namespace

// The configuration is moved into setup_, so the later members have to read it from there.
TncControl::TncControl(Pc& pc, StationConfig config)
    : screen_(pc.screen),
      setup_{std::move(config)},
      state_(InitialLinkState(setup_)),
      link_(pc, setup_, state_),
      commands_{{SplitCommands(setup_.config.tnc1.commands), SplitCommands(setup_.config.tnc2.commands)}} {
    if (const std::optional<TncId> modem = setup_.SoundCard()) dsp_mode_ = setup_.Block(*modem).InitialDspMode();
}

void TncControl::InitTncs() {
    for (const TncId tnc : {TncId::Tnc1, TncId::Tnc2}) {
        if (setup_.Block(tnc).type == TncType::None) continue;
        link_.Open(tnc);
        for (const std::string& command : SplitCommands(setup_.Block(tnc).start_up)) {
            // Of a start-up command only the bytes are used, not toggle bits.
            link_.Send(tnc, TranslateCommand(command, ValuesFor(tnc)).bytes);
        }
    }
}

void TncControl::CloseTncs() {
    link_.Listen({});
    if (setup_.IsKamHost()) link_.Send(TncId::Tnc1, host_frame::Exit);
}

CommandValues TncControl::ValuesFor(TncId tnc) const {
    return {.pactor_call = setup_.config.own.pactor_call,
            .pactor_target = pactor_target_,
            .called_selcal = called_selcal_,
            .speed_text = mode_.SpeedText(setup_, tnc),
            .speed_index = mode_.speed_index,
            .host_glyphs = !setup_.IsDualPort()};
}

void TncControl::SendTncCommand(TncId tnc, Submode submode, TncCommand command) {
    const TranslatedCommand translated = TranslateCommand(CommandIn(commands_[tnc], submode, command), ValuesFor(tnc));
    // Done before the test below, so the TNC counts as stopped even when its table lacks the
    // command. Transmit, in contrast, is noted only when it is available.
    if (EndsTransmission(command)) keyed_in_[tnc].reset();
    if (!translated.IsAvailable()) return screen_.Beep();
    // The submode is kept because another may be chosen meanwhile, and Stop has to come from the
    // group that started the transmission.
    if (command == TncCommand::Transmit) keyed_in_[tnc] = submode;

    if (translated.dsp_toggles && dsp_mode_) {
        // Mode 5 with toggle 4 gives 5 ^ 4 = 1, and a second use of the command brings back 5. The
        // whole new mode is sent, not the change.
        dsp_mode_ = (*dsp_mode_ ^ *translated.dsp_toggles) & DspModeBits;
        link_.Send(tnc, DspModeCommand(*dsp_mode_));
    } else {
        link_.Send(tnc, translated.bytes);
    }
}

/// A command that sets the TNC up for HF, which takes a single port off packet. In AMTOR and PACTOR the first one
/// without a station to link with is that of the broadcast form.
void TncControl::SelectTncCommand(TncCommand command) {
    if (setup_.IsSinglePort()) {
        state_.packet = PacketState::Hf;
        state_.cluster_connected = false;
    }
    // With a target the exchange is not reached, so the flag stays set for the first command
    // without one.
    const bool broadcast = !HasTarget() && std::exchange(mode_just_chosen_, false);
    // The broadcast form is used for this command alone; mode_.submode keeps the linked form.
    SendTncCommand(state_.active, broadcast ? BroadcastForm(mode_.submode) : mode_.submode, command);
}

void TncControl::SendText(std::string_view text) {
    const bool framed = setup_.Block(state_.active).type == TncType::KamHost;
    link_.Send(state_.active, framed ? HostFrame(host_frame::HfData, text) : std::string{text});
}

void TncControl::SendDspMode() {
    // The constructor fills dsp_mode_ when there is a modem, so it has a value here.
    if (const std::optional<TncId> modem = setup_.SoundCard()) link_.Write(*modem, DspModeCommand(dsp_mode_.value()));
}

void TncControl::SelectMode(ModeEntry entry, const std::string& target) {
    const ModeChoice& choice = *std::ranges::find(ModeChoices, entry, &ModeChoice::entry);
    // Read before the mode changes. Coming from SSB it is the default RTTY report, otherwise the
    // one in use.
    const std::string rst_in_rtty{mode_.main == MainMode::Ssb ? DefaultRst(Mode::Rtty) : mode_.rst_sent};
    // Choosing PSK31 while HELL is on keeps HELL; the other entries end it.
    mode_.hell = entry == ModeEntry::Hell || (mode_.hell && entry == ModeEntry::Psk31);
    mode_.main = choice.main;
    mode_.submode = choice.submode;
    mode_.speed_index = choice.speed_index.value_or(mode_.speed_index);
    // Comes before any command is sent, since the targets are part of its text.
    AimAt(entry, target);

    // SSB, PSK31 and HELL also count as modem functions here, as their rows have the submode Cw.
    // Without a modem the empty optional equals no TNC.
    if (setup_.SoundCard() == state_.active && IsModemFunction(choice.submode)) {
        // Has to be sent while mode_ still holds the chosen submode, which selects the group of
        // the table.
        SendTncCommand(TncCommand::SetMode);
        // Back to digital RTTY at the slowest speed, keeping the saved speed and the report.
        mode_ = {.saved_speed_index = mode_.saved_speed_index, .rst_sent = rst_in_rtty};
        return;
    }
    second_stop_due_ = false;
    if (!IsKeyedByHand(mode_.submode)) mode_.speed_index = mode_.saved_speed_index;
    // Comes after the speed test: the submode is still Cw there, so PSK31 and HELL do not take
    // over the saved speed.
    if (mode_.main == MainMode::Psk31 && !setup_.IsDualPort()) mode_.submode = Submode::Gtor;
    // Depends on hell, main and submode, so these have to be final.
    mode_.rst_sent = DefaultRst(mode_.LogMode());
    mode_just_chosen_ = true;
    SelectTncCommand(TncCommand::SetMode);
}

void TncControl::AimAt(ModeEntry entry, const std::string& target) {
    using enum ModeEntry;
    if (entry == Amtor) {
        called_selcal_ = target;
        selcal_target_set_ = !target.empty();
    } else if (entry == Pactor || entry == Gtor || entry == PactorLongPath || entry == PactorFec) {
        // Kept apart from the text because SendStopCommand ends the target without erasing it. The
        // FEC form has no target, even when one is passed.
        pactor_target_set_ = !target.empty() && entry != PactorFec;
        // A target X becomes "!X" for the long path.
        pactor_target_ = pactor_target_set_ ? Concat(entry == PactorLongPath ? "!" : "", target) : "";
    }
}

bool TncControl::HasTarget() const {
    // The submode is tested as well, since the flags outlast a change to RTTY, for example.
    return (mode_.submode == Submode::Amtor && selcal_target_set_) ||
           (mode_.submode == Submode::Pactor && pactor_target_set_);
}

// Relies on the two broadcast forms being last in the enum.
bool TncControl::CanCallCq() const { return !HasTarget() && mode_.submode < Submode::AmtorBroadcast; }

void TncControl::StepSpeed(TncCommand direction) {
    // A reference, so that the step lands in the speed that belongs to this kind of submode.
    int& index = IsKeyedByHand(mode_.submode) ? mode_.speed_index : mode_.saved_speed_index;
    index = std::clamp(index + (direction == TncCommand::SpeedUp ? 1 : -1), OperatingMode::SlowestSpeed,
                       OperatingMode::FastestSpeed);
    // The saved speed has to be copied here, because the command's text is made from speed_index.
    // At 9 a step up stays at 9, and the command is still sent.
    mode_.speed_index = index;
    SelectTncCommand(direction);
}

void TncControl::ToggleInvertFlag() {
    Settings().inverted = !Settings().inverted;
    SelectTncCommand(Settings().inverted ? TncCommand::InvertOn : TncCommand::InvertOff);
}

void TncControl::SendStopCommand() {
    const TncCommand command = second_stop_due_ ? TncCommand::SecondStopKey : TncCommand::FirstStopKey;
    // Only the flag goes; the target's text can still be part of the command sent below.
    if (second_stop_due_) pactor_target_set_ = false;
    second_stop_due_ = !second_stop_due_;
    SendTncCommand(command);
    // In CW and RTTY the second TNC may be transmitting too, so it gets the same stop key.
    if (setup_.HasTnc2() && IsKeyedByHand(mode_.submode)) SendTncCommand(Other(state_.active), mode_.submode, command);
}

bool TncControl::CanSwitchTnc() const {
    // Without a packet port the cluster occupies a whole TNC, so no switch is possible until
    // packet is left.
    return setup_.HasTnc2() && (setup_.HasPacketPort() || state_.packet == PacketState::Hf);
}

void TncControl::ToggleActiveTnc() {
    if (!CanSwitchTnc()) return screen_.Beep();
    state_.active = Other(state_.active);
}

void TncControl::StopKeyedTncs() {
    for (const TncId tnc : {TncId::Tnc1, TncId::Tnc2}) {
        // Stop clears the entry, so a second call sends nothing to that TNC.
        if (const std::optional<Submode> submode = keyed_in_[tnc]) SendTncCommand(tnc, *submode, TncCommand::Stop);
    }
}

}  // namespace vesk::logger

// From the glyphs of a TNC's start-up line and command table to the bytes that it is sent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logger/tnc/operating_mode.h"

namespace vesk::logger {

/// The 13 commands of each submode.
enum class TncCommand {
    SetMode = 1,
    Transmit,
    Receive,
    Stop,
    FirstStopKey,
    SecondStopKey,
    InvertOn,
    InvertOff,
    SpeedUp,
    SpeedDown,
    Xmit,
    Over,
    SecondOver,
};

/// The commands of a start-up line or table, without their end marks.
Lines SplitCommands(std::string_view text);
/// Throws `SuiteError` 1022 when the table ends before that command.
const std::string& CommandIn(const Lines& table, Submode submode, TncCommand command);

/// What the glyphs stand for.
struct CommandValues {
    std::string pactor_call;
    std::string pactor_target;
    std::string called_selcal;
    std::string speed_text;
    int speed_index = 1;
    bool host_glyphs = true;  ///< VESKODSP drives no KAM in host mode, and drops them
};

struct TranslatedCommand {
    std::string bytes;               ///< the pause glyph stays in them
    std::optional<int> dsp_toggles;  ///< the bits of a sound-card modem's mode that the command flips

    bool IsAvailable() const { return bytes != Chr(command_glyph::NotAvailable); }
};

TranslatedCommand TranslateCommand(std::string_view command, const CommandValues& values);

/// Sets the filters of a sound-card modem program.
std::string DspModeCommand(int dsp_mode);

}  // namespace vesk::logger

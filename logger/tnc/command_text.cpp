/*
 * Turns configured glyph text into what a TNC is sent. SplitCommands cuts a start-up line or table
 * into commands, CommandIn picks one from a table by submode and number, and TranslateCommand
 * replaces its glyphs by control bytes and station values. Toggle bits come back apart from the
 * bytes, since they change a mode that the caller keeps.
 */
#include "logger/tnc/command_text.h"

#include "logger/records/suite_error.h"
#include "logger/tnc/host_frame.h"

namespace vesk::logger {
namespace {

// SecondOver is the last command and numbered 13, so it serves as the size of a group.
constexpr int CommandsPerSubmode = static_cast<int>(TncCommand::SecondOver);
constexpr char HighestDspToggle = 8;

std::string BytesOf(char glyph, const CommandValues& values) {
    using namespace command_glyph;
    switch (glyph) {
        case HostCommandHeader: return values.host_glyphs ? Concat(Fend, host_frame::PacketCommand) : "";
        case Fend:
        case Byte210: return values.host_glyphs ? Chr(glyph) : "";
        case Cr: return Chr(ascii::Cr);
        case Nul: return Chr(0);
        case CtrlZ: return Chr(ascii::CtrlZ);
        case PactorCall: return values.pactor_call;
        case PactorTarget: return values.pactor_target;
        case CalledSelcal: return values.called_selcal;
        case SpeedText: return values.speed_text;
        // The index counts from 1, the byte from 0.
        case SpeedByte: return Chr(values.speed_index - 1);
        case Pause: return Chr(Pause);
        default: return glyph <= '~' ? Chr(glyph) : "";
    }
}

}  // namespace

Lines SplitCommands(std::string_view text) {
    // Empty text thus gives one empty command, and so does a separator at the very end.
    Lines commands(1);
    for (const char c : text.substr(0, text.find(command_glyph::EndMark))) {
        if (c == command_glyph::CommandEnd) {
            commands.emplace_back();
        } else {
            commands.back() += c;
        }
    }
    return commands;
}

const std::string& CommandIn(const Lines& table, Submode submode, TncCommand command) {
    // Submodes count from 0, commands from 1: RTTY (1) with Transmit (2) gives 13 * 1 + 2 = 15, at
    // index 14.
    const int number = CommandsPerSubmode * static_cast<int>(submode) + static_cast<int>(command);
    if (number > Length(table)) throw SuiteError{ErrorNumber::StationConfigDamaged, config_fault::CommandTable};
    return table[static_cast<std::size_t>(number - 1)];
}

TranslatedCommand TranslateCommand(std::string_view command, const CommandValues& values) {
    TranslatedCommand result;
    for (const char c : command) {
        if (result.dsp_toggles && c <= HighestDspToggle) {
            result.dsp_toggles = c;
            continue;
        }
        // Toggle bits survive only at the end of a command, as a later glyph above 8 clears them.
        result.dsp_toggles.reset();
        if (c == command_glyph::DspCommand) {
            result.dsp_toggles = 0;
        } else if (c == command_glyph::NotAvailable) {
            // Replaces the bytes so far, because IsAvailable compares them with this single glyph.
            result.bytes = c;
        } else {
            result.bytes += BytesOf(c, values);
        }
    }
    return result;
}

std::string DspModeCommand(int dsp_mode) { return Chr(1) + Chr(2 * dsp_mode); }

}  // namespace vesk::logger

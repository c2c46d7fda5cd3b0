/*
 * Sets the rigs to a band and a mode over their COM ports. The command line holds one band
 * character for each rig in order and ends with the mode digit, which the rigs share. Each rig
 * that takes part has its port opened, its command sent and the port closed before the next rig's
 * turn. A port failure at one rig is held back until the loop over the rigs has ended.
 */
#include "tools/rig_sender.h"

#include <exception>

#include "tools/console.h"
#include "tools/rig_definition.h"

namespace vesk::tools {
namespace {

std::string HexPair(char byte) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    return {Digits[byte / 16U], Digits[byte % 16U]};
}

void SendSteps(Pc& pc, Port& port, const RigCommand& command) {
    pc.screen.PrintLine("frequency and mode ");
    for (const RigStep& step : command.steps) {
        port.Read();  // what the rig answers is of no interest
        if (step) {
            port.Write(Chr(*step));
            pc.screen.Print(command.hex ? HexPair(*step) : Chr(*step));
        } else {
            pc.clock.Pause();
            pc.screen.Print(RigPauseGlyph);
        }
    }
}

// Without a command the port is still opened and closed, but nothing is sent. The pause comes
// after the port is closed.
void SetRig(Pc& pc, const RigSpec& spec, const std::optional<RigCommand>& command) {
    pc.screen.Print("OPEN COM port" + Printed(spec.rig.port) + " for Rig control ");
    std::unique_ptr<Port> port = pc.ports.OpenCom(spec.rig.port, spec.settings);
    if (command) SendSteps(pc, *port, *command);
    port.reset();
    pc.clock.Pause();
}

void SetRigs(Pc& pc, const RigDefinition& definition, std::string_view line) {
    std::exception_ptr failure;
    int number = 0;
    pc.screen.MoveTo(15, 1);
    for (const RigSpec& spec : definition.Specs()) {
        // The count rises before a rig can be skipped, so each rig keeps its own place in the
        // line: "X53" leaves the first rig alone and gives the second band 5 and mode 3.
        if (++number > 1) pc.screen.PrintLine();
        const char band = CharAt(line, number);
        if (band == NoBand || spec.rig.type == 0 || spec.rig.port == 0) continue;
        if (spec.rig.port > HighestRigPort) {
            pc.screen.Beep();
            break;
        }
        try {
            SetRig(pc, spec, definition.Command(spec.rig.type, KeyValue(band), line.back()));
        } catch (const PcError&) {
            failure = std::current_exception();  // the other rig is set all the same
        }
    }
    // Keys typed meanwhile were meant for a screen that was not there.
    pc.keyboard.DiscardWaitingKeys();
    // Waiting until here lets the typed keys be discarded even after a failure. If both rigs fail,
    // the later failure is the one thrown.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void SendRigCommand(Pc& pc, std::string_view line) {
    pc.screen.SetColour(colour::WhiteOnGreen);
    if (const std::optional<RigDefinition> definition = RigDefinition::Read(pc.drives)) {
        SetRigs(pc, *definition, line);
    } else {
        pc.screen.Beep();
        pc.keyboard.DiscardWaitingKeys();
    }
}

}  // namespace vesk::tools

// The PC that the five programs run on.
#pragma once

#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/commands.h"
#include "platform/drives.h"
#include "platform/error.h"
#include "platform/keyboard.h"
#include "platform/ports.h"
#include "platform/screen.h"

namespace vesk {

struct Pc {
    Pc(Host& host, Drives start_drives);
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;

    Screen screen;
    Keyboard keyboard;
    Clock clock;
    Drives drives;
    Ports ports;
    Commands commands;
};

enum class ExitStatus { Done = 0, Failed = 1 };

/// One of the five programs. It gets its command tail as typed, without leading blanks.
using Program = std::function<ExitStatus(Pc& pc, const std::string& tail)>;

/// Runs a program and catches what it leaves uncaught: a hang-up or `EndOfRun` ends it quietly, a
/// `FinalWarning` or `PcError` after its message.
ExitStatus RunToEnd(const Program& program, Pc& pc, const std::string& tail);

/// All that a `main` has to do: sets up the PC on Linux and runs the program on it.
int RunOnLinux(const Program& program, int argc, char** argv);

}  // namespace vesk

/*
 * Runs another suite program between two hook commands, which come from the setup block of the
 * sound-card modem and are skipped when there is none; the DSP mode is sent again afterwards in
 * either case.
 */
#include "logger/dialogs/companions.h"

namespace vesk::logger {

void Companions::Run(SuiteProgram program, std::string_view tail) {
    RunBeforeShellHook();
    pc_.commands.Run(program, tail);
    RunAfterShellHook();
}

void Companions::RunBeforeShellHook() {
    const TncSetup& setup = tncs_.Setup();
    if (const std::optional<TncId> modem = setup.SoundCard())
        pc_.commands.RunHook(setup.Block(*modem).BeforeShellCommand());
}

void Companions::RunAfterShellHook() {
    const TncSetup& setup = tncs_.Setup();
    if (const std::optional<TncId> modem = setup.SoundCard())
        pc_.commands.RunHook(setup.Block(*modem).AfterShellCommand());
    tncs_.SendDspMode();
}

}  // namespace vesk::logger

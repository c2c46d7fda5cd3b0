/*
 * Turns error numbers into text and shows warnings, either by running VESKSUB or as a prompt on
 * the spot.
 */
#include "logger/files/failure.h"

namespace vesk::logger {

std::string Failure::Numbers() const {
    return NumText(static_cast<int>(error.number)) + NumText(static_cast<int>(code)) + NumText(error.rr);
}

void ShowWarning(Pc& pc, ErrorNumber number, std::string_view further_numbers) {
    const Video before = pc.screen.Snapshot();
    pc.commands.Run(SuiteProgram::Vesksub, Concat(std::to_string(static_cast<int>(number)), further_numbers));
    pc.screen.Restore(before);
}

void PromptWarning(Pc& pc, ErrorNumber number) {
    // NumText brings its own leading blank, so the literal ends without one.
    pc.keyboard.ReadLine("WARNING!!" + NumText(static_cast<int>(number)));
}

}  // namespace vesk::logger

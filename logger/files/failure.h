#pragma once

#include <string>
#include <string_view>

#include "logger/records/suite_error.h"
#include "platform/pc.h"

namespace vesk::logger {

/// What ends a run through the error exit.
struct Failure {
    SuiteError error;
    ErrorCode code = ErrorCode::None;
    std::string reason = {};  ///< names the file or device that failed

    /// The three numbers as VESKSUB takes them, each behind a blank.
    std::string Numbers() const;
};

/// Runs an action and turns whatever goes wrong in it into a `Failure`, with `rr` where that names no record.
template <class Action>
void FailingWith(int rr, Action action) {
    try {
        action();
    } catch (const SuiteError& error) {
        throw Failure{{error.number, error.rr != 0 ? error.rr : rr}};
    } catch (const PcError& error) {
        throw Failure{{ErrorNumber::RunTimeError, rr}, error.Code(), error.what()};
    }
}

/// Lets VESKSUB explain a warning. The screen is put back, since it holds what the operator has typed.
void ShowWarning(Pc& pc, ErrorNumber number, std::string_view further_numbers = {});
/// "WARNING!! 1016", until Enter.
void PromptWarning(Pc& pc, ErrorNumber number);

}  // namespace vesk::logger

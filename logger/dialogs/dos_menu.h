#pragma once

#include "logger/dialogs/companions.h"
#include "logger/files/copy_log.h"
#include "logger/files/logbook.h"
#include "logger/files/messages.h"

namespace vesk::logger {

/// Runs the other programs, or any command, and then reads all files anew.
class DosMenu {
public:
    DosMenu(Pc& pc, Logbook& logbook, Messages& messages, CopyLog& copy_log, Companions& companions)
        : pc_(pc), logbook_(logbook), messages_(messages), copy_log_(copy_log), companions_(companions) {}

    /// Throws `Failure` 1015 when a command has added or removed QSOs.
    void RunDosMenu();

private:
    std::optional<std::string> AskCommand();
    void RunCommand(const std::string& command);

    Pc& pc_;
    Logbook& logbook_;
    Messages& messages_;
    CopyLog& copy_log_;
    Companions& companions_;
};

}  // namespace vesk::logger

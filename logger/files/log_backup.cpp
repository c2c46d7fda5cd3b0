#include "logger/files/log_backup.h"

#include "logger/files/failure.h"

namespace vesk::logger {

// Before the first QSO screen nobody is typing a call, so VESKSUB may explain the warning and wait for a key.
void LogBackup::Start(const LogRow& header) {
    if (Attempt([&] { return StartLogBackup(pc_.drives, path_, header); }) <= LongestRunningFile) return;
    ShowWarning(pc_, ErrorNumber::FileTooLong, "/00/00");
    warned_of_length_ = true;
}

// After a QSO the operator is typing the next call already: a screen that waited for a key would take its first
// letter. The QSO screen tells of the length once, on a line that waits for nothing.
void LogBackup::Append(std::string_view line) {
    if (Attempt([&] { return AppendLogBackup(pc_.drives, path_, line); }) <= LongestRunningFile) return;
    if (!std::exchange(warned_of_length_, true)) length_warning_due_ = true;
}

void LogBackup::Rescue(std::string_view line) {
    for (const std::string_view path : {std::string_view{path_}, LogBackupName}) {
        try {
            AppendLogBackup(pc_.drives, path, line);
            return;
        } catch (const PcError&) {
            continue;  // to the current folder, as after a warning
        }
    }
}

/// The backup's length after the write; 0 when no drive could take it.
std::int64_t LogBackup::Attempt(const std::function<std::int64_t()>& write) {
    try {
        return write();
    } catch (const PcError&) {
        ShowWarning(pc_, ErrorNumber::BackupFailed, "/71/99");
        if (path_ == LogBackupName) return 0;
        path_ = LogBackupName;
        return Attempt(write);
    }
}

}  // namespace vesk::logger

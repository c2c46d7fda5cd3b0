#include "logger/files/log_backup.h"

#include "logger/files/failure.h"

namespace vesk::logger {

void LogBackup::Start(const LogRow& header) {
    Attempt([&] { return StartLogBackup(pc_.drives, path_, header); });
}

void LogBackup::Append(std::string_view line) {
    Attempt([&] { return AppendLogBackup(pc_.drives, path_, line); });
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

void LogBackup::Attempt(const std::function<std::int64_t()>& write) {
    try {
        if (write() > LongestRunningFile) ShowWarning(pc_, ErrorNumber::FileTooLong, "/00/00");
    } catch (const PcError&) {
        ShowWarning(pc_, ErrorNumber::BackupFailed, "/71/99");
        if (path_ == LogBackupName) return;
        path_ = LogBackupName;
        Attempt(write);
    }
}

}  // namespace vesk::logger

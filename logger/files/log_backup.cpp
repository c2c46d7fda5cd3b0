#include "logger/files/log_backup.h"

#include "logger/files/failure.h"

namespace vesk::logger {

void LogBackup::Start(const LogRow& header) {
    Attempt([&] { return StartLogBackup(pc_.drives, path_, header); });
}

void LogBackup::Append(std::string_view line) {
    Attempt([&] { return AppendLogBackup(pc_.drives, path_, line); });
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

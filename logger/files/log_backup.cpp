#include "logger/files/log_backup.h"

#include "logger/files/failure.h"

namespace vesk::logger {

// Before the first QSO screen nobody is typing a call, so VESKSUB may explain a warning and wait for a key.
void LogBackup::Start(const LogRow& header) {
    const Telling telling = Telling::OnVesksubScreen;
    const auto start = [&] { return StartLogBackup(pc_.drives, path_, header); };
    if (Attempt(start, telling) > LongestRunningFile) Tell(BackupNotice::TooLong, telling);
}

// After a QSO the operator is typing the next call already: a screen that waited for a key would take its first
// letter. The QSO screen tells of each trouble once, on a line that waits for nothing.
void LogBackup::Append(std::string_view line) {
    const Telling telling = Telling::OnWarningLine;
    const auto append = [&] { return AppendLogBackup(pc_.drives, path_, line); };
    if (Attempt(append, telling) > LongestRunningFile) Tell(BackupNotice::TooLong, telling);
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
std::int64_t LogBackup::Attempt(const std::function<std::int64_t()>& write, Telling telling) {
    try {
        return write();
    } catch (const PcError&) {
        const bool on_backup_drive = path_ != LogBackupName;
        Tell(on_backup_drive ? BackupNotice::InCurrentFolder : BackupNotice::NotWritten, telling);
        if (!on_backup_drive) return 0;
        path_ = LogBackupName;
        return Attempt(write, telling);
    }
}

void LogBackup::Tell(BackupNotice notice, Telling telling) {
    if (!told_.insert(notice).second) return;
    if (telling == Telling::OnWarningLine) {
        notices_due_.push_back(notice);
    } else if (notice == BackupNotice::TooLong) {
        ShowWarning(pc_, ErrorNumber::FileTooLong, "/00/00");
    } else {
        ShowWarning(pc_, ErrorNumber::BackupFailed, "/71/99");
    }
}

}  // namespace vesk::logger

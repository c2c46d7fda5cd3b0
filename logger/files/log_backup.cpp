#include "logger/files/log_backup.h"

#include "logger/files/failure.h"

namespace vesk::logger {
namespace {

std::string ShownFileName(const Drives& drives, std::string_view name) {
    const std::string folder = drives.ShownName(drives.Resolve(name).parent_path());
    return Concat(folder, folder.ends_with('\\') ? "" : "\\", BaseName(name));
}

}  // namespace

// Before the first QSO screen nobody is typing a call, so VESKSUB may explain a warning and wait for a key.
void LogBackup::Start(const LogRow& header) {
    const Telling telling = Telling::OnVesksubScreen;
    const auto start = [&](std::string_view path) { return StartLogBackup(pc_.drives, path, header); };
    const std::optional<std::int64_t> length = Write(start, telling);
    if (length && *length > LongestRunningFile) Tell(BackupNotice::TooLong, telling);
}

// After a QSO the operator is typing the next call already: a screen that waited for a key would take its first
// letter. The QSO screen tells of each trouble once, on a line that waits for nothing.
void LogBackup::Append(std::string_view line) {
    waiting_.emplace_back(line);
    WriteWaiting(Telling::OnWarningLine);
}

void LogBackup::WriteWaitingLines() {
    if (!waiting_.empty()) WriteWaiting(Telling::OnWarningLine);
}

void LogBackup::WriteWaiting(Telling telling) {
    const auto append = [this](std::string_view path) { return AppendLogBackup(pc_.drives, path, waiting_); };
    const std::optional<std::int64_t> length = Write(append, telling);
    if (!length) return;
    waiting_.clear();
    if (*length > LongestRunningFile) Tell(BackupNotice::TooLong, telling);
}

std::optional<std::string> LogBackup::Rescue(std::string_view line) {
    for (const std::string& path : Places()) {
        try {
            AppendLogBackup(pc_.drives, path, line);
            return ShownFileName(pc_.drives, path);
        } catch (const PcError&) {
            continue;  // to the current folder, as after a warning
        }
    }
    return std::nullopt;
}

/// The backup's length after the write; none when no place could take it. Each trouble is told once the write is
/// over, so that the operator learns where the backup is and not only where it failed.
std::optional<std::int64_t> LogBackup::Write(const Writer& write, Telling telling) {
    std::optional<std::int64_t> length;
    for (const std::string& place : Places()) {
        length = TryWrite(write, place);
        if (length) {
            path_ = place;  // back on the drive, where the current folder has failed too
            break;
        }
        if (!IsInCurrentFolder()) {
            path_ = LogBackupName;  // for the rest of the run, unless it fails too
            left_drive_ = true;
        }
    }
    const bool was_unwritten = std::exchange(unwritten_, !length);
    if (!length) {
        if (!was_unwritten) Tell(BackupNotice::NotWritten, telling);
    } else if (left_drive_ && IsInCurrentFolder() && !told_.contains(BackupNotice::InCurrentFolder)) {
        Tell(BackupNotice::InCurrentFolder, telling);
    } else if (was_unwritten) {
        Tell(BackupNotice::WrittenAgain, telling);
    }
    return length;
}

/// With backup drive C the drive's backup is the one beside the log: there is no other place to try, nor to wait for.
bool LogBackup::IsInCurrentFolder() const {
    return path_ == LogBackupName || pc_.drives.SameFile(path_, LogBackupName);
}

std::vector<std::string> LogBackup::Places() const {
    if (!IsInCurrentFolder()) return {path_, std::string{LogBackupName}};
    if (left_drive_) return {path_, drive_path_};
    return {path_};
}

std::optional<std::int64_t> LogBackup::TryWrite(const Writer& write, std::string_view path) const {
    try {
        return write(path);
    } catch (const PcError&) {
        return std::nullopt;
    }
}

void LogBackup::Tell(BackupNotice notice, Telling telling) {
    // That no backup is written is told whenever it begins, and stands on the QSO screen until a backup is written.
    const bool once_a_run = notice == BackupNotice::TooLong || notice == BackupNotice::InCurrentFolder;
    if (once_a_run && !told_.insert(notice).second) return;
    if (telling == Telling::OnWarningLine || notice == BackupNotice::NotWritten) notices_due_.push_back(notice);
    if (telling == Telling::OnWarningLine) return;
    if (notice == BackupNotice::TooLong) {
        ShowWarning(pc_, ErrorNumber::FileTooLong, "/00/00");
    } else if (notice == BackupNotice::InCurrentFolder) {
        ShowWarning(pc_, ErrorNumber::BackupFailed, "/71/99");
    } else if (notice == BackupNotice::NotWritten) {
        ShowWarning(pc_, ErrorNumber::NoBackup, "/71/99");
    }
}

}  // namespace vesk::logger

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logger/records/log.h"
#include "platform/pc.h"

namespace vesk::logger {

/// What the run tells of the backup on a line that waits for no key.
enum class BackupNotice {
    TooLong,          ///< warning 1016
    InCurrentFolder,  ///< warning 1018: the backup drive has failed, or another program holds its backup
    NotWritten,       ///< warning 1019: no place takes the backup; the line stands until one does
    WrittenAgain,     ///< the lines that waited are in the backup now
};

/// LOGI_BAK.BAK on the backup drive, or in the current folder once that drive has failed. A failure is a warning.
/// Lines that no place takes wait, and go in with the next line that one does take: while the current folder fails
/// too, the drive is tried again, since another program may have held it only for a while.
class LogBackup {
public:
    LogBackup(Pc& pc, std::string path) : pc_(pc), drive_path_(path), path_(std::move(path)) {}

    void Start(const LogRow& header);
    void Append(std::string_view line);
    /// As the files are saved: the last chance for the lines that are waiting.
    void WriteWaitingLines();
    /// The last lines of the run, which no place has taken yet.
    std::size_t WaitingLines() const { return waiting_.size(); }
    /// What the appends since the last call have found, each notice once a run and none that the start-up has
    /// told of already; that no backup is written, each time it begins.
    std::vector<BackupNotice> TakeNotices() { return std::exchange(notices_due_, {}); }
    /// A QSO that the log could not take goes wherever a backup can hold it. It warns of nothing: each warning of
    /// the backup tells the operator that the log is safe, and the run ends with the log's own failure, which tells
    /// where the QSO went. Returns that file as the operator knows it, "D:\LOGI_BAK.BAK", or nothing.
    std::optional<std::string> Rescue(std::string_view line);

private:
    enum class Telling { OnVesksubScreen, OnWarningLine };
    using Writer = std::function<std::int64_t(std::string_view path)>;

    std::optional<std::int64_t> Write(const Writer& write, Telling telling);
    bool IsInCurrentFolder() const;
    /// Where a line goes, in this order: where the backup is now, then the other place.
    std::vector<std::string> Places() const;
    std::optional<std::int64_t> TryWrite(const Writer& write, std::string_view path) const;
    void WriteWaiting(Telling telling);
    void Tell(BackupNotice notice, Telling telling);

    Pc& pc_;
    const std::string drive_path_;  ///< on the backup drive
    std::string path_;
    Lines waiting_;  ///< oldest first
    bool left_drive_ = false;
    bool unwritten_ = false;  ///< the last write found no place
    std::set<BackupNotice> told_;
    std::vector<BackupNotice> notices_due_;
};

}  // namespace vesk::logger

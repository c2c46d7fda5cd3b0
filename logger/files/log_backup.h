#pragma once

#include <functional>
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
    InCurrentFolder,  ///< warning 1018: the backup drive has failed
    NotWritten,       ///< warning 1018: the current folder has failed too
};

/// LOGI_BAK.BAK on the backup drive, or in the current folder once that drive has failed. A failure is a warning.
class LogBackup {
public:
    LogBackup(Pc& pc, std::string path) : pc_(pc), path_(std::move(path)) {}

    void Start(const LogRow& header);
    void Append(std::string_view line);
    /// What the appends since the last call have found, each notice once a run and none that the start-up has
    /// told of already.
    std::vector<BackupNotice> TakeNotices() { return std::exchange(notices_due_, {}); }
    /// A QSO that the log could not take goes wherever a backup can hold it. It warns of nothing: each warning of
    /// the backup tells the operator that the log is safe, and the run ends with the log's own failure.
    void Rescue(std::string_view line);

private:
    enum class Telling { OnVesksubScreen, OnWarningLine };

    std::int64_t Attempt(const std::function<std::int64_t()>& write, Telling telling);
    void Tell(BackupNotice notice, Telling telling);

    Pc& pc_;
    std::string path_;
    std::set<BackupNotice> told_;
    std::vector<BackupNotice> notices_due_;
};

}  // namespace vesk::logger

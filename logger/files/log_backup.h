#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "logger/records/log.h"
#include "platform/pc.h"

namespace vesk::logger {

/// LOGI_BAK.BAK on the backup drive, or in the current folder once that drive has failed. A failure is a warning.
class LogBackup {
public:
    LogBackup(Pc& pc, std::string path) : pc_(pc), path_(std::move(path)) {}

    void Start(const LogRow& header);
    void Append(std::string_view line);
    /// True once a run: after the first append that has found the backup over the length of warning 1016, unless
    /// the start-up has warned of it already.
    bool TakeLengthWarning() { return std::exchange(length_warning_due_, false); }
    /// A QSO that the log could not take goes wherever a backup can hold it. It warns of nothing: each warning of
    /// the backup tells the operator that the log is safe, and the run ends with the log's own failure.
    void Rescue(std::string_view line);

private:
    std::int64_t Attempt(const std::function<std::int64_t()>& write);

    Pc& pc_;
    std::string path_;
    bool warned_of_length_ = false;
    bool length_warning_due_ = false;
};

}  // namespace vesk::logger

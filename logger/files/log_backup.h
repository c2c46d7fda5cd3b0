#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "logger/records/log.h"
#include "platform/pc.h"

namespace vesk::logger {

/// LOGI_BAK.BAK on the backup drive, or in the current folder once that drive has failed. A failure is a warning.
class LogBackup {
public:
    LogBackup(Pc& pc, std::string path) : pc_(pc), path_(std::move(path)) {}

    void Start(const LogRow& header);
    void Append(std::string_view line);
    /// A QSO that the log could not take goes wherever a backup can hold it. It warns of nothing: each warning of
    /// the backup tells the operator that the log is safe, and the run ends with the log's own failure.
    void Rescue(std::string_view line);

private:
    void Attempt(const std::function<std::int64_t()>& write);

    Pc& pc_;
    std::string path_;
};

}  // namespace vesk::logger

#pragma once

#include <optional>
#include <string>

#include "logger/records/message_file.h"
#include "platform/pc.h"

namespace vesk::logger {

/// The message file in use, and the choosing of another.
class Messages {
public:
    Messages(Pc& pc, LoggerBuild build) : pc_(pc), build_(build) {}

    const MessageFile& File() const { return file_; }
    const std::string& Name() const { return name_; }

    // Each warns when the file is for another contest than the log with that header. After a bad file the operator
    // may choose another, twice; then a `Failure` is thrown.
    void LoadCurrentContest(const LogRow& header, bool may_retry);
    void Reload(const LogRow& header) { Load(header, MostRetries); }
    void ChooseMessageFile(const LogRow& header);

private:
    static constexpr int MostRetries = 2;

    void Load(const LogRow& header, int retries);
    void AskForName();
    std::optional<std::string> ReadExtension();

    Pc& pc_;
    LoggerBuild build_;
    std::string name_{CurrentMessageFileName};
    MessageFile file_;
};

}  // namespace vesk::logger

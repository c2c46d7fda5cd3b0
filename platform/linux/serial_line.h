#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/error.h"
#include "platform/linux/descriptor.h"
#include "platform/ports.h"

namespace vesk {

/// A serial device with the receive buffer of a PC's driver. When the device goes away it is looked for again
/// once a second.
class SerialLine {
public:
    SerialLine(std::string name, std::filesystem::path device, const SerialSettings& settings);
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;
    ~SerialLine();

    void Write(std::string_view bytes);
    std::string Read();

    /// What to wait on; negative while the device is away.
    int DescriptorNumber() const { return descriptor_.Number(); }
    /// Moves what has arrived into the receive buffer.
    void Receive();
    /// Whether there is something for `Read` that nobody has been told of; asking tells.
    bool TakeNews() { return std::exchange(news_, false); }

private:
    void Open();
    void LookForDevice();
    void Lose();
    PcError Failure(ErrorCode code, std::string_view reason) const;

    std::string name_;
    std::filesystem::path device_;
    SerialSettings settings_;
    Descriptor descriptor_;
    std::chrono::steady_clock::time_point next_look_;
    std::string received_;
    std::optional<ErrorCode> unreported_;
    bool news_ = false;
    bool stalled_ = false;
};

}  // namespace vesk

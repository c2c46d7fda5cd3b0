#pragma once

#include <stdexcept>
#include <string>

namespace vesk {

/// The PC's run-time error codes, as error lines show them.
enum class ErrorCode {
    None = 0,
    FileNotFound = 53,
    DeviceIo = 57,
    DiskFull = 61,
    DeviceUnavailable = 68,
    BufferOverflow = 69,
    PermissionDenied = 70,
    DriveNotReady = 71,
    PathNotFound = 76,
};

/// A file, drive or port has failed. `what()` is a sentence for the operator that names it.
class PcError : public std::runtime_error {
public:
    PcError(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
    ErrorCode Code() const { return code_; }

private:
    ErrorCode code_;
};

/// Nobody is at the keyboard any more: the terminal was closed, the input has ended or the program was told to stop.
/// From then on every wait for a key throws this; pauses, files and ports still work, so the program can tidy up.
struct HangUp {};

}  // namespace vesk

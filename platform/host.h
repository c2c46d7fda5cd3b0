// The line between the PC and the machine under it. Linux stands on the other side, or the test bench.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/key.h"
#include "platform/ports.h"
#include "platform/video.h"

namespace vesk {

class Drives;

using Instant = std::chrono::sys_time<Duration>;

/// A child process to start. Its arguments reach it as they stand.
struct Launch {
    enum class Kind {
        Suite,      ///< one of the five programs: it draws on our screen
        Quiet,      ///< gets no keys; what it prints is collected
        Terminal,   ///< gets the terminal for itself
        ShellLine,  ///< the same, and what it printed stays until Enter
    };

    Kind kind;
    std::vector<std::string> arguments;  ///< UTF-8; the first names the program
};

struct Outcome {
    bool started = false;
    bool succeeded = false;
    std::string output;  ///< UTF-8
    bool crashed = false;
};

class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    virtual Video& VideoMemory() = 0;
    /// Called after all printing, so that long work is seen to go on.
    virtual void ShowProgress() = 0;

    virtual std::optional<Input> PollInput() = 0;
    /// Gives nothing when the time is up or a port has new bytes.
    virtual std::optional<Input> WaitForInput(std::optional<Duration> limit) = 0;
    virtual void Sleep(Duration length) = 0;
    virtual Instant Now() const = 0;
    virtual Duration Uptime() const = 0;

    /// `name` is COM1 to COM4 or FOSSIL.
    virtual std::unique_ptr<Port> OpenPort(const std::string& name, const SerialSettings& settings) = 0;
    /// False when there is no printer.
    virtual bool SendToPrinter(std::string_view bytes) = 0;

    /// Runs a child in the current folder of `drives` and waits for its end.
    virtual Outcome Run(const Launch& launch, const Drives& drives) = 0;
};

}  // namespace vesk

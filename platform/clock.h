#pragma once

#include <chrono>
#include <string>

namespace vesk {

class Host;

using Duration = std::chrono::milliseconds;

/// A date and a time as the log holds them, taken at one instant.
struct LogStamp {
    std::string ddmmyy;
    std::string hhmm;
};

/// The PC clock. It shows UTC whatever the machine's time zone.
class Clock {
public:
    explicit Clock(Host& host) : host_(host) {}

    std::string ClockTime() const;  ///< hh:mm:ss
    std::string ClockDate() const;  ///< mm-dd-yyyy
    double ClockSeconds() const;    ///< since midnight
    LogStamp Stamp() const;
    Duration UntilNextSecond() const;

    /// For countdowns: it runs on over midnight and when the clock is set.
    Duration Uptime() const;
    /// Shows the screen and sleeps. Keys and received bytes are kept for later.
    void Pause(Duration length = Duration{200});

private:
    Duration SinceMidnight() const;

    Host& host_;
};

}  // namespace vesk

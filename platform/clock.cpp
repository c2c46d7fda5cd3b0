/*
 * Gives the host's time as text and as durations. Each text method reads the host once and takes
 * its fields from that one instant, so a stamp cannot pair the old date with the new time at
 * midnight. Uptime and Pause go straight to the host without the calendar.
 */
#include "platform/clock.h"

#include "platform/host.h"
#include "platform/text.h"

namespace vesk {
namespace {

using std::chrono::days;

struct Calendar {
    std::string year, month, day, hour, minute, second;
};

Calendar CalendarOf(Instant now) {
    const auto midnight = std::chrono::floor<days>(now);
    const std::chrono::year_month_day date{midnight};
    const std::chrono::hh_mm_ss time{now - midnight};
    return {ZeroPadded(static_cast<int>(date.year()), 4),
            ZeroPadded(static_cast<unsigned>(date.month()), 2),
            ZeroPadded(static_cast<unsigned>(date.day()), 2),
            ZeroPadded(time.hours().count(), 2),
            ZeroPadded(time.minutes().count(), 2),
            ZeroPadded(time.seconds().count(), 2)};
}

}  // namespace

std::string Clock::ClockTime() const {
    const Calendar now = CalendarOf(host_.Now());
    return now.hour + ':' + now.minute + ':' + now.second;
}

std::string Clock::ClockDate() const {
    const Calendar now = CalendarOf(host_.Now());
    return now.month + '-' + now.day + '-' + now.year;
}

LogStamp Clock::Stamp() const {
    const Calendar now = CalendarOf(host_.Now());
    // 5 March 2024 at 14:07 gives "050324" and "1407".
    return {now.day + now.month + Right(now.year, 2), now.hour + now.minute};
}

double Clock::ClockSeconds() const { return std::chrono::duration<double>(SinceMidnight()).count(); }

Duration Clock::UntilNextSecond() const {
    constexpr std::chrono::seconds Second{1};
    // At 250 ms past a second this is 750 ms; exactly on a second it is the full 1000 ms, never
    // zero.
    return Second - SinceMidnight() % Second;
}

Duration Clock::Uptime() const { return host_.Uptime(); }
void Clock::Pause(Duration length) { host_.Sleep(length); }
// The epoch starts at midnight UTC and system time counts no leap seconds, so the remainder is the
// time of day.
Duration Clock::SinceMidnight() const { return host_.Now().time_since_epoch() % days{1}; }

}  // namespace vesk

#include "contest/paperwork/qso_rate.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace vesk::contest {
namespace {

constexpr int HoursPerDay = 24;
constexpr int MinutesPerHour = 60;
constexpr int MinutesPerDay = HoursPerDay * MinutesPerHour;

struct RateDay {
    std::string ddmm = "    ";
    std::array<int, HoursPerDay> qsos{};
};

void PrintRateDay(const RateDay& day, Lines& lines) {
    constexpr int HoursPerLine = 12;
    for (const int first : {0, HoursPerLine}) {
        std::string head = "DDMM  AT    ";
        std::string counts = day.ddmm + Blanks(7);
        for (int hour = first; hour < first + HoursPerLine; ++hour) {
            const int qsos = day.qsos.at(static_cast<std::size_t>(hour));
            head += ZeroPadded(hour, 2) + "z ";
            counts += qsos > 0 ? InPlaces(qsos, 4) : Blanks(4);
        }
        Append(lines, {head, counts + ' '});
    }
    lines.emplace_back("            -----------------------------------------------");
}

QsoRate HourTable(const std::vector<LogRow>& qsos) {
    Lines lines = {" ", "            --------------- QSO / Hour Rate ---------------"};
    std::optional<RateDay> day;
    for (const LogRow& qso : qsos) {
        if (WholeVal(qso[qso_row::Day]) < 1) break;
        const int hour = WholeVal(qso[qso_row::StartHour]);
        if (hour < 0 || hour > HoursPerDay) return {lines, hour};

        const std::string ddmm = qso[qso_row::Day] + qso[qso_row::Month];
        if (day && day->ddmm != ddmm) PrintRateDay(*day, lines);
        if (!day || day->ddmm != ddmm) day = RateDay{ddmm};
        ++day->qsos.at(static_cast<std::size_t>(std::min(hour, HoursPerDay - 1)));  // 2400 closes the day's last hour
    }
    PrintRateDay(day.value_or(RateDay{}), lines);
    return {lines, std::nullopt};
}

/// A longer gap between two QSOs is a rest.
int MinimumRest(const ContestLog& log) {
    switch (log.contest) {
        case Contest::BartgSpring: return 180;
        case Contest::Wpx:
        case Contest::WpxCw: return 60;
        case Contest::CqWw: return log.mode == ContestMode::Cw ? 60 : 30;
        default: return 30;
    }
}

int MinuteOfDay(const LogRow& qso) {
    return WholeVal(qso[qso_row::StartHour]) * MinutesPerHour + WholeVal(qso[qso_row::StartMinute]);
}

/// A QSO entered late or merged from another log stands behind later ones, but it did not break a rest.
std::vector<const LogRow*> InTimeOrder(const std::vector<LogRow>& qsos) {
    std::vector<const LogRow*> rows;
    rows.reserve(qsos.size());
    for (const LogRow& qso : qsos) rows.push_back(&qso);
    std::ranges::stable_sort(rows, {}, [](const LogRow* qso) {
        return std::array{WholeVal(FullYear(*qso)), WholeVal((*qso)[qso_row::Month]), WholeVal((*qso)[qso_row::Day]),
                          MinuteOfDay(*qso)};
    });
    return rows;
}

/// A rest over the end of a month counts the days that the calendar gives. Where a date names no day, the time goes
/// on into the next day when the date changes or the clock goes back.
int MinutesBetween(const LogRow& earlier, const LogRow& later) {
    const int minutes = MinuteOfDay(later) - MinuteOfDay(earlier);
    const std::optional<std::chrono::sys_days> from = CalendarDayOf(earlier);
    const std::optional<std::chrono::sys_days> to = CalendarDayOf(later);
    const bool next_day = earlier[qso_row::Date] != later[qso_row::Date] || minutes < 0;
    const int days = from && to ? static_cast<int>((*to - *from).count()) : next_day ? 1 : 0;
    return minutes + MinutesPerDay * days;
}

std::string FormatMinutes(int minutes) {
    constexpr int Longest = 100 * MinutesPerHour - 1;
    if (minutes < 0 || minutes > Longest) minutes = Longest;
    return ZeroPadded(minutes / MinutesPerHour, 2) + ':' + ZeroPadded(minutes % MinutesPerHour, 2);
}

/// A minute with a QSO in it is operating time, so the rest is one minute shorter than the gap.
Lines RestLines(const ContestLog& log) {
    constexpr int FullLine = 65;
    Lines lines = {"REST AT: "};
    int operating = log.qsos.empty() ? 0 : 1;
    int resting = 0;
    int rests = 0;
    const std::vector<const LogRow*> qsos = InTimeOrder(log.qsos);
    for (std::size_t next = 1; next < qsos.size(); ++next) {
        const LogRow& previous = *qsos[next - 1];
        const int gap = MinutesBetween(previous, *qsos[next]);
        const int rest = gap > MinimumRest(log) ? gap - 1 : 0;
        operating += gap - rest;
        if (rest == 0) continue;
        resting += rest;
        ++rests;
        lines.back() += Concat(previous[qso_row::StartTime], '/', FormatMinutes(rest), "  ");
        if (Length(lines.back()) > FullLine) lines.push_back(Blanks(9));
    }
    lines.push_back(Concat("NET OPER. TIME: ", FormatMinutes(operating), "  REST PERIODS:", NumText(rests),
                           "  TOTAL REST TIME: ", FormatMinutes(resting)));
    return lines;
}

}  // namespace

QsoRate QsoRateOf(const ContestLog& log, const ContestRules& rules) {
    QsoRate rate = HourTable(log.qsos);
    if (rate.wrong_hour || !IsContest(log.contest)) return rate;
    Append(rate.lines, RestLines(log));
    if ((log.contest == Contest::ArrlRoundup || log.contest == Contest::Waedc) && !rules.multipliers.call_area) {
        rate.lines.emplace_back("Limit of rest periods not accounted for ARRL/WAEDC Contest");
    }
    return rate;
}

}  // namespace vesk::contest

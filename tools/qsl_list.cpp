/*
 * Lists QSOs of a log range for QSL cards and updates their flags in the log in the same run.
 * `ListQsls` goes over the range twice: the first pass settles one status per station, the second
 * uses it to choose lines and write new flags. The passes must stay apart, since a card noted at a
 * late QSO also decides about the earlier ones.
 */
#include "tools/qsl_list.h"

#include <algorithm>
#include <map>

namespace vesk::tools {
namespace {

constexpr int MostStations = 2909;

/// Entry `number`, from 1, of a text that holds entries as wide as the field.
std::string Entry(std::string_view entries, int number, Field field) {
    return Mid(entries, (number - 1) * field.Width() + 1, field.Width());
}

char FlagOf(const LogRow& qso) { return Lower(qso.At(qso_row::QslFlag)); }

/// A card that has come in is answered only by one that is sent for a later QSO.
char CombinedStatus(char status, char flag) {
    using namespace qsl_flag;
    // Order counts: sent and then received gives received, so a card is owed; received and then
    // sent gives both.
    if (status == Both || flag == Both || (status == Received && flag == Sent)) return Both;
    return flag == Received || (flag == Sent && status == None) ? flag : status;
}

std::map<std::string, char> StatusOfStations(const LogFile& log, int first, int last) {
    std::map<std::string, char> stations;
    for (int number = first; number <= last; ++number) {
        const LogRow qso = log.Row(number);
        // A station's first QSO is combined with its own flag, which leaves it unchanged.
        char& status = stations.try_emplace(qso[qso_row::Call], FlagOf(qso)).first->second;
        status = CombinedStatus(status, FlagOf(qso));
    }
    return stations;
}

}  // namespace

QslLine MakeQslLine(const LogRow& qso) {
    using namespace qsl_line;
    // `Entry` counts from 1, so month 0 is raised and prints as JAN. Month 3 starts at column 7,
    // which gives MAR.
    const int month = std::max(WholeVal(qso[qso_row::Month]), 1);
    const Mode mode = ModeOfDigit(qso.At(qso_row::ModeDigit)).value_or(Mode::Cw);
    QslLine line;
    line.Set(Call, qso[qso_row::Call]);
    line.SetNumber(Day, WholeVal(qso[qso_row::Day]));
    line.Set(Month, Entry("JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC", month, Month));
    line.Set(Year, FullYear(qso));
    line.Set(Hour, qso[qso_row::StartHour]);
    line.Set(Minute, qso[qso_row::StartMinute]);
    line.Set(BandMhz, BandLabelMhz(BandOf(qso).value_or(Band::Mhz14)));
    line.Set(ModeName, Entry(" CW    SSB   PSK   RTTY  AMTORPACTORG-TOR  HELL ", static_cast<int>(mode), ModeName));
    // A QSO taken from a file without reports has none on its card either.
    const std::string report = qso[qso_row::RstSent];
    line.Set(Rst, IsBlank(report) ? "" : std::to_string(WholeVal(report)));
    return line;
}

std::optional<char> FlagAfterPrinting(const LogRow& qso) {
    switch (FlagOf(qso)) {
        case qsl_flag::None: return qsl_flag::Sent;
        case qsl_flag::Received: return qsl_flag::Both;
        default: return std::nullopt;
    }
}

std::optional<Lines> ListQsls(LogFile& log, QslChoice choice, int first, int last) {
    const std::map<std::string, char> stations = StatusOfStations(log, first, last);
    // Leaves before the first `Put`, so a refused range keeps its flags.
    if (Length(stations) > MostStations) return std::nullopt;

    Lines list;
    for (int number = first; number <= last; ++number) {
        LogRow qso = log.Row(number);
        const char status = stations.at(qso[qso_row::Call]);
        const bool card_owed = status == qsl_flag::Received;
        // For the choice Received, only QSOs of stations that are owed a card change, and they go
        // to both. With another choice, a QSO already marked sent also goes to both when its
        // station is owed a card, though only the choice All lists it.
        const std::optional<char> printed = choice == QslChoice::Received ? std::nullopt : FlagAfterPrinting(qso);
        if (printed || card_owed) {
            qso.Set(qso_row::QslFlag, printed.value_or(qsl_flag::Both));
            log.Put(number, qso);
        }
        if (printed || choice == QslChoice::All || (choice == QslChoice::Received && card_owed)) {
            QslLine line = MakeQslLine(qso);
            if (card_owed || status == qsl_flag::Both) line.Set(qsl_line::Status, qsl_flag::Received);
            list.emplace_back(line.Text());
        }
    }
    return list;
}

}  // namespace vesk::tools

// A log as the paperwork reads it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logger/records/flag_line.h"
#include "logger/records/log.h"
#include "platform/pc.h"

namespace vesk::contest {

struct ContestLog {
    LogRow header;
    std::vector<LogRow> qsos;
    bool has_rows = true;  ///< behind the header, free ones included
    Contest contest = Contest::Everyday;
    ContestMode mode = ContestMode::Digital;
    std::string name;  ///< of the contest, with the blanks that the headings print

    /// In ten columns.
    std::string OwnCall() const { return header[header_row::OwnCall]; }
};

/// Ends the program on a bad row marker or band digit.
ContestLog ReadContestLog(Pc& pc);

/// The rules of CW.0. Ends the program when it has none.
ContestRules ReadRules(Pc& pc, Contest contest);

/// A checked log has no row without a band.
inline Band BandIn(const LogRow& qso) { return BandOf(qso).value(); }
inline bool HasMode(const LogRow& qso) { return ModeOfDigit(qso.At(qso_row::ModeDigit)).has_value(); }
inline int PointsOf(const LogRow& qso) { return WholeVal(qso[qso_row::Points]); }
int QtcCountOf(const LogRow& qso);

inline void Append(Lines& lines, const Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); }

/// Three characters: "  1", " 14". In the OH contests the band digit stands for a period, and is shown as " *2".
std::string BandLabel(Band band, Contest contest);

}  // namespace vesk::contest

/*
 * Loads the log into one struct, so that the list writers need not go back to the file, and
 * fetches the contest's rules. The band digits are checked before the rows are read, and on that
 * check rests `BandIn`, which takes a row's band without a test.
 */
#include "contest/paperwork/contest_log.h"

#include "contest/console.h"
#include "contest/data_files.h"
#include "logger/records/message_file.h"

namespace vesk::contest {

ContestLog ReadContestLog(Pc& pc) {
    const LogFile file = OpenUtilityLog(pc.drives);
    CheckBandDigits(pc, file);
    ContestLog log{.header = file.Header(),
                   .qsos = {},
                   .has_rows = file.RecordCount() >= FirstQsoRow,
                   .contest = file.HeaderContest().value_or(Contest::Everyday),
                   .mode = file.HeaderMode(),
                   .name = file.Header()[header_row::Title]};
    for (int number = FirstQsoRow; number < file.NextFreeRow(); ++number) log.qsos.push_back(file.Row(number));
    return log;
}

ContestRules ReadRules(Pc& pc, Contest contest) {
    if (const std::optional<ContestRules> rules = ReadContestFlags(pc.drives, contest)) return *rules;
    throw EndOfRun{FailAfter([&] { Ask(pc, "MISSING CW.0"); })};
}

// "QTC?10" loses its question mark and becomes "QTC10"; the text from the fourth character on then
// gives 10.
int QtcCountOf(const LogRow& qso) {
    // Received QTCs are noted with a question mark, "QTC?10", and count like those sent.
    return WholeVal(Mid(Without(QtcNoteOf(qso), '?'), Length(std::string_view{"QTC"}) + 1));
}

std::string BandLabel(Band band, Contest contest) {
    // Two characters and the digit fill the same three places as a band in MHz, so columns stay
    // aligned.
    if (contest == Contest::OhTest) return Concat(" *", Digit(band));
    return InPlaces(static_cast<int>(Val(BandLabelMhz(band))), 3);
}

}  // namespace vesk::contest

/*
 * Turns the rows of a log into printable pages, for one band or for all. The loop picks the rows,
 * breaks the pages and keeps track of the word that is passed from QSO to QSO, while helpers build
 * each line in either the contest or the everyday layout. What was sent is not in the log, so the
 * contest layout puts it together from the given messages and the row. Columns have fixed widths
 * that must agree with the ruled heading.
 */
#include "contest/paperwork/log_list.h"

#include <algorithm>

namespace vesk::contest {
namespace {

constexpr int ListColumns = 80;
constexpr int QsosPerPage = 57;
constexpr int SentColumns = 13;
constexpr int ReceivedColumns = 11;

std::string BandHeading(Band band) {
    // Whole bands get a decimal to match the others: "7" is shown as "7.0", while "3.5" stays.
    const std::string megahertz = Trim(BandLabelMhz(band));
    return Concat("          ---- ", megahertz, Contains(megahertz, '.') ? "" : ".0", " MHz BAND ----");
}

Lines PageHeader(const ContestLog& log, std::optional<Band> band, std::string_view year) {
    const std::string title =
        Concat("L O G  ", log.OwnCall(), ' ', log.name, ' ', year, band ? BandHeading(*band) : "");
    if (!IsContest(log.contest)) {
        return {title, Concat("DDMMYY│HHMM│---CALL---│RST│RST│F │MODE│ Q│------------NOTE--------------│ NR  "_cp),
                Concat("──────┼────┼──────────┼───┼───┼──┼────┼──┼──────────────────────────────┼──── "_cp)};
    }
    return {title, Concat("DDMMYY│HHMM│----CALL-----│MESSAGE-SENT-│MSG-RECEIVED--│FM│P.│----NOTE----│ NR "_cp),
            Concat("──────┼────┼─────────────┼─────────────┼──────────────┼──┼──┼────────────┼────"_cp)};
}

std::string NumberColumn(const LogRow& qso) { return InPlaces(WholeVal(qso[qso_row::QsoNumber]), 4); }
// Drops the first of the label's three characters: " 14" gives "14", and " *2" gives "*2".
std::string BandColumn(const LogRow& qso, Contest contest) { return Right(BandLabel(BandIn(qso), contest), 2); }

std::string NormalLine(const LogRow& qso, Contest contest) {
    constexpr std::string_view ModeLabels = "CW  SSB PSK RTTYAMT.PAC.G-TOHELL";
    // The labels are four characters each, in the order of the mode digits, so the digit after
    // that of CW starts at position 5 and gives "SSB ". Rows without a valid mode digit never get
    // here, because the loop stops at them.
    const std::string mode = Mid(ModeLabels, 4 * (qso.At(qso_row::ModeDigit) - Digit(Mode::Cw)) + 1, 4);
    return Concat(qso[qso_row::Date], ':', qso[qso_row::StartTime], ':', qso[qso_row::Call], ':', qso[qso_row::RstSent],
                  ':', qso[qso_row::RstReceived], ':', BandColumn(qso, contest), ':', mode, ": ", qso[qso_row::QslFlag],
                  ':', qso[qso_row::Exchange], ':', NumberColumn(qso));
}

// The two keys are tested first, so they win over the fixed text. Blanks in the number become
// zeros, as "  7" turns into "007".
std::string SentText(std::string_view message, const LogRow& qso, std::string_view fixed_text) {
    if (message == SentMessages::TimeKey) return qso[qso_row::StartTime];
    if (message != SentMessages::QsoNumberKey) return std::string{fixed_text};
    std::string number = qso[qso_row::QsoNumber];
    std::ranges::replace(number, ' ', '0');
    return number;
}

/// The messages move closer together when there is little room.
std::string SentColumn(std::string_view report, std::string_view second, std::string_view third) {
    // Each blank goes just when its room is needed. Behind a report of three characters, messages
    // of 8 characters get both blanks, 9 get one and 10 get none, and each time the text fills
    // exactly 13 columns.
    const int length = Length(second) + Length(third);
    return LeftJustified(Concat(report, length < 10 ? " " : "", second, length < 9 ? " " : "", third), SentColumns);
}

/// `passed_on` is the word that an OH contest sends in this QSO.
std::string ContestLine(const LogRow& qso, const ContestLog& log, const SentMessages& sent,
                        std::string_view passed_on) {
    const int report_length = log.mode == ContestMode::Ssb ? 2 : 3;
    // Both cases are three characters wide, so a long call takes the place of the blanks and the
    // colon without moving the columns.
    const std::string overflow = qso.At(qso_row::CallOverflow) != ' ' ? Left(qso[qso_row::CallOverflow], 3) : "  :";
    const std::string third = SentText(sent.third, qso, log.contest == Contest::OhTest ? passed_on : sent.third);
    std::string received = Left(qso[qso_row::Exchange], ReceivedColumns);
    // Moves the text one place to the right to set it off from the report. Only a blank is lost at
    // the end; a text that fills all 11 columns stays where it is.
    if (received.back() == ' ') received = ' ' + Left(received, ReceivedColumns - 1);

    return Concat(
        qso[qso_row::Date], ':', qso[qso_row::StartTime], ": ", qso[qso_row::Call], overflow,
        SentColumn(Left(qso[qso_row::RstSent], report_length), SentText(sent.second, qso, sent.second), third), ':',
        LeftJustified(Left(qso[qso_row::RstReceived], report_length), 3), received, ':', BandColumn(qso, log.contest),
        ':', InPlaces(PointsOf(qso), 2), ':', qso[qso_row::Marks], ':', NumberColumn(qso));
}

}  // namespace

Lines LogListLines(const ContestLog& log, const SentMessages& sent, std::optional<Band> band, std::string_view year) {
    const bool oh_contest = log.contest == Contest::OhTest;
    // An OH contest is exempt, since its band digit stands for a period; it gets a list even when
    // no row matches.
    if (band && !oh_contest && std::ranges::count(log.qsos, *band, BandIn) == 0) return {};

    Lines header = PageHeader(log, oh_contest ? std::nullopt : band, year);
    for (std::string& line : header) line = LeftJustified(line, ListColumns);
    const std::string first_word = Upper(log.header[header_row::FirstExchange]);
    std::string next_word = first_word;

    Lines lines = header;
    int listed = 0;
    for (const LogRow& qso : log.qsos) {
        if (!HasMode(qso)) return lines;
        // Each QSO sends the word received in the one before, and the first sends that of the
        // header. If QSO 1 receives "ALPHA", QSO 2 sends "ALPHA"; if QSO 2 notes a word with a
        // blank in it, QSO 3 falls back on the header's word. This must come before the band test,
        // because the chain runs through the QSOs of all bands.
        const std::string word = Contains(next_word, ' ') ? first_word : next_word;
        next_word = qso[qso_row::PassedOnExchange];
        if (band && BandIn(qso) != band) continue;

        const std::string line =
            IsContest(log.contest) ? ContestLine(qso, log, sent, word) : NormalLine(qso, log.contest);
        lines.push_back(LeftJustified(line, ListColumns));
        // Counts listed rows, not rows of the log, so a band list also breaks after 57 of its own
        // QSOs.
        if (++listed % QsosPerPage == 0) {
            lines.push_back(Chr(ascii::FormFeed));
            Append(lines, header);
        }
    }
    if (oh_contest) {
        Append(lines, {" ", "----------------NOTE !! OH_TEST  PERIODS / BAND---------------------",
                       "FM field:  *0= 3,5 (1st),  *1= 7 (1st),   *2= 3,5 (2nd),  *3= 7 (2nd)"});
    }
    lines.push_back(Chr(ascii::FormFeed));
    return lines;
}

}  // namespace vesk::contest

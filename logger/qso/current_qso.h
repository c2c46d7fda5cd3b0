#pragma once

#include <optional>
#include <string>

#include "logger/records/message_file.h"
#include "logger/scoring/scorer.h"
#include "logger/tnc/operating_mode.h"
#include "platform/clock.h"

namespace vesk::logger {

enum class QsoState { Idle, Typing, Exchange };

/// How far the QSO has come. Every new QSO starts with this afresh.
struct QsoProgress {
    QsoState state = QsoState::Idle;
    IndexLookup earlier;  ///< the QSOs with this call that are in the log
    bool name_shown = false;
    bool report_sent = false;
    bool call_corrected = false;
    bool exchange_taken = false;
    bool stopped = false;
    std::optional<Item> extra_message;  ///< armed by F11 or F12
    std::optional<LogRow> edited;       ///< the last QSO, while it is open again
    bool edit_moved = false;            ///< Alt-B in the edit: it goes to the band and mode in use
};

/// A QSO logged now: the band and mode in use, and the report that is sent in it.
inline LogRow InBandAndMode(LogRow row, Band band, const OperatingMode& mode) {
    row.Set(qso_row::RstSent, mode.rst_sent);
    row.Set(qso_row::BandDigit, Digit(band));
    row.Set(qso_row::ModeDigit, Digit(mode.LogMode()));
    return row;
}

/// The station that is being worked. It stays known after its QSO, for a last word, a spot or a look at the log.
struct CurrentQso {
    std::string call;
    std::optional<std::string> name;
    CountryLookup countries;
    LogStamp start;
    int start_row = FirstQsoRow;
    std::string unlogged_call;  ///< what Enter on an empty line brings back

    std::string next_call;
    bool next_call_queued = false;

    QsoProgress progress;

    bool InExchange() const { return progress.state == QsoState::Exchange; }
    bool IsIdle() const { return progress.state == QsoState::Idle; }
    int Number() const { return start_row - 1; }
    /// The edit line shows neither band nor mode, so the edited QSO keeps those of its row, and its report, unless
    /// the operator has moved it to the band and mode in use with Alt-B, which row 8 then shows.
    LogRow Placed(const LogRow& row, Band band, const OperatingMode& mode) const {
        return progress.edited && !progress.edit_moved ? row : InBandAndMode(row, band, mode);
    }
};

/// Anything shorter is not looked up, nor taken as the next call.
inline constexpr int ShortestCall = 3;
inline constexpr int LongestCall = 13;
/// Any character below this one ends a call.
inline constexpr char LowestCallCharacter = '/';

enum class MessageLength { Short, Medium, Long };

/// The operator's switches on the key bar.
struct Switches {
    bool dupe_check = true;
    bool transmit_on = true;
    MessageLength length = MessageLength::Medium;
};

}  // namespace vesk::logger

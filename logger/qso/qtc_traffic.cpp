#include "logger/qso/qtc_traffic.h"

#include <algorithm>

namespace vesk::logger {
namespace {

constexpr int NumberColumns = 4;
constexpr std::string_view SentNote = "QTC ";

/// The QTCs that the station of a row was sent; 0 for a group that it sent.
int SentQtcsOf(const LogRow& qso) {
    const std::string note = QtcNoteOf(qso);
    return note.starts_with(SentNote) ? WholeVal(Mid(note, Length(SentNote))) : 0;
}

/// The line that passes a QSO on to the worked station; nothing for a QSO without a number.
std::optional<std::string> QtcLineOf(const LogRow& qso, std::string_view worked_call) {
    const std::string number = Without(Left(qso[qso_row::Exchange], NumberColumns), ' ');
    // A station is never sent its own QSO as a QTC.
    if (FullCall(qso) == worked_call || number.empty()) return std::nullopt;
    return Concat(qso[qso_row::StartTime], '/', LeadingRun(qso[qso_row::Call]), '/', number);
}

/// The lines that the station of `qso` is passed from the rows after `from` up to `to`.
int LinesFor(const LogFile& log, const LogRow& qso, int from, int to) {
    int lines = 0;
    for (int row = from + 1; row <= to; ++row) lines += QtcLineOf(log.Row(row), FullCall(qso)) ? 1 : 0;
    return lines;
}

/// Where the group that the QSO in `row` was sent began, as the groups of the rows before it went out one after the
/// other from the first QSO on. A group that may have run short is taken to have passed over the rows after its last
/// line, so that the start is never earlier than the true one.
int ReplayedStartOfGroupOf(const LogFile& log, int row) {
    int pointer = HeaderRowNumber;
    for (int earlier = FirstQsoRow; earlier < row; ++earlier) {
        const LogRow qso = log.Row(earlier);
        if (SentQtcsOf(qso) == 0) continue;
        for (int left = SentQtcsOf(qso); left > 0 && pointer < earlier - 1;) {
            if (QtcLineOf(log.Row(++pointer), FullCall(qso))) --left;
        }
        bool more = false;
        for (int after = pointer + 1; after < earlier && !more; ++after) {
            more = QtcLineOf(log.Row(after), FullCall(qso)).has_value();
        }
        if (!more) pointer = earlier - 1;
    }
    return pointer;
}

}  // namespace

std::string QtcGroup::Text() const {
    std::string text = Without(Heading(), ' ') + ascii::Cr;
    for (const std::string& line : lines) text += line + ascii::Cr;
    if (!IsShort()) text.pop_back();
    return text;
}

QtcTraffic::QtcTraffic(const LogRow& header)
    : pointer_(std::max(WholeVal(header[header_row::QtcPointer]), HeaderRowNumber)),
      group_start_(pointer_),
      next_group_(std::max(WholeVal(header[header_row::NextQtcGroup]), 1)),
      logged_pointer_(pointer_),
      logged_group_(next_group_) {}

bool QtcTraffic::CatchUpWithLastQso(const LogFile& log) {
    // The counters are written with the next free row that they hold good for.
    const int last_row = log.NextFreeRow() - 1;
    if (last_row < FirstQsoRow || WholeVal(log.Header()[header_row::NextFreeRow]) != last_row) return false;
    const LogRow qso = log.Row(last_row);
    if (SentQtcsOf(qso) == 0) return false;
    group_size_ = SentQtcsOf(qso);
    TakeLines(log, last_row - 1, FullCall(qso));
    ++next_group_;
    group_start_ = logged_pointer_ = pointer_;
    logged_group_ = next_group_;
    group_size_ = LargestGroup;
    return true;
}

bool QtcTraffic::CatchUpWithDeletedQso(const LogFile& log) {
    // The freed row keeps the note of the QSO that stood in it, but not its call: its group goes back to where the
    // group before it ended.
    const int freed_row = log.NextFreeRow();
    if (WholeVal(log.Header()[header_row::NextFreeRow]) != freed_row + 1) return false;
    if (SentQtcsOf(log.Row(freed_row)) == 0 || logged_group_ <= 1) return false;
    TakeBackTo(std::min(ReplayedStartOfGroupOf(log, freed_row), logged_pointer_));
    return true;
}

bool QtcTraffic::TakeBackGroupOf(const LogFile& log, int row) {
    const LogRow qso = log.Row(row);
    const int lines = SentQtcsOf(qso);
    if (lines == 0 || logged_group_ <= 1) return false;
    // The group passed on the QSOs just behind the counted pointer. Its start is where the group before it ended, so
    // that a QSO that it passed over as the station's own goes out to the next station; where the log does not tell
    // that, it is taken as late as its lines allow, so that a QSO that an earlier group passed on never goes out twice.
    int start = ReplayedStartOfGroupOf(log, row);
    if (start > logged_pointer_ || LinesFor(log, qso, start, logged_pointer_) != lines) {
        start = logged_pointer_;
        for (int left = lines; left > 0 && start > HeaderRowNumber; --start) {
            if (QtcLineOf(log.Row(start), FullCall(qso))) --left;
        }
    }
    TakeBackTo(start);
    return true;
}

void QtcTraffic::TakeBackTo(int start) {
    pointer_ = group_start_ = logged_pointer_ = start;
    next_group_ = --logged_group_;
    group_size_ = LargestGroup;
}

bool QtcTraffic::BeginQso() {
    // A group belongs to the QSO that it went out in. When that QSO is not logged, its QSOs are passed on again, and
    // its number is not used up.
    const bool takes_back = pointer_ != logged_pointer_ || next_group_ != logged_group_;
    pointer_ = group_start_ = logged_pointer_;
    next_group_ = logged_group_;
    group_size_ = LargestGroup;
    return takes_back;
}

void QtcTraffic::StepGroupSize() {
    group_size_ = group_size_ == LargestGroup ? LargestGroup / 2 : group_size_ == 1 ? LargestGroup : group_size_ - 1;
}

std::optional<QtcGroup> QtcTraffic::SendGroup(const LogFile& log, std::string_view worked_call) {
    if (log.NextFreeRow() < logged_pointer_) return std::nullopt;
    // A station gets ten QTCs at the most: a second group replaces the first, also one that leaving the terminal has
    // counted.
    QtcGroup group{logged_group_, group_size_, {}, pointer_ != logged_pointer_};
    group_start_ = logged_pointer_;
    next_group_ = logged_group_;
    group.lines = TakeLines(log, log.NextFreeRow() - 1, worked_call);
    lines_sent_ = Length(group.lines);
    reload_pending_ = true;
    return group;
}

/// A group that runs short leaves the pointer on the last row, which it has passed on or passed over: the QSO that
/// gets the group is logged after it, and waits for a later group.
Lines QtcTraffic::TakeLines(const LogFile& log, int last_row, std::string_view worked_call) {
    Lines lines;
    for (pointer_ = group_start_; Length(lines) < group_size_ && pointer_ < last_row;) {
        if (std::optional<std::string> line = QtcLineOf(log.Row(++pointer_), worked_call)) lines.push_back(*line);
    }
    return lines;
}

void QtcTraffic::CountGroup() {
    if (!HasSentGroup()) return;
    ++next_group_;
    group_start_ = pointer_;
}

std::string QtcTraffic::FinishQso() {
    CountGroup();
    EndSession();
    std::string note = std::exchange(received_note_, {});
    if (next_group_ != logged_group_) note = "QTC" + NumText(lines_sent_);
    logged_pointer_ = pointer_;
    logged_group_ = next_group_;
    return note;
}

}  // namespace vesk::logger

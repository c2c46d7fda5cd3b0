#include "logger/qso/qtc_traffic.h"

#include <algorithm>

namespace vesk::logger {
namespace {

constexpr int NumberColumns = 4;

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
      next_group_(std::max(WholeVal(header[header_row::NextQtcGroup]), 1)) {}

void QtcTraffic::BeginQso() {
    group_start_ = pointer_;
    group_size_ = LargestGroup;
}

void QtcTraffic::StepGroupSize() {
    group_size_ = group_size_ == LargestGroup ? LargestGroup / 2 : group_size_ == 1 ? LargestGroup : group_size_ - 1;
}

std::optional<QtcGroup> QtcTraffic::SendGroup(const LogFile& log, std::string_view worked_call) {
    if (log.NextFreeRow() < group_start_) return std::nullopt;
    QtcGroup group{next_group_, group_size_, {}, HasSentGroup()};
    // A group that runs short leaves the pointer on the last logged QSO, which it has passed on or passed over: the
    // QSO that gets the group is logged after it, and waits for a later group.
    for (pointer_ = group_start_; group.IsShort() && pointer_ < log.NextFreeRow() - 1;) {
        const LogRow qso = log.Row(++pointer_);
        const std::string number = Without(Left(qso[qso_row::Exchange], NumberColumns), ' ');
        // A station is never sent its own QSO as a QTC.
        if (FullCall(qso) == worked_call || number.empty()) continue;
        group.lines.push_back(Concat(qso[qso_row::StartTime], '/', LeadingRun(qso[qso_row::Call]), '/', number));
    }
    lines_sent_ = Length(group.lines);
    reload_pending_ = true;
    return group;
}

void QtcTraffic::CountGroup() {
    if (!HasSentGroup()) return;
    ++next_group_;
    note_ = "QTC" + NumText(lines_sent_);
    group_start_ = pointer_;
}

std::string QtcTraffic::FinishQso() {
    CountGroup();
    EndSession();
    return std::exchange(note_, {});
}

}  // namespace vesk::logger

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "logger/records/log.h"

namespace vesk::logger {

struct QtcGroup {
    int number = 0;
    int size = 0;
    Lines lines;  ///< "1200/K1ABC/005"; fewer than `size` when the log has run out
    bool replaces_another = false;

    std::string Heading() const { return Concat(NumText(number), '/', NumText(size)); }
    bool IsShort() const { return Length(lines) < size; }
    /// As it goes on the air.
    std::string Text() const;
};

/// The WAEDC's QTCs: which QSOs have been passed on, and the group that the current QSO is getting.
class QtcTraffic {
public:
    static constexpr int LargestGroup = 10;

    QtcTraffic() = default;
    explicit QtcTraffic(const LogRow& header);

    /// Counts the group of the last QSO when the header's counters do not hold it yet: a kill can come between the
    /// row and the header. True when it did.
    bool CatchUpWithLastQso(const LogFile& log);
    /// Takes back the group of a last QSO that was deleted when the header does not hold that yet: a kill can come
    /// between the freed row and the header. True when it did.
    bool CatchUpWithDeletedQso(const LogFile& log);

    /// The row of the last QSO in a group that has been counted.
    int GroupStart() const { return group_start_; }
    int NextGroup() const { return next_group_; }
    int GroupSize() const { return group_size_; }
    /// A new group in this QSO starts where the QSO began, in place of one that it has had.
    bool HasFullGroup(const LogFile& log) const { return log.NextFreeRow() - logged_pointer_ - 1 >= group_size_; }
    bool HasSentGroup() const { return pointer_ != group_start_; }

    /// True when the QSO before ended without being logged and its group was taken back.
    bool BeginQso();
    /// The last QSO, in `row`, is deleted between two QSOs: the group that it was sent is claimed nowhere, and goes out
    /// again. True when it had one.
    bool TakeBackGroupOf(const LogFile& log, int row);
    /// 10, 5, 4, 3, 2, 1 and round again.
    void StepGroupSize();
    /// Nothing when the log has shrunk below the QSOs that were passed on.
    std::optional<QtcGroup> SendGroup(const LogFile& log, std::string_view worked_call);
    void TakeBackGroup() { pointer_ = group_start_; }
    /// Makes a sent group final, until the QSO ends without being logged.
    void CountGroup();
    void NoteReceivedGroup() { received_note_ = "QTC?10"; }
    /// Ends the traffic of the QSO that is being logged, and gives the note for its row; empty when there was none.
    std::string FinishQso();

    /// While a session is on, the keys that would wipe the group off the screen are held back.
    bool InSession() const { return in_session_; }
    void BeginSession() { in_session_ = true; }
    void EndSession() { in_session_ = false; }
    /// Whether a group has been sent since the last call.
    bool TakeReloadRequest() { return std::exchange(reload_pending_, false); }

private:
    /// Passes on the QSOs after the group's start up to `last_row`, up to a group's worth.
    Lines TakeLines(const LogFile& log, int last_row, std::string_view worked_call);
    /// The group of the last QSO, which started at `start`, is claimed nowhere.
    void TakeBackTo(int start);

    int pointer_ = HeaderRowNumber;
    int group_start_ = HeaderRowNumber;
    int next_group_ = 1;
    int group_size_ = LargestGroup;
    int lines_sent_ = 0;
    // The counters as the log holds them, where the current QSO began.
    int logged_pointer_ = HeaderRowNumber;
    int logged_group_ = 1;
    std::string received_note_;
    bool in_session_ = false;
    bool reload_pending_ = false;
};

}  // namespace vesk::logger

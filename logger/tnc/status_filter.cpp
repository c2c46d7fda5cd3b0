/*
 * Classifies modem bytes one by one, remembering between calls whether the next is to be skipped
 * and how many tuning marks are due.
 */
#include "logger/tnc/status_filter.h"

#include <utility>

#include "platform/text.h"

namespace vesk::logger {
namespace {

constexpr char PairStart = 19;
constexpr char LowestSureText = 41;
// Needs a char that is unsigned, as 128 does not fit a signed one.
constexpr char HighestText = 128;
constexpr int MarksInGroup = 2;

}  // namespace

StatusFilter::Kind StatusFilter::Read(char byte) {
    if (std::exchange(skip_next_, false)) return Kind::Dropped;
    if (byte == PairStart) {
        skip_next_ = true;
        return Kind::Dropped;
    }
    // Comes before the count of marks: 2, 65, 30 gives a group start, text and a tuning mark.
    if (byte >= LowestSureText && byte <= HighestText) return Kind::Text;
    if (byte == GroupStart) {
        marks_due_ = MarksInGroup;
        return Kind::GroupStart;
    }
    if (marks_due_ > 0) {
        --marks_due_;
        return byte == 0 ? Kind::Dropped : Kind::TuningMark;
    }
    if (byte > HighestText) return Kind::TuningMark;
    return byte > ascii::Cr && byte < ' ' ? Kind::Dropped : Kind::Text;
}

}  // namespace vesk::logger

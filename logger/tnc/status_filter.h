#pragma once

namespace vesk::logger {

/// Tells a sound-card modem program's text from the status bytes between it. A status group is the byte 2 and two
/// marks for the tuning bar.
class StatusFilter {
public:
    enum class Kind { Text, GroupStart, TuningMark, Dropped };

    static constexpr char GroupStart = 2;

    Kind Read(char byte);

private:
    bool skip_next_ = false;
    int marks_due_ = 0;
};

}  // namespace vesk::logger

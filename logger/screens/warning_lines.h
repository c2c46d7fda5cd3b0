// The warnings of a run that wait for no key, since the operator is typing the next call already.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"

namespace vesk::logger {

/// The lines stand over the older lines of the receive windows of the QSO screen, which received text leaves alone
/// meanwhile, so that the operator can read them: each until a QSO has been logged after it, and 10 seconds at least,
/// or, where it tells of a trouble that lasts, until it is taken off.
class WarningLines {
public:
    /// In the order of their rows. A line of a kind takes the place of the one before it.
    enum class Kind { BackupFailed, BackupTooLong, NameFileFull };
    enum class Stand { AWhile, UntilTakenOff };

    static constexpr Duration ShortestStand = std::chrono::seconds{10};

    void Show(Kind kind, std::string text, Duration now, Stand stand = Stand::AWhile);
    /// True when there was such a line.
    bool TakeOff(Kind kind);
    void NoteQsoLogged();
    /// True when a line has gone.
    bool TakeOffOld(Duration now);
    std::size_t Count() const { return lines_.size(); }
    /// From the top.
    const std::string& Text(std::size_t index) const { return lines_.at(index).text; }

private:
    struct Line {
        Kind kind;
        std::string text;
        Duration shown;
        Stand stand;
        bool qso_logged = false;
    };

    std::vector<Line> lines_;
};

}  // namespace vesk::logger

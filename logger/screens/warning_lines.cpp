/*
 * Keeps the warnings sorted by kind, one for a kind at most; one that stands for a while goes once
 * a QSO has been logged after it and its shortest stand is over.
 */
#include "logger/screens/warning_lines.h"

#include <algorithm>

namespace vesk::logger {

void WarningLines::Show(Kind kind, std::string text, Duration now, Stand stand) {
    TakeOff(kind);
    const auto place = std::ranges::find_if(lines_, [kind](const Line& line) { return line.kind > kind; });
    // Without a later kind the place is the end. The new line starts with qso_logged false, so
    // earlier QSOs do not count for it.
    lines_.insert(place, Line{.kind = kind, .text = std::move(text), .shown = now, .stand = stand});
}

bool WarningLines::TakeOff(Kind kind) {
    return std::erase_if(lines_, [kind](const Line& line) { return line.kind == kind; }) > 0;
}

void WarningLines::NoteQsoLogged() {
    for (Line& line : lines_) line.qso_logged = true;
}

bool WarningLines::TakeOffOld(Duration now) {
    const auto old = [now](const Line& line) {
        return line.stand == Stand::AWhile && line.qso_logged && now - line.shown >= ShortestStand;
    };
    return std::erase_if(lines_, old) > 0;
}

}  // namespace vesk::logger

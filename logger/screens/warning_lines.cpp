#include "logger/screens/warning_lines.h"

#include <algorithm>

namespace vesk::logger {

void WarningLines::Show(Kind kind, std::string text, Duration now) {
    std::erase_if(lines_, [kind](const Line& line) { return line.kind == kind; });
    const auto place = std::ranges::find_if(lines_, [kind](const Line& line) { return line.kind > kind; });
    lines_.insert(place, Line{.kind = kind, .text = std::move(text), .shown = now});
}

void WarningLines::NoteQsoLogged() {
    for (Line& line : lines_) line.qso_logged = true;
}

bool WarningLines::TakeOffOld(Duration now) {
    return std::erase_if(lines_,
                         [now](const Line& line) { return line.qso_logged && now - line.shown >= ShortestStand; }) > 0;
}

}  // namespace vesk::logger

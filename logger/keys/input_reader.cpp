/*
 * Merges queued text, the keyboard and the mouse into one stream of events, in that order of
 * precedence. Next makes a single pass and may give an empty event, so the readers built on it
 * loop until a character comes. Waiting goes through Wait, which polls the TNCs before it idles.
 */
#include "logger/keys/input_reader.h"

#include <algorithm>

#include "logger/keys/typed_text.h"
#include "logger/screens/qso_screen.h"

namespace vesk::logger {

Event InputReader::Next(std::optional<Duration> limit) {
    if (!typed_ahead_.empty()) {
        const char first = typed_ahead_.front();
        typed_ahead_.erase(0, 1);
        return first;
    }
    if (const std::optional<Key> key = pc_.keyboard.ReadKey()) return EventOf(*key);
    const std::optional<Click> click = pc_.keyboard.ReadClick();
    if (!click) {
        Wait(limit);
    } else if (click->button == Button::Right) {
        return ascii::Enter;
    } else if (click->button == Button::Left) {
        const std::optional<BarKey> cell = BarKeyAt(click->position);
        return cell ? Event{*cell} : Event{click->position};
    }
    // A key that ended the wait is picked up by the next call.
    return {};
}

Event InputReader::EventOf(Key key) {
    if (!key.IsExtended()) return key.character;
    if (key == Scan::ShiftTab) return ascii::Backspace;
    return BarKeyOf(key.scan);
}

std::optional<Key> InputReader::NextKey() {
    const std::optional<Key> key = pc_.keyboard.ReadKey();
    // Text queued by Type is not seen here, nor by ReadMenuKey; it stays for Next.
    if (!key) Wait(std::nullopt);
    return key;
}

/// It wakes each second even where no clock is shown, to find a port that has been plugged in again.
void InputReader::Wait(std::optional<Duration> limit) {
    link_.PollTncs();
    pc_.screen.ShowCursor();
    // Without a limit the next second decides; with 400 ms left and a limit of 100 ms, the limit
    // does.
    pc_.keyboard.Idle(std::min(pc_.clock.UntilNextSecond(), limit.value_or(Duration::max())));
}

char InputReader::ReadMenuKey() {
    for (;;) {
        if (const std::optional<Key> key = NextKey(); key && !key->IsExtended()) return Upper(key->character);
    }
}

char InputReader::ReadPromptKey() {
    for (;;) {
        const Event event = Next();
        if (const char* const character = std::get_if<char>(&event)) return *character;
        if (const Position* const pointer = std::get_if<Position>(&event)) {
            // The loop then hands out the queued word one character per call; keys with an action
            // are dropped here.
            if (const std::string word = WordUnder(*pointer); !word.empty()) Type(word + ' ');
        }
    }
}

std::string InputReader::WordUnder(Position pointer) const {
    // A slash belongs to a call, but not to a report or an exchange.
    const Position cursor = pc_.screen.Cursor();
    // Further right on the entry line the operator is past the call, so there a slash ends the
    // word.
    const bool behind_call = cursor.row == entry_line::Row && cursor.column > entry_line::RstSent.first;
    return WordAt(pc_.screen.TextAt(pointer.row, 1, ScreenColumns), pointer.column, behind_call);
}

}  // namespace vesk::logger

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "logger/keys/key_tables.h"
#include "logger/tnc/tnc_link.h"

namespace vesk::logger {

/// Nothing, a character, a key with an action, or a left click on the text of the screen.
using Event = std::variant<std::monostate, char, BarKey, Position>;

/// The keyboard and the mouse. While it waits for them, the TNCs are listened to.
class InputReader {
public:
    InputReader(Pc& pc, TncLink& link) : pc_(pc), link_(link) {}

    /// Waits no longer than `limit`, nor beyond the clock's next second or the next received bytes.
    Event Next(std::optional<Duration> limit = std::nullopt);
    /// The same for a screen that has keys of its own and no mouse.
    std::optional<Key> NextKey();
    /// Waits for a character and gives it in capitals.
    char ReadMenuKey();
    /// Waits for a character of an answer. A click types the word under the pointer and a blank.
    char ReadPromptKey();

    /// Makes these the next characters.
    void Type(std::string_view text) { typed_ahead_ += text; }
    std::string WordUnder(Position pointer) const;

private:
    Event EventOf(Key key);
    void Wait(std::optional<Duration> limit);

    Pc& pc_;
    TncLink& link_;
    std::string typed_ahead_;
};

}  // namespace vesk::logger

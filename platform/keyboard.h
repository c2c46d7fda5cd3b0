#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/key.h"

namespace vesk {

class Host;
class Screen;

/// Keys and mouse clicks, in the order in which they were made. Whatever waits shows the screen first and throws
/// `HangUp` when the operator is gone.
class Keyboard {
public:
    Keyboard(Host& host, Screen& screen) : host_(host), screen_(screen) {}

    // For loops that also serve the ports: read what there is, and go idle when there was nothing.
    std::optional<Key> ReadKey();
    std::optional<Click> ReadClick();
    /// Sleeps until there is a key, a click or new bytes at a port, but no longer than `limit`.
    /// A click that the loop leaves unread for a whole pass is dropped.
    void Idle(std::optional<Duration> limit = std::nullopt);

    Key WaitForKey();
    /// Extended keys are passed over.
    char WaitForCharacter();
    void DiscardWaitingKeys();

    /// Prints the prompt as it stands and reads a line with echo. Backspace takes back a character, Esc all of them.
    std::string ReadLine(std::string_view prompt = {});
    /// Asks until the answer is a number; Enter alone gives 0.
    double ReadNumber(std::string_view prompt);

private:
    template <class Kind>
    std::optional<Kind> Take();

    Host& host_;
    Screen& screen_;
    std::optional<Input> next_;
    bool next_offered_ = false;
    bool click_passed_over_ = false;
};

}  // namespace vesk

/*
 * Splits the host's single stream of keys and clicks into reads by kind, and builds waiting, line
 * entry and number entry on them. At most one input is held, in `next_`, and a read for the other
 * kind leaves it there. The waits alternate `ReadKey` with `Idle`, which sleeps only when nothing
 * is held.
 */
#include "platform/keyboard.h"

#include "platform/host.h"
#include "platform/screen.h"

namespace vesk {
namespace {

// At this length further characters are neither stored nor echoed; Backspace, Esc and Enter still
// work.
constexpr int LongestLine = 255;

}  // namespace

template <class Kind>
std::optional<Kind> Keyboard::Take() {
    if (!next_) next_ = host_.PollInput();
    if (!next_ || !std::holds_alternative<Kind>(*next_)) return std::nullopt;
    const Kind taken = std::get<Kind>(*next_);
    next_.reset();
    next_offered_ = click_passed_over_ = false;
    return taken;
}

std::optional<Key> Keyboard::ReadKey() {
    // Long work that only looks for a key must not go deaf behind a stray click.
    if (click_passed_over_ && next_ && std::holds_alternative<Click>(*next_)) {
        if (const std::optional<Input> behind = host_.PollInput()) next_ = behind;
    }
    const std::optional<Key> key = Take<Key>();
    // After `Take<Key>` only a click can still be held, so the next `ReadKey` may replace it by
    // what came behind.
    click_passed_over_ = next_.has_value();
    return key;
}

std::optional<Click> Keyboard::ReadClick() { return Take<Click>(); }

void Keyboard::Idle(std::optional<Duration> limit) {
    // Only a click is dropped: a held key makes this return at once.
    if (next_offered_ && std::holds_alternative<Click>(*next_)) next_.reset();
    if (!next_) {
        click_passed_over_ = false;
        next_ = host_.WaitForInput(limit);
    }
    next_offered_ = next_.has_value();
}

Key Keyboard::WaitForKey() {
    for (;;) {
        if (const std::optional<Key> key = ReadKey()) return *key;
        Idle();
    }
}

char Keyboard::WaitForCharacter() {
    for (;;) {
        if (const Key key = WaitForKey(); !key.IsExtended()) return key.character;
    }
}

void Keyboard::DiscardWaitingKeys() {
    while (ReadKey() || ReadClick()) {
    }
}

std::string Keyboard::ReadLine(std::string_view prompt) {
    screen_.Print(prompt);
    screen_.ShowCursor();
    std::string line;
    const auto shorten_to = [&](int length) {
        for (; !line.empty() && Length(line) > length; line.pop_back()) screen_.RubOut();
    };
    for (char typed = WaitForCharacter(); typed != ascii::Enter; typed = WaitForCharacter()) {
        if (typed == ascii::Backspace) {
            // On an empty line this asks for -1, and the empty test stops the loop before
            // `RubOut`.
            shorten_to(Length(line) - 1);
        } else if (typed == ascii::Esc) {
            shorten_to(0);
        } else if (typed >= ' ' && Length(line) < LongestLine) {
            line += typed;
            screen_.Print(typed);
        }
    }
    screen_.PrintLine();
    return line;
}

double Keyboard::ReadNumber(std::string_view prompt) {
    for (;;) {
        const std::string answer = ReadLine(prompt);
        // Blanks alone pass as Enter does.
        if (IsBlank(answer) || IsNumber(answer)) return Val(answer);
        screen_.Beep();
        screen_.PrintLine("Type a number, please.");
    }
}

}  // namespace vesk

#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/key.h"

namespace vesk {

/// Turns the bytes that a terminal sends into keys and clicks. Sequences that it does not know are dropped.
class KeyDecoder {
public:
    /// Terminals disagree about the codes 23-34, which stand for F11, F12 and the shifted function keys.
    enum class Dialect {
        Xterm,         ///< also tmux, rxvt and PuTTY: Shift-F3 is 25
        LinuxConsole,  ///< Shift-F1 is 25
    };

    explicit KeyDecoder(Dialect dialect = Dialect::Xterm) : dialect_(dialect) {}

    void Feed(char byte);
    /// How long to wait for the rest of a sequence that has begun; nothing when none has.
    std::optional<Duration> Patience() const;
    /// The rest did not come: a lone Esc is the Esc key, and half a sequence is nothing.
    void GiveUp();
    std::optional<Input> Take();

private:
    void FeedSequence(char byte);
    void FinishSequence();
    void FinishMouseReport(int code, Position position, bool released);
    void EmitCharacter(char character);
    void EmitFunctionKey(int number, Modifier modifier);
    void EmitNumberedKey(int code, Modifier modifier);
    void EmitLetteredKey(char letter, Modifier modifier);
    void Emit(Input input);

    Dialect dialect_;
    int escapes_ = 0;       ///< Esc bytes that open what is being read
    std::string sequence_;  ///< what has followed them, from "[" or "O" on
    std::string utf8_;      ///< a character of which only some bytes are here
    bool alt_armed_ = false;
    std::optional<Button> held_;
    std::deque<Input> ready_;
};

}  // namespace vesk

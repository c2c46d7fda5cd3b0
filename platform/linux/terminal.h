#pragma once

#include <termios.h>

#include <optional>
#include <string>

#include "platform/linux/descriptor.h"
#include "platform/linux/key_decoder.h"
#include "platform/linux/painter.h"

namespace vesk {

/// The user's terminal, taken over for as long as this lives; or, without one, standard input and output.
/// The outermost program makes the screen and gives the terminal back. Its children borrow both.
class Terminal {
public:
    /// `parents_screen` is the descriptor that a parent program has handed down, if any.
    explicit Terminal(std::optional<int> parents_screen);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    bool IsInteractive() const { return interactive_; }
    Video& VideoMemory() { return shared_->video; }
    /// A descriptor of the screen that a child will inherit.
    Descriptor ScreenForChild() const;

    void Show();
    /// Reads no further than the next key or click, so that what is typed ahead reaches a child program too.
    std::optional<Input> ReadInput();
    bool InputHasEnded() const { return input_ended_; }

    /// Sets every mode anew and forgets what the terminal shows: after a resize, a resume or another program.
    void TakeOver();
    /// Puts the terminal back as it was found.
    void GiveBack();
    /// While the terminal is given back: lets the user read what stands there.
    void AskForEnter();

private:
    struct Shared {
        Video video;
        termios found_modes;
    };

    static Shared* Map(const Descriptor& memory, bool fresh);
    std::optional<char> ReadByte(Duration patience);

    bool outermost_;
    bool interactive_;
    Descriptor memory_;
    Shared* shared_;
    Painter painter_;
    KeyDecoder decoder_;
    bool fits_ = true;
    bool input_ended_ = false;
};

}  // namespace vesk

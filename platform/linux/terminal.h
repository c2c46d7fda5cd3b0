#pragma once

#include <sys/types.h>
#include <termios.h>

#include <array>
#include <optional>
#include <string>

#include "platform/linux/descriptor.h"
#include "platform/linux/key_decoder.h"
#include "platform/linux/painter.h"

namespace vesk {

/// For as long as a child has the terminal or draws on the screen. A crash ends the child, and waits for that,
/// before it gives the terminal back: a child left behind would go on without its parent. A child that `saves` is
/// one of the suite, and is waited for until it has saved its files.
class Borrower {
public:
    Borrower(pid_t child, bool saves);
    Borrower(const Borrower&) = delete;
    Borrower& operator=(const Borrower&) = delete;
    ~Borrower();
};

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

    /// Never waits: a terminal that has stalled must not hold up the station.
    void Show();
    /// The terminal has not taken all that `Show` had for it. Call that again when it can be written to.
    bool IsBehind() const { return !unsent_.empty(); }

    /// Reads no further than the next key or click, so that what is typed ahead reaches an editor or shell too.
    std::optional<Input> ReadInput();
    /// Keeps what is typed during a pause. Read only afterwards, Esc and a later letter would look like Alt.
    void ReadAhead();
    bool CanReadAhead() const { return interactive_ && !input_ended_ && !shared_->typed_ahead.back(); }
    bool HasReadAhead() const { return shared_->typed_ahead.front().has_value(); }
    bool InputHasEnded() const { return input_ended_; }

    /// Sets every mode anew and forgets what the terminal shows: after a resize, a resume or another program.
    void TakeOver();
    /// Leaves the drawing to a child of the suite until the next `TakeOver`.
    void Lend() { unsent_.clear(); }
    /// Puts the terminal back as it was found.
    void GiveBack();
    /// While the terminal is given back: lets the user read what stands there.
    void AskForEnter();

    /// A shell that is killed leaves the terminal to a job that no longer exists.
    void ReclaimForeground() const;
    /// In the background, touching the terminal would stop a program that has been told to end.
    void AbandonIfInBackground();

private:
    struct Shared {
        Video video;
        termios found_modes;
        std::array<std::optional<Input>, 256> typed_ahead;  ///< filled from the front
    };

    static Shared* Map(const Descriptor& memory, bool fresh);
    void Send(std::string_view bytes, Duration patience = {});
    void SetRawModes() const;
    std::optional<char> ReadByte(Duration patience);
    std::optional<Input> Decode();

    bool outermost_;
    bool interactive_;
    Descriptor memory_;
    Shared* shared_;
    Painter painter_;
    KeyDecoder decoder_;
    std::string unsent_;
    bool fits_ = true;
    bool users_modes_ = outermost_;  ///< the terminal is as the user had it, not as this or a parent program set it
    bool input_ended_ = false;
};

}  // namespace vesk

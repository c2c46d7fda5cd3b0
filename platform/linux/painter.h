#pragma once

#include <optional>
#include <string>

#include "platform/video.h"

namespace vesk {

/// Works out the bytes that bring a terminal from what it shows to what the screen holds.
class Painter {
public:
    enum class Palette { Sixteen, Indexed, TrueColour };

    Painter(Palette palette, int beeps_heard) : palette_(palette), beeps_heard_(beeps_heard) {}

    /// Empty when nothing has changed.
    std::string Update(const Video& video);
    /// Someone else has written to the terminal: the next update paints everything.
    void Forget() { shown_.reset(); }
    /// Beeps up to this count have been sounded by a child.
    void SkipBeeps(int beeps_heard) { beeps_heard_ = beeps_heard; }

private:
    std::string ChangedCells(const Video& video) const;
    std::string Select(Colour colour) const;

    Palette palette_;
    int beeps_heard_;
    std::optional<Video> shown_;
};

}  // namespace vesk

#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/text.h"

namespace vesk::logger {

/// The text of a receive window: its finished lines, oldest first, and the line that is arriving. A line is finished
/// only when the next one begins, so that no window holds empty lines.
class TextWindow {
public:
    static constexpr int Columns = 80;

    enum class Change { None, CurrentLine, AllLines };

    explicit TextWindow(int lines) : finished_(static_cast<std::size_t>(lines), Blanks(Columns)) {}

    const std::deque<std::string>& Finished() const { return finished_; }
    const std::string& Current() const { return current_; }
    int Column() const { return column_; }
    bool AtLineStart() const { return column_ == 1; }

    /// Adds a character, finishing the current line first if this one begins the next.
    void Append(char character);
    void Backspace();
    void EndLine() { column_ = 1; }

    // The steps of `Append`, for a window that keeps only some of its lines.
    void Scroll();
    void DropLine() { current_ = Blanks(Columns); }
    void Put(char character);

    /// What has to be drawn since the last call.
    Change TakeChange() { return std::exchange(change_, Change::None); }

private:
    void Store(char character);

    std::deque<std::string> finished_;
    std::string current_ = Blanks(Columns);
    int column_ = 1;
    Change change_ = Change::None;
};

}  // namespace vesk::logger

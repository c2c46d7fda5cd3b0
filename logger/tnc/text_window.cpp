/*
 * Fills a line of fixed width and shifts it into the finished ones, whose number stays the same.
 */
#include "logger/tnc/text_window.h"

#include <algorithm>

namespace vesk::logger {

void TextWindow::Append(char character) {
    if (AtLineStart()) Scroll();
    Put(character);
}

void TextWindow::Backspace() {
    if (AtLineStart()) {
        Scroll();
    } else {
        --column_;
    }
    // The column does not advance, so the next character overwrites this code.
    Store(ascii::Backspace);
}

void TextWindow::Scroll() {
    finished_.pop_front();
    finished_.push_back(current_);
    DropLine();
    change_ = Change::AllLines;
}

void TextWindow::Put(char character) {
    Store(character);
    // Column 80 leads back to 1, so a full line counts as ended.
    column_ = column_ % Columns + 1;
}

void TextWindow::Store(char character) {
    current_[static_cast<std::size_t>(column_ - 1)] = character;
    change_ = std::max(change_, Change::CurrentLine);
}

}  // namespace vesk::logger

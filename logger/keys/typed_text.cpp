/*
 * Filters text character by character: a typed key, the word under a click, and a screen row to be
 * sent again.
 */
#include "logger/keys/typed_text.h"

#include "logger/records/message_file.h"
#include "platform/video.h"

namespace vesk::logger {

std::optional<char> NormalizeTypedKey(char key, MainMode mode) {
    const bool cw = mode == MainMode::Cw;
    if (key == "ä"_ch || key == "Ä"_ch) return cw ? "Ä"_ch : 'A';
    if (key == "ö"_ch || key == "Ö"_ch) return cw ? "Ö"_ch : 'O';
    const char capital = Upper(key);
    // Outside CW this keeps the blank, digits, punctuation and capitals, with Ctrl+C as the one
    // control character.
    const bool kept = (capital >= ' ' && capital < 'a') || capital == ascii::CtrlC || (cw && capital >= "ä"_ch);
    return kept ? std::optional{capital} : std::nullopt;
}

std::string WordAt(std::string_view row, int column, bool slash_ends_word) {
    std::string word;
    // A click inside a word takes only the rest of it: on the 1 of "K1AB" it gives "1AB".
    for (const char c : Mid(row, column, ScreenColumns - column)) {
        if (IsDigit(c) || IsLetter(c) || (c == '/' && !word.empty() && !slash_ends_word)) {
            word += c;
        } else if (!word.empty()) {
            break;
        }
    }
    return word;
}

std::string ResendText(std::string_view row) {
    std::string text;
    for (const char c : row) {
        if (c != ' ' || !text.ends_with(' ')) text += c;
        // Tested after the append, so the end marker is part of the result.
        if (c == macro::EndOfInput) break;
    }
    return text;
}

}  // namespace vesk::logger

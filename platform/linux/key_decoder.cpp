/*
 * Runs a state machine one byte at a time: Feed sorts bytes into a count of open Esc bytes, a
 * sequence after them or a UTF-8 character, and what it recognises joins a queue that Take empties
 * in order of arrival. The caller keeps the time: when Patience runs out with no further byte,
 * GiveUp settles what is still open. A finished sequence or character resets the Esc count only
 * after the Emit functions have run, because they read it to tell Alt.
 */
#include "platform/linux/key_decoder.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace vesk {
namespace {

constexpr char AltPrefix = 0x1D;  // Ctrl-]
constexpr char Rubout = 0x7F;
constexpr int LongestSequence = 32;

// Relies on the scan codes of a row being consecutive, as on the PC keyboard: 'w' has place 1 in
// its row, which gives the code after AltQ.
std::optional<Scan> WithAlt(char character) {
    constexpr struct {
        std::string_view keys;
        Scan first;
    } KeyboardRows[] = {
        {"1234567890", Scan::Alt1}, {"QWERTYUIOP", Scan::AltQ}, {"ASDFGHJKL", Scan::AltA}, {"ZXCVBNM", Scan::AltZ}};
    for (const auto& [keys, first] : KeyboardRows) {
        if (const std::size_t place = keys.find(Upper(character)); place != std::string_view::npos) {
            return static_cast<Scan>(static_cast<std::size_t>(first) + place);
        }
    }
    return std::nullopt;
}

/// xterm sends 1 plus the bits of Shift (1), Alt (2) and Ctrl (4). As on the PC, Alt outranks Ctrl outranks Shift.
Modifier ModifierOf(int parameter) {
    // A missing parameter arrives as 0 and means no modifier, just like 1. With 4 the bits are 3,
    // Shift and Alt, and Alt wins.
    const int bits = std::max(parameter - 1, 0);
    if ((bits & 2) != 0) return Modifier::Alt;
    if ((bits & 4) != 0) return Modifier::Ctrl;
    return (bits & 1) != 0 ? Modifier::Shift : Modifier::None;
}

/// F1 to F20 as a terminal numbers them; 0 for any other code.
int FunctionNumberOf(int code) {
    // The codes skip 16, 22, 27 and 30, so the place in the list counts, not the code: 17 is at
    // index 5 and gives F6.
    constexpr std::array Codes = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
    const auto* const found = std::ranges::find(Codes, code);
    return found == Codes.end() ? 0 : static_cast<int>(found - Codes.begin()) + 1;
}

}  // namespace

void KeyDecoder::Feed(char byte) {
    if (!sequence_.empty()) return FeedSequence(byte);
    if (escapes_ > 0 && (byte == '[' || byte == 'O')) {
        sequence_ = byte;
        return;
    }
    if (escapes_ == 2) {
        // Two Esc bytes open only a function key with Alt, so the first was the Esc key.
        ready_.emplace_back(Key{ascii::Esc});
        // The count never passes two: a third Esc comes through here first and then raises it from
        // one to two again.
        escapes_ = 1;
    }
    // An ASCII byte cannot continue a UTF-8 character, so an unfinished one is dropped and the new
    // key is kept.
    if (byte < 0x80) utf8_.clear();
    if (byte == ascii::Esc) {
        ++escapes_;
        return;
    }
    utf8_ += byte;
    if (utf8_.size() < code_page::Utf8Length(utf8_.front())) return;
    std::string_view whole = utf8_;
    const std::optional<char32_t> decoded = code_page::TakeUtf8(whole);
    const std::optional<char> character = decoded ? code_page::FromUnicode(*decoded) : std::nullopt;
    utf8_.clear();
    if (character) EmitCharacter(*character == Rubout ? ascii::Backspace : *character);
    escapes_ = 0;
}

void KeyDecoder::FeedSequence(char byte) {
    constexpr std::string_view OldMouseReport = "[M";  // followed by three bytes of any value
    if (sequence_.starts_with(OldMouseReport)) {
        sequence_ += byte;
        if (sequence_.size() < OldMouseReport.size() + 3) return;
        const int code = sequence_[2] - ' ';
        FinishMouseReport(code, {sequence_[4] - ' ', sequence_[3] - ' '}, (code & 3) == 3);
    } else if (byte < ' ') {
        // A control byte breaks off the open sequence. GiveUp empties sequence_, so Feed takes the
        // byte as a fresh start and does not come back here.
        GiveUp();
        return Feed(byte);
    } else {
        const bool is_final = byte >= '@' || byte == '$';
        // An overlong sequence loses its excess, but the final byte is still stored, so the end is
        // found and the rest is not read as typed keys.
        if (is_final || Length(sequence_) < LongestSequence) sequence_ += byte;
        if (!is_final || sequence_ == "[[" || sequence_ == OldMouseReport) return;
        FinishSequence();
    }
    sequence_.clear();
    escapes_ = 0;
}

void KeyDecoder::FinishSequence() {
    const char last = sequence_.back();
    const bool mouse = sequence_.starts_with("[<");
    std::vector<int> numbers;
    for (const std::string& number : Split(Mid(sequence_, mouse ? 3 : 2), ';')) numbers.push_back(WholeVal(number));
    // Numbers that were not sent become 0, so the fixed indexes below also hold for a sequence as
    // short as "OP".
    numbers.resize(3);

    if (mouse) return FinishMouseReport(numbers[0], {numbers[2], numbers[1]}, last == 'm');
    if (sequence_.starts_with("[[")) {
        if (last >= 'A' && last <= 'E') EmitFunctionKey(last - 'A' + 1, Modifier::None);
        return;
    }
    switch (last) {
        case '~': return EmitNumberedKey(numbers[0], ModifierOf(numbers[1]));
        case '$': return EmitNumberedKey(numbers[0], Modifier::Shift);
        case '^':
        case '@': return EmitNumberedKey(numbers[0], Modifier::Ctrl);
        default: break;
    }
    // With any other first number it is a report, such as the cursor position that an editor has asked for.
    if (numbers[1] == 0 || numbers[0] == 1) EmitLetteredKey(last, ModifierOf(std::max(numbers[0], numbers[1])));
}

// A click counts when the button is let go, at the place of the release. The button comes from the
// press, since an old-style release does not say which it was. A release off the screen yields
// nothing but still forgets the button.
void KeyDecoder::FinishMouseReport(int code, Position position, bool released) {
    constexpr int MotionOrWheel = 32 | 64 | 128;
    if ((code & MotionOrWheel) != 0) return;
    if (!released) {
        held_ = static_cast<Button>(code & 3);
        return;
    }
    const bool on_screen =
        position.row >= 1 && position.row <= ScreenRows && position.column >= 1 && position.column <= ScreenColumns;
    if (held_ && on_screen) Emit(Click{*held_, position});
    held_.reset();
}

void KeyDecoder::EmitCharacter(char character) {
    // The prefix works like an Esc without a time limit: Ctrl-] and then x is Alt-X. Pressed
    // twice, it gives Ctrl-] itself.
    const bool alt = escapes_ > 0 || alt_armed_;
    if (const std::optional<Scan> scan = WithAlt(character); alt && scan) return Emit(*scan);
    // With Alt this key means nothing, so an Esc before it was the Esc key, typed just ahead of it.
    if (escapes_ > 0) Emit(ascii::Esc);
    if (character == AltPrefix && !alt_armed_) {
        alt_armed_ = true;
    } else {
        Emit(character);
    }
}

void KeyDecoder::EmitFunctionKey(int number, Modifier modifier) {
    // One Esc opens every function key sequence, so only a second one means Alt.
    Emit(FunctionKey(number, escapes_ == 2 || alt_armed_ ? Modifier::Alt : modifier));
}

void KeyDecoder::EmitNumberedKey(int code, Modifier modifier) {
    constexpr std::array EditingKeys = {Scan::Home, Scan::Ins,  Scan::Del,  Scan::End,
                                        Scan::PgUp, Scan::PgDn, Scan::Home, Scan::End};
    if (code >= 1 && code <= Length(EditingKeys)) return Emit(EditingKeys.at(static_cast<std::size_t>(code - 1)));
    const int number = FunctionNumberOf(code);
    if (number > 12) {
        // Code 25 is number 13 in the list: less 10 it is Shift-F3, less 12 on the Linux console
        // Shift-F1.
        const int shifted = number - (dialect_ == Dialect::LinuxConsole ? 12 : 10);
        EmitFunctionKey(shifted, modifier == Modifier::None ? Modifier::Shift : modifier);
    } else if (number > 0) {
        EmitFunctionKey(number, modifier);
    }
}

void KeyDecoder::EmitLetteredKey(char letter, Modifier modifier) {
    if (letter >= 'P' && letter <= 'S') return EmitFunctionKey(letter - 'P' + 1, modifier);
    switch (letter) {
        case 'A': return Emit(Scan::Up);
        case 'B': return Emit(Scan::Down);
        case 'C': return Emit(Scan::Right);
        case 'D': return Emit(Scan::Left);
        case 'F': return Emit(Scan::End);
        case 'H': return Emit(Scan::Home);
        case 'M': return Emit(ascii::Enter);  // on the keypad
        case 'Z': return Emit(Scan::ShiftTab);
        default: return;
    }
}

void KeyDecoder::Emit(Input input) {
    ready_.push_back(input);
    // Whatever is emitted uses up the prefix, so it affects one input only.
    alt_armed_ = false;
}

std::optional<Duration> KeyDecoder::Patience() const {
    // An open sequence must be tested first, because its Esc is still counted and would otherwise
    // get the short wait, which is kept small as it delays the Esc key.
    if (!sequence_.empty() || !utf8_.empty()) return Duration{200};
    if (escapes_ > 0) return Duration{25};
    return std::nullopt;
}

void KeyDecoder::GiveUp() {
    // Esc and O are also what Alt-O sends, so with nothing after them they are that key.
    if (sequence_ == "O") Emit(Scan::AltO);
    for (; sequence_.empty() && escapes_ > 0; --escapes_) Emit(ascii::Esc);
    escapes_ = 0;
    sequence_.clear();
    utf8_.clear();
}

std::optional<Input> KeyDecoder::Take() {
    if (ready_.empty()) return std::nullopt;
    const Input input = ready_.front();
    ready_.pop_front();
    return input;
}

}  // namespace vesk

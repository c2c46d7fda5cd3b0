// Fixed-width lines and the named column ranges in them.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace vesk {

/// Columns `first` to `last` of a line, both included.
struct Field {
    int first;
    int last;

    constexpr int Width() const { return last - first + 1; }
    /// The field's text in a line of any length; columns that the line lacks read as blanks.
    std::string In(std::string_view line) const { return LeftJustified(Mid(line, first, Width()), Width()); }
};

/// A line of exactly `Columns` characters, read and written by field.
template <int Columns>
class Record {
public:
    static constexpr int Width = Columns;

    Record() { text_.fill(' '); }
    explicit Record(std::string_view text) { Set({1, Columns}, text); }

    std::string operator[](Field field) const { return field.In(Text()); }
    /// The first character of a field.
    char At(Field field) const { return CharAt(Text(), field.first); }
    std::string_view Text() const { return {text_.data(), text_.size()}; }

    /// Puts a text into a field, left-justified: padded with blanks or cut.
    void Set(Field field, std::string_view text) {
        for (int column = std::max(field.first, 1); column <= std::min(field.last, Columns); ++column) {
            text_[static_cast<std::size_t>(column - 1)] = CharAt(text, column - field.first + 1);
        }
    }
    void Set(Field field, char character) { Set(field, {&character, 1}); }
    /// Puts the last digits of a number into a field, right-justified.
    void SetNumber(Field field, std::int64_t number) { Set(field, RightJustified(NumText(number), field.Width())); }
    void Clear(Field field) { Set(field, ""); }

    bool operator==(const Record&) const = default;

private:
    std::array<char, Columns> text_;
};

}  // namespace vesk

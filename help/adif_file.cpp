#include "help/adif_file.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "platform/text.h"

namespace vesk::help {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

/// What may follow a value: the next tag, a blank or the end of the file.
bool EndsValue(std::optional<char> behind) { return !behind || Contains(Blanks, *behind) || *behind == '<'; }

}  // namespace

void AdifReader::Window::ReadAt(std::int64_t offset) {
    piece_ = source_(offset, piece_size_);
    piece_offset_ = offset;
    if (piece_.size() < piece_size_) end_ = std::min(end_, offset + Length(piece_));
}

std::optional<char> AdifReader::Window::At(std::int64_t offset) {
    const std::string_view text = From(offset);
    return text.empty() ? std::nullopt : std::optional{text.front()};
}

std::int64_t AdifReader::Window::Find(std::int64_t offset, std::string_view bytes, bool wanted, std::int64_t before) {
    while (offset < before) {
        const std::string_view text = From(offset);
        if (text.empty()) return offset;
        const std::string_view part =
            text.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(Length(text), before - offset)));
        const auto is_one = [bytes, wanted](char c) { return Contains(bytes, c) == wanted; };
        const std::size_t found = wanted && bytes.size() == 1
                                      ? part.find(bytes.front())
                                      : static_cast<std::size_t>(std::ranges::find_if(part, is_one) - part.begin());
        if (found < part.size()) return offset + static_cast<std::int64_t>(found);
        offset += Length(part);
    }
    return before;
}

std::string AdifReader::Window::Copy(std::int64_t from, std::int64_t to, int most) {
    std::string text;
    for (to = std::min(to, from + most); from < to;) {
        const std::string_view part = From(from).substr(0, static_cast<std::size_t>(to - from));
        if (part.empty()) break;
        text += part;
        from += Length(part);
    }
    return text;
}

AdifReader::AdifReader(AdifSource source, std::size_t piece_size) : window_(std::move(source), piece_size) {
    // What stands before the first header is no record.
    Fields fields = ReadFields();
    while (fields.ending == Ending::Record) fields = ReadFields();
    if (fields.ending == Ending::File) at_ = 0;
}

std::optional<AdifRecord> AdifReader::Next() {
    for (;;) {
        Fields fields = ReadFields();
        if (fields.ending == Ending::Record) return std::move(fields.values);
        if (fields.ending == Ending::File) {
            unfinished_ = std::move(fields.values);
            return std::nullopt;
        }
        // A later header is that of a file which was appended, and takes no record away.
    }
}

AdifReader::Fields AdifReader::ReadFields() {
    Fields fields{Ending::File, {}};
    while (const std::optional<Tag> tag = TakeTag()) {
        if (tag->name == "EOR" || tag->name == "EOH") {
            fields.ending = tag->name == "EOR" ? Ending::Record : Ending::Header;
            break;
        }
        std::string value = TakeValue(tag->length);
        if (const auto found = fields.values.find(tag->name); found != fields.values.end()) {
            found->second = std::move(value);
        } else if (Length(fields.values) < MostFields) {
            fields.values.emplace(tag->name, std::move(value));
        }
    }
    return fields;
}

/// A tag runs from the last "<" before a ">" to it.
std::optional<AdifReader::Tag> AdifReader::TakeTag() {
    std::int64_t open = window_.Find(at_, "<");
    if (!window_.At(open)) return std::nullopt;
    const std::int64_t close = window_.Find(open + 1, ">");
    if (!window_.At(close)) return std::nullopt;
    for (std::int64_t later = open; later < close; later = window_.Find(open + 1, "<", true, close)) open = later;

    const std::string inside = window_.Copy(open + 1, close, LongestTag);
    at_ = close + 1;
    const std::string_view name = std::string_view{inside}.substr(0, inside.find(':'));
    const std::string length = Trim(Mid(inside, Length(name) + 2));
    return Tag{Upper(Trim(name)), IsDigit(CharAt(length, 1)) ? std::optional{WholeVal(length)} : std::nullopt};
}

std::string AdifReader::TakeValue(std::optional<int> length) {
    const std::int64_t start = at_;
    if (length && IsUsableLength(*length)) {
        at_ = EndOfCharacters(*length).value_or(start + *length);
    } else {
        at_ = window_.Find(start, "<");
    }
    return window_.Copy(start, at_, LongestValue);
}

/// A value may hold a "<", but if no tag follows it then, its length has run on into the next field. No logger writes
/// a value longer than a record keeps that holds a "<", nor more than a few blanks between fields: so each field looks
/// at little more of the file than its own value, however its length and the file were made.
bool AdifReader::IsUsableLength(int length) {
    const std::int64_t end = at_ + length;
    const std::int64_t tag = window_.Find(at_, "<", true, end);
    if (tag == end) return true;
    if (!window_.At(tag) || length > LongestValue) return false;
    return window_.At(window_.Find(end, Blanks, false, end + MostBlanksBetweenFields + 1)) == '<';
}

/// Some loggers count the characters of a value in UTF-8, not its bytes. Their length then ends where no value can end
/// (inside a character, say), or before a blank that text of no field follows, and as many characters of UTF-8 end
/// where one can.
std::optional<std::int64_t> AdifReader::EndOfCharacters(int length) {
    constexpr int LongestCharacter = 4;
    const std::int64_t end_of_bytes = at_ + length;
    if (length > LongestValue || IsFollowedByTag(end_of_bytes)) return std::nullopt;
    const bool before_blank = EndsValue(window_.At(end_of_bytes));
    const std::string text = window_.Copy(at_, at_ + (LongestCharacter * length) + 1, (LongestCharacter * length) + 1);
    std::string_view rest = text;
    for (int taken = 0; taken < length; ++taken) {
        if (rest.empty() || rest.front() == '<' || !code_page::TakeUtf8(rest)) return std::nullopt;
    }
    if (!EndsValue(rest.empty() ? std::nullopt : std::optional{rest.front()})) return std::nullopt;
    const std::int64_t end = at_ + Length(text) - Length(rest);
    // Where the bytes end before a blank, the characters win only when they leave no such text behind.
    if (before_blank && !IsFollowedByTag(end)) return std::nullopt;
    return end;
}

/// The next tag, or the end of the file, stands at `end` or a few blanks behind it.
bool AdifReader::IsFollowedByTag(std::int64_t end) {
    const std::optional<char> next = window_.At(window_.Find(end, Blanks, false, end + MostBlanksBetweenFields + 1));
    return !next || *next == '<';
}

std::string AdifField(std::string_view name, std::string_view value) {
    return Concat('<', name, ':', std::to_string(value.size()), '>', value);
}

}  // namespace vesk::help

#include "help/adif_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/text.h"

namespace vesk::help {
namespace {

struct Tag {
    std::string name;
    std::optional<int> length;
};

/// Takes the text up to the end of its next tag.
std::optional<Tag> TakeTag(std::string_view& text) {
    const std::size_t close = text.find('>', text.find('<'));
    if (close == std::string_view::npos) return std::nullopt;
    const std::size_t start = text.rfind('<', close) + 1;
    const std::string_view inside = text.substr(start, close - start);
    text.remove_prefix(close + 1);

    const std::string_view name = inside.substr(0, inside.find(':'));
    const std::string length = Trim(Mid(inside, Length(name) + 2));
    return Tag{Upper(Trim(name)), IsDigit(CharAt(length, 1)) ? std::optional{WholeVal(length)} : std::nullopt};
}

/// A value may hold a "<", but if no tag follows it then, its length has run on into the next field.
bool IsUsableLength(int length, std::string_view text) {
    if (length > Length(text)) return false;
    const auto size = static_cast<std::size_t>(length);
    const std::size_t next = text.find_first_not_of(" \t\r\n", size);
    return !Contains(text.substr(0, size), '<') || (next != std::string_view::npos && text[next] == '<');
}

std::string TakeValue(std::string_view& text, std::optional<int> length) {
    const std::string value{
        text.substr(0, length && IsUsableLength(*length, text) ? static_cast<std::size_t>(*length) : text.find('<'))};
    text.remove_prefix(value.size());
    return value;
}

}  // namespace

AdifFile ParseAdif(std::string_view text) {
    AdifFile file;
    bool header_seen = false;
    while (const std::optional<Tag> tag = TakeTag(text)) {
        if (tag->name == "EOR") {
            file.records.push_back(std::exchange(file.unfinished, {}));
        } else if (tag->name == "EOH") {
            // A later header is that of a file which was appended, and takes no record away.
            if (!std::exchange(header_seen, true)) file.records.clear();
            file.unfinished.clear();
        } else {
            file.unfinished[tag->name] = TakeValue(text, tag->length);
        }
    }
    return file;
}

std::string AdifField(std::string_view name, std::string_view value) {
    return Concat('<', name, ':', std::to_string(value.size()), '>', value);
}

}  // namespace vesk::help

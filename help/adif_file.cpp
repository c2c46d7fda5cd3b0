#include "help/adif_file.h"

#include <utility>

#include "platform/text.h"

namespace vesk::help {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

struct Tag {
    std::string name;
    std::optional<int> length;
};

/// Tags and values in what has been read of a file. When more of the file follows, a tag or a length that runs to the
/// end of what was read might have ended otherwise: the scan is then short, and is made again with more of the file.
class Scan {
public:
    Scan(std::string_view text, bool to_end) : rest_(text), to_end_(to_end) {}

    bool IsShort() const { return short_; }
    std::size_t Left() const { return rest_.size(); }

    /// Takes the text up to the end of its next tag.
    std::optional<Tag> TakeTag() {
        const std::size_t close = Found(rest_.find('>', rest_.find('<')));
        if (close == NotFound) return std::nullopt;
        const std::size_t start = rest_.rfind('<', close) + 1;
        const std::string_view inside = rest_.substr(start, close - start);
        rest_.remove_prefix(close + 1);

        const std::string_view name = inside.substr(0, inside.find(':'));
        const std::string length = Trim(Mid(inside, Length(name) + 2));
        return Tag{Upper(Trim(name)), IsDigit(CharAt(length, 1)) ? std::optional{WholeVal(length)} : std::nullopt};
    }

    std::string TakeValue(std::optional<int> length) {
        const std::size_t size =
            length && IsUsableLength(*length) ? static_cast<std::size_t>(*length) : rest_.find('<');
        std::string value{rest_.substr(0, size)};
        rest_.remove_prefix(value.size());
        return value;
    }

private:
    std::size_t Found(std::size_t position) {
        short_ = short_ || (position == NotFound && !to_end_);
        return position;
    }

    /// A value may hold a "<", but if no tag follows it then, its length has run on into the next field.
    bool IsUsableLength(int length) {
        if (length > Length(rest_)) {
            short_ = short_ || !to_end_;
            return false;
        }
        const auto size = static_cast<std::size_t>(length);
        if (!Contains(rest_.substr(0, size), '<')) return true;
        const std::size_t next = Found(rest_.find_first_not_of(" \t\r\n", size));
        return next != NotFound && rest_[next] == '<';
    }

    std::string_view rest_;
    bool to_end_;
    bool short_ = false;
};

}  // namespace

AdifReader::AdifReader(AdifSource source, std::size_t piece_size)
    : source_(std::move(source)), piece_size_(piece_size) {
    // What stands before the first header is no record.
    Fields fields = ReadFields();
    while (fields.ending == Ending::Record) fields = ReadFields();
    StartAt(fields.ending == Ending::Header ? read_offset_ + static_cast<std::int64_t>(position_) : 0);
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
    for (;; ReadMore()) {
        Scan scan{std::string_view{read_}.substr(position_), read_to_end_};
        Fields fields{Ending::File, {}};
        while (const std::optional<Tag> tag = scan.TakeTag()) {
            if (tag->name == "EOR" || tag->name == "EOH") {
                fields.ending = tag->name == "EOR" ? Ending::Record : Ending::Header;
                break;
            }
            fields.values[tag->name] = scan.TakeValue(tag->length);
        }
        if (scan.IsShort()) continue;
        position_ = read_.size() - scan.Left();
        return fields;
    }
}

void AdifReader::ReadMore() {
    read_.erase(0, position_);
    read_offset_ += static_cast<std::int64_t>(std::exchange(position_, 0));
    const std::string piece = source_(read_offset_ + static_cast<std::int64_t>(read_.size()), piece_size_);
    read_to_end_ = piece.size() < piece_size_;
    read_ += piece;
}

void AdifReader::StartAt(std::int64_t offset) {
    read_.clear();
    read_offset_ = offset;
    position_ = 0;
    read_to_end_ = false;
}

std::string AdifField(std::string_view name, std::string_view value) {
    return Concat('<', name, ':', std::to_string(value.size()), '>', value);
}

}  // namespace vesk::help

// The syntax of an ADIF file: fields "<NAME:length>value", a header that ends in <EOH>, records that end in <EOR>.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::help {

/// The values of a record under their tag names in capitals.
using AdifRecord = std::map<std::string, std::string>;

/// Up to `size` bytes of a file from `offset` on, fewer only at its end.
using AdifSource = std::function<std::string(std::int64_t offset, std::size_t size)>;

/// Takes any text, record by record: what is no field is passed over. It reads each part of the file about once, and
/// holds one piece of it and what it keeps of the record: however long the file, a record in it or a length in a tag.
class AdifReader {
public:
    explicit AdifReader(AdifSource source, std::size_t piece_size = 64 * 1024);

    /// Nothing at the end of the file.
    std::optional<AdifRecord> Next();
    /// What stands behind the last <EOR>, once `Next` has given nothing.
    const AdifRecord& Unfinished() const { return unfinished_; }

    /// What a record keeps of a value, and of a tag, and how many fields it keeps: far more than any logger writes.
    static constexpr int LongestValue = 4096;
    static constexpr int LongestTag = 256;
    static constexpr int MostFields = 1000;
    /// A logger writes a line end and some indent between a value and the next tag, never more.
    static constexpr int MostBlanksBetweenFields = 256;

private:
    enum class Ending { Record, Header, File };
    struct Fields {
        Ending ending;
        AdifRecord values;
    };
    struct Tag {
        std::string name;
        std::optional<int> length;
    };

    /// The file as seen through one piece of it, which moves to wherever the reader looks.
    class Window {
    public:
        Window(AdifSource source, std::size_t piece_size) : source_(std::move(source)), piece_size_(piece_size) {}

        /// Empty at the end of the file.
        std::string_view From(std::int64_t offset) {
            if (offset >= end_) return {};
            if (offset < piece_offset_ || offset >= piece_offset_ + static_cast<std::int64_t>(piece_.size())) {
                ReadAt(offset);
            }
            return std::string_view{piece_}.substr(static_cast<std::size_t>(offset - piece_offset_));
        }
        std::optional<char> At(std::int64_t offset);
        /// Where the first byte from `offset` on that is (or, with `wanted` false, is not) one of `bytes` stands;
        /// `before`, or the end of the file, when none stands before them.
        std::int64_t Find(std::int64_t offset, std::string_view bytes, bool wanted = true,
                          std::int64_t before = INT64_MAX);
        std::string Copy(std::int64_t from, std::int64_t to, int most);

    private:
        void ReadAt(std::int64_t offset);

        AdifSource source_;
        std::size_t piece_size_;
        std::string piece_;
        std::int64_t piece_offset_ = 0;
        std::int64_t end_ = INT64_MAX;  ///< nothing stands from here on
    };

    /// The fields up to the next <EOR> or <EOH>, or up to the end of the file.
    Fields ReadFields();
    std::optional<Tag> TakeTag();
    std::string TakeValue(std::optional<int> length);
    bool IsUsableLength(int length);
    std::optional<std::int64_t> EndOfCharacters(int length);
    bool IsFollowedByTag(std::int64_t end);

    Window window_;
    std::int64_t at_ = 0;  ///< where the next field begins
    AdifRecord unfinished_;
};

std::string AdifField(std::string_view name, std::string_view value);

}  // namespace vesk::help

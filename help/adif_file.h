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

/// Takes any text, record by record: what is no field is passed over. However long the file, it holds no more of it
/// than the record that it reads and a piece behind it.
class AdifReader {
public:
    explicit AdifReader(AdifSource source, std::size_t piece_size = 64 * 1024);

    /// Nothing at the end of the file.
    std::optional<AdifRecord> Next();
    /// What stands behind the last <EOR>, once `Next` has given nothing.
    const AdifRecord& Unfinished() const { return unfinished_; }

private:
    enum class Ending { Record, Header, File };
    struct Fields {
        Ending ending;
        AdifRecord values;
    };

    /// The fields up to the next <EOR> or <EOH>, or up to the end of the file.
    Fields ReadFields();
    void ReadMore();
    void StartAt(std::int64_t offset);

    AdifSource source_;
    std::size_t piece_size_;
    std::string read_;              ///< a part of the file
    std::int64_t read_offset_ = 0;  ///< where `read_` begins in the file
    std::size_t position_ = 0;      ///< of the next field in `read_`
    bool read_to_end_ = false;
    AdifRecord unfinished_;
};

std::string AdifField(std::string_view name, std::string_view value);

}  // namespace vesk::help

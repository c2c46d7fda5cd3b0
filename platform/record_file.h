#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/drives.h"

namespace vesk {

/// A file of fixed-length records, numbered from 1. It is read whole when opened (a missing one is left behind empty)
/// and changed in memory; `Save` writes the changed records into their places and touches no others, and `SaveWhole`
/// writes the file beside itself and renames it. Open it anew after a child program may have changed it.
class RecordFile {
public:
    RecordFile(const Drives& drives, std::string_view name, int record_size);

    std::int64_t ByteCount() const { return static_cast<std::int64_t>(bytes_.size()); }
    /// The number of whole records.
    int RecordCount() const { return static_cast<int>(bytes_.size() / record_size_); }

    /// As much of the record as the file holds. The view lasts until the next `Put`.
    std::string_view Get(int number) const;
    /// Puts bytes into a record from column `first` on. A record behind the end makes the file longer.
    void Put(int number, std::string_view bytes, int first = 1);
    /// Puts a record that is also a line of text, with its CR LF.
    void PutLine(int number, std::string_view text);
    void Save(Sync sync = Sync::No);
    /// For a change of many records: a kill or a power cut leaves the file as it was or with all of them, never half.
    void SaveWhole();

    /// Replaces the file at once by `count` records of zero bytes.
    void Recreate(int count);

private:
    std::size_t OffsetOf(int number) const { return static_cast<std::size_t>(number - 1) * record_size_; }

    const Drives* drives_;
    Drives::Path path_;
    std::size_t record_size_;
    std::string bytes_;
    std::set<int> changed_;
};

}  // namespace vesk

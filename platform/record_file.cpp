/*
 * Holds the file as one string of bytes, with the numbers of the changed records in `changed_`.
 * `Put` alters the string and notes the number; the save methods do nothing while no number is
 * noted.
 */
#include "platform/record_file.h"

#include <stdexcept>
#include <vector>

#include "platform/linux/file.h"

namespace vesk {

RecordFile::RecordFile(const Drives& drives, std::string_view name, int record_size)
    : drives_(&drives), path_(drives.Resolve(name)), record_size_(static_cast<std::size_t>(record_size)) {
    if (LengthOrCreate(path_) > 0) bytes_ = ReadFile(path_);
}

std::string_view RecordFile::Get(int number) const {
    // The test for numbers below 1 comes first because `OffsetOf` would wrap around. With 10-byte
    // records in 25 bytes, record 3 is 5 bytes long and record 4 is empty.
    if (number < 1 || OffsetOf(number) >= bytes_.size()) return {};
    return std::string_view{bytes_}.substr(OffsetOf(number), record_size_);
}

void RecordFile::Put(int number, std::string_view bytes, int first) {
    const auto skipped = static_cast<std::size_t>(first - 1);
    if (number < 1 || first < 1 || skipped + bytes.size() > record_size_) throw std::out_of_range("RecordFile::Put");
    // Fills up a short last record and any gap before the new one with zero bytes.
    if (bytes_.size() < OffsetOf(number + 1)) bytes_.resize(OffsetOf(number + 1));
    bytes_.replace(OffsetOf(number) + skipped, bytes.size(), bytes);
    changed_.insert(number);
}

void RecordFile::PutLine(int number, std::string_view text) {
    Put(number, LeftJustified(text, static_cast<int>(record_size_ - CrLf.size())).append(CrLf));
}

void RecordFile::Save(Sync sync) {
    if (changed_.empty()) return;
    std::vector<Patch> runs;
    for (const int number : changed_) {
        // The set is sorted, so neighbours join into one write: records 3, 4 and 7 make two runs.
        if (runs.empty() || runs.back().offset + runs.back().bytes.size() != OffsetOf(number)) {
            runs.push_back({OffsetOf(number), {}});
        }
        Patch& run = runs.back();
        run.bytes = std::string_view{bytes_}.substr(run.offset, run.bytes.size() + record_size_);
    }
    PatchFile(path_, runs, sync == Sync::Yes);
    // Reached only when the write has not thrown; otherwise the numbers stay noted for another
    // `Save`.
    changed_.clear();
}

void RecordFile::SaveWhole() {
    if (changed_.empty()) return;
    drives_->Replace(path_, bytes_, false);
    changed_.clear();
}

void RecordFile::Recreate(int count) {
    bytes_.assign(OffsetOf(count + 1), '\0');
    changed_.clear();
    drives_->Replace(path_, bytes_, false);
}

}  // namespace vesk

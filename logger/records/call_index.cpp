/*
 * Keeps a file that leads from a hashed call to its rows in the log, so that earlier QSOs are
 * found without reading the log through. HashCall gives a bucket and a key; adding, finding and
 * removing then work on the entries of that bucket, whose counts are held in memory. A bucket has
 * one record, and one bucket at a time may run on into a shared overflow record. The counts go to
 * the file in a checkpoint record, which TakeCheckpoint accepts only if it agrees with the log.
 */
#include "logger/records/call_index.h"

#include <algorithm>

namespace vesk {
namespace {

constexpr int RecordSize = 900;
constexpr int OverflowRecord = 257;
constexpr int CheckpointRecord = 258;
constexpr int FileSize = CheckpointRecord * RecordSize;
// Six bytes of key, one band digit and two bytes of row number, so a record holds 900 / 9 = 100
// entries.
constexpr int EntrySize = 9;
constexpr int EntriesPerRecord = RecordSize / EntrySize;
constexpr int NoOwner = 999;

namespace entry {
constexpr Field BandDigit{7, 7};
constexpr Field RowNumber{8, 9};
}  // namespace entry

namespace checkpoint {
constexpr Field Counts{1, 256};
constexpr Field OverflowOwner{257, 262};
constexpr Field NextFreeRow{263, 268};
constexpr Field SaveTime{269, 272};
constexpr Field Label{273, 280};
// Runs from the next free row to the end of the record, so blanking it leaves the counts and the
// overflow owner in place.
constexpr Field Validity{263, RecordSize};
}  // namespace checkpoint

using Checkpoint = Record<RecordSize>;

/// Digits are 1-10 and letters 11-36; blanks and "/" are 0.
int CodeOf(char character) {
    int code = Upper(character) - '/';
    if (code > 11) code -= 7;
    return code >= 1 && code <= 36 ? code : 0;
}

// With codes of 0 to 36 the result lies between -32768 and 15220, which fits two bytes. Codes 2,
// 11 and 12 give 3000 - 32768 = -29768, stored as B8 8B in hexadecimal.
int PackBase36(int first, int second, int third) { return first * 1296 + second * 36 + third - 32768; }

std::string LowByteFirst(int value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)}; }

int RowNumberIn(std::string_view entry) {
    return CharAt(entry, entry::RowNumber.first) | CharAt(entry, entry::RowNumber.last) << 8;
}

std::string EntryOf(const std::string& key, const LogRow& qso, int row_number) {
    return key + qso[qso_row::BandDigit] + LowByteFirst(row_number);
}

// Index 104 lies past the 100 entries of the bucket's own record, so it is in the overflow record
// at offset 4 * 9 = 36.
int RecordOf(int bucket, int index) { return index < EntriesPerRecord ? bucket : OverflowRecord; }
int OffsetOf(int index) { return index % EntriesPerRecord * EntrySize; }

}  // namespace

// Characters 2 to 4 choose the bucket through the low byte of their packed value. The high byte
// and the other characters up to the tenth form the key; later characters take no part.
HashedCall HashCall(std::string_view call) {
    const auto code = [call](int position) { return CodeOf(CharAt(call, position)); };
    const std::string key1 = LowByteFirst(PackBase36(code(2), code(3), code(4)));
    const std::string key2 = LowByteFirst(PackBase36(code(1), code(5), code(6)));
    const std::string key3 = LowByteFirst(PackBase36(code(7), code(8), code(9)));
    return {key1.front() + 1, Concat(key1.back(), key2, key3, Chr(code(10)))};
}

CallIndex::CallIndex(const Drives& drives, std::string_view name) : file_(drives, name, RecordSize) {}

// The next free row and the save time must match the log before the counts are loaded. If the
// entries then disagree with the log, the counts are cleared again, so that none of them is used.
bool CallIndex::TakeCheckpoint(const LogFile& log) {
    const Checkpoint saved{file_.Get(CheckpointRecord)};
    if (file_.ByteCount() != FileSize || WholeVal(saved[checkpoint::NextFreeRow]) != log.NextFreeRow() ||
        saved[checkpoint::SaveTime] != log.Header()[header_row::SaveTime]) {
        return false;
    }
    std::ranges::copy(saved[checkpoint::Counts], counts_.begin());
    if (AgreesWith(log)) return true;
    counts_ = {};
    return false;
}

/// A wrong index would let duplicates through for a whole contest, so it is not believed on its checkpoint alone:
/// the last QSO may have been changed or replaced before a power cut, or a call corrected with an editor.
bool CallIndex::AgreesWith(const LogFile& log) const {
    // Limits the counts first, since Entry relies on them to stay within a record: 200 for the
    // overflow owner, 100 for any other bucket.
    for (int bucket = 1; bucket <= Buckets; ++bucket) {
        if (CountOf(bucket) > (bucket == OverflowOwner() ? 2 : 1) * EntriesPerRecord) return false;
    }
    std::array<int, Buckets> found{};
    for (int number = FirstQsoRow; number < log.NextFreeRow(); ++number) {
        const LogRow qso = log.Row(number);
        const auto [bucket, key] = HashCall(qso[qso_row::Call]);
        int& index = found.at(static_cast<std::size_t>(bucket - 1));
        // AddToCallIndex refuses a QSO once its bucket is full, so a row beyond the last entry is
        // expected there; in a bucket with room it means that an entry is missing.
        if (index == CountOf(bucket) && IsFull(bucket)) continue;
        if (index == CountOf(bucket) || Entry(bucket, index++) != EntryOf(key, qso, number)) return false;
    }
    // Catches entries left over in the index for which the log has no row.
    return found == counts_;
}

void CallIndex::Recreate() {
    counts_ = {};
    file_.Recreate(CheckpointRecord);
}

std::optional<int> CallIndex::OverflowOwner() const {
    const auto* const owner = std::ranges::find_if(counts_, [](int count) { return count > EntriesPerRecord; });
    return owner == counts_.end() ? std::nullopt : std::optional{static_cast<int>(owner - counts_.begin()) + 1};
}

bool CallIndex::IsFull(int bucket) const {
    // With the overflow record taken, a bucket stops at 100 entries, while the owner itself goes
    // on to 200. With it free, a bucket at 100 may still grow and so becomes the owner.
    return CountOf(bucket) == 2 * EntriesPerRecord || (CountOf(bucket) == EntriesPerRecord && OverflowOwner());
}

std::string_view CallIndex::Entry(int bucket, int index) const {
    return file_.Get(RecordOf(bucket, index)).substr(static_cast<std::size_t>(OffsetOf(index)), EntrySize);
}

// Entries stand in the order of adding, so the last match gives the latest row. The search stops
// at the first duplicate, and the count and row then go no further than that QSO. Without a band
// there is no duplicate and all matches are counted. When `full` is set, QSOs may be absent from
// the bucket.
IndexLookup CallIndex::FindInCallIndex(std::string_view call, std::optional<Band> duplicate_band) const {
    const auto [bucket, key] = HashCall(call);
    IndexLookup lookup{.bucket = bucket, .full = IsFull(bucket)};
    for (int index = 0; index < CountOf(bucket) && !lookup.duplicate; ++index) {
        const std::string_view entry = Entry(bucket, index);
        if (!entry.starts_with(key)) continue;
        ++lookup.before_count;
        lookup.last_qso_row = RowNumberIn(entry);
        lookup.duplicate = duplicate_band && CharAt(entry, entry::BandDigit.first) == Digit(*duplicate_band);
    }
    return lookup;
}

bool CallIndex::AddToCallIndex(const LogRow& qso, int row_number) {
    const auto [bucket, key] = HashCall(qso[qso_row::Call]);
    if (IsFull(bucket)) return false;
    const int index = CountOf(bucket)++;
    // Put counts columns from 1, the offset from 0.
    file_.Put(RecordOf(bucket, index), EntryOf(key, qso, row_number), OffsetOf(index) + 1);
    return true;
}

void CallIndex::RemoveLastIndexEntry(const LogRow& qso, int row_number) {
    const int bucket = HashCall(qso[qso_row::Call]).bucket;
    // Searching from the end finds a recent row soonest. `behind` ends as the index just after the
    // match: with five entries and a match at index 2 it is 3, so entries 3 and 4 each move down
    // one place and the count becomes 4.
    int behind = CountOf(bucket);
    while (behind > 0 && RowNumberIn(Entry(bucket, behind - 1)) != row_number) --behind;
    // The row has no entry, as when its bucket was full, so there is nothing to remove.
    if (behind == 0) return;
    for (; behind < CountOf(bucket); ++behind) {
        // Entry returns a view into the file, so the bytes are copied before Put writes to that
        // file.
        const std::string entry{Entry(bucket, behind)};
        file_.Put(RecordOf(bucket, behind - 1), entry, OffsetOf(behind - 1) + 1);
    }
    --CountOf(bucket);
}

std::string CallIndex::CheckpointCounts() const {
    return std::string(counts_.begin(), counts_.end()) +
           LeftJustified(NumText(OverflowOwner().value_or(NoOwner)), checkpoint::OverflowOwner.Width());
}

// The save time is taken from the log header, so the header must already hold its final value: a
// later change makes TakeCheckpoint refuse this checkpoint.
void CallIndex::SaveCheckpoint(const LogFile& log) {
    file_.Save(Sync::Yes);  // a checkpoint must never reach the disk ahead of its entries
    Checkpoint saved{CheckpointCounts()};
    saved.Set(checkpoint::NextFreeRow, NumText(log.NextFreeRow()));
    saved.Set(checkpoint::SaveTime, log.Header()[header_row::SaveTime]);
    saved.Set(checkpoint::Label, "<===time");
    file_.Put(CheckpointRecord, saved.Text());
    file_.Save(Sync::Yes);
}

// Leaves out the next free row and the save time, the two fields that TakeCheckpoint compares with
// the log.
void CallIndex::SaveWithoutCheckpoint() {
    file_.Put(CheckpointRecord, Checkpoint{CheckpointCounts()}.Text());
    file_.Save(Sync::Yes);
}

void VoidCheckpoint(const Drives& drives, std::string_view name) {
    if (!drives.Exists(name)) return;
    RecordFile file{drives, name, RecordSize};
    // TakeCheckpoint refuses a file of any other size anyway.
    if (file.ByteCount() != FileSize) return;
    file.Put(CheckpointRecord, Blanks(checkpoint::Validity.Width()), checkpoint::Validity.first);
    file.Save(Sync::Yes);
}

// Acts only on a log with the standard file name, and keeps its folder part so that the index
// beside that log is the one voided.
void VoidIndexOf(const Drives& drives, std::string_view log_name) {
    if (BaseName(log_name) != LogFileName) return;
    const std::string folder = Left(log_name, Length(log_name) - Length(LogFileName));
    VoidCheckpoint(drives, Concat(folder, CallIndexName));
}

// The call and the band digit are copied into an entry. The marker is not, but a change of it
// counts as well.
bool ChangesCallIndex(const LogRow& before, const LogRow& after) {
    const auto differs = [&](Field field) { return before[field] != after[field]; };
    return differs(qso_row::Call) || differs(qso_row::BandDigit) || differs(qso_row::Marker);
}

}  // namespace vesk

// RAM1.HAM: a hash index of the logged calls, which tells BEFORE and DUPLICATE without reading the log.
// 256 buckets of 100 entries, an overflow record for the first bucket that fills up, and a checkpoint record.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "logger/records/log.h"
#include "platform/record_file.h"

namespace vesk {

inline constexpr std::string_view CallIndexName = "RAM1.HAM";

struct HashedCall {
    int bucket;       ///< 1-256
    std::string key;  ///< the first six bytes of the call's entries
};

/// Only the first ten characters count, in either case.
HashedCall HashCall(std::string_view call);

struct IndexLookup {
    int before_count = 0;
    bool duplicate = false;
    int last_qso_row = HeaderRowNumber;
    int bucket = 0;
    bool full = false;  ///< there is no room for another QSO with this call (1008)
};

/// Changes stay in memory until `Save`, or `SaveWhole` after a change of many records.
class CallIndex {
public:
    /// Opens the file as an index that is still empty: go on with `TakeCheckpoint` or `Recreate`.
    CallIndex(const Drives& drives, std::string_view name = CallIndexName);

    /// Takes the index over as it was saved, provided that it was saved together with this very log.
    bool TakeCheckpoint(const LogFile& log);
    /// Empties the index, in the file too.
    void Recreate();

    /// A QSO on `duplicate_band` makes the call a duplicate and ends the count.
    IndexLookup FindInCallIndex(std::string_view call, std::optional<Band> duplicate_band) const;
    /// False when there was no room.
    bool AddToCallIndex(const LogRow& qso, int row_number);
    /// Takes back the entry of the last QSO. It is the last one of its bucket unless the QSO filled a free row that
    /// stood before QSO rows, which were indexed after it. A QSO that had found no room has none.
    void RemoveLastIndexEntry(const LogRow& qso, int row_number);

    void Save() { file_.Save(); }
    void SaveWhole() { file_.SaveWhole(); }
    /// Saves the index for the next start; the log's header has just been stamped.
    void SaveCheckpoint(const LogFile& log);
    /// Saves it so that the next start fills it anew.
    void SaveWithoutCheckpoint();

private:
    static constexpr int Buckets = 256;

    int& CountOf(int bucket) { return counts_.at(static_cast<std::size_t>(bucket - 1)); }
    int CountOf(int bucket) const { return counts_.at(static_cast<std::size_t>(bucket - 1)); }
    std::optional<int> OverflowOwner() const;
    bool IsFull(int bucket) const;
    std::string_view Entry(int bucket, int index) const;
    bool AgreesWith(const LogFile& log) const;
    std::string CheckpointCounts() const;

    RecordFile file_;
    std::array<int, Buckets> counts_{};  ///< the owner's count includes its entries in the overflow record
};

/// Makes the logger's next start rebuild the index: for whoever changes a logged call or band.
void VoidCheckpoint(const Drives& drives, std::string_view name = CallIndexName);
/// The same for the index that lies beside a log. Only a LOGI.ASC has one.
void VoidIndexOf(const Drives& drives, std::string_view log_name);
/// Whether a correction of a row leaves the index wrong.
bool ChangesCallIndex(const LogRow& before, const LogRow& after);

}  // namespace vesk

/*
 * Checks the index that tells whether a call was worked before, both in memory and as a file. The
 * fixture keeps a list of QSOs in step with the index, so that each entry gets the log row it
 * would have on disk. Saving writes that list as a log, stamps it and stores the index as a
 * checkpoint, and a restart builds a fresh index that may take the checkpoint only if log and
 * index file still belong together. The tests cover the file layout, lookups, full buckets and the
 * events that make a checkpoint stale.
 */
#include "logger/records/call_index.h"

#include <gmock/gmock.h>

#include "tests/support/samples.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

class Index : public testing::Test {
protected:
    void SetUp() override { index.Recreate(); }

    /// Logs a call `count` times, and tells whether the last one found room.
    bool Add(std::string_view call, int count = 1, Band band = Band::Mhz14) {
        bool added = false;
        for (int n = 0; n < count; ++n) {
            qsos.push_back(Qso(call, band));
            // The QSO is already in the list here, and row 1 is the header, so the first QSO gets
            // row 2.
            added = index.AddToCallIndex(qsos.back(), Length(qsos) + 1);
        }
        return added;
    }
    void RemoveLast() {
        // The entry has to go first, because the call and the row are both taken from the end of
        // the list.
        index.RemoveLastIndexEntry(qsos.back(), Length(qsos) + 1);
        qsos.pop_back();
    }
    int Before(std::string_view call) const { return index.FindInCallIndex(call, std::nullopt).before_count; }

    void SaveWithLog() {
        WriteLog(drives, "E0", qsos);
        LogFile log{drives};
        log.StampHeader("1234");
        // Must follow the stamp: the checkpoint ties the index to the stamped log, and a later
        // stamp makes it stale.
        index.SaveCheckpoint(log);
    }
    bool Restart() {
        index = CallIndex{drives};
        return index.TakeCheckpoint(LogFile{drives});
    }

    // The order of these members matters: drives refers into station, and index is built from
    // drives.
    Station station;
    const Drives& drives = station.drives;
    CallIndex index{drives};
    std::vector<LogRow> qsos;
};

TEST_F(Index, IsWrittenByteForByte) {
    // K1ABC has the codes 21 2 11 12 13: key 1 is -29768 (8BB8), key 2 is -5084 (EC24) and key 3 is -32768 (8000).
    Add("K1ABC");
    SaveWithLog();
    const std::string bytes = drives.Read(CallIndexName);
    // That is 258 records of 900 bytes.
    ASSERT_EQ(bytes.size(), 232'200U);
    // The low byte of key 1, B8, picks the record, and only the high byte 8B is stored. Keys 2 and
    // 3 follow with their low byte first: 24 EC and 00 80.
    EXPECT_EQ(bytes.substr(0xB8 * 900, 10), (std::string{'\x8B', '\x24', '\xEC', 0, '\x80', 0, '3', 2, 0, 0}));
    // The last record starts with 256 counts of one byte each, and the remaining 644 bytes hold
    // the text checked below.
    EXPECT_EQ(bytes[257 * 900 + 0xB8], 1);
    EXPECT_EQ(bytes.substr(257 * 900 + 256), LeftJustified(" 999   3    1234<===time", 644));
}

TEST_F(Index, TellsBeforeAndDuplicate) {
    Add("K1ABC", 1, Band::Mhz7);
    Add("W1ABC", 1, Band::Mhz21);  // the same bucket
    Add("K1ABC", 1, Band::Mhz14);

    // The calls are in rows 2, 3 and 4. W1ABC shares the bucket but must not be counted, so K1ABC
    // gives 2 QSOs with row 4 as the last.
    const IndexLookup other_band = index.FindInCallIndex("k1abc", Band::Mhz21);
    EXPECT_EQ(std::tuple(other_band.before_count, other_band.duplicate, other_band.last_qso_row),
              std::tuple(2, false, 4));
    const IndexLookup same_band = index.FindInCallIndex("K1ABC", Band::Mhz7);
    EXPECT_EQ(std::tuple(same_band.before_count, same_band.duplicate, same_band.last_qso_row), std::tuple(1, true, 2));
}

TEST_F(Index, TheFirstFullBucketOverflowsAndKeepsItsCountOverARestart) {
    // A bucket holds 100 entries, so three of these go to the overflow. DL1XX then fills its own
    // bucket exactly and needs none.
    EXPECT_TRUE(Add("K1ABC", 103));
    EXPECT_TRUE(Add("DL1XX", 100));
    RemoveLast();
    Add("DL1XX");
    SaveWithLog();
    ASSERT_TRUE(Restart());

    EXPECT_TRUE(Add("K1ABC"));
    EXPECT_EQ(Before("K1ABC"), 104);
    RemoveLast();
    EXPECT_EQ(Before("K1ABC"), 103);
    // 103 and 97 make 200, the full bucket and the full overflow, so one more finds no room.
    EXPECT_TRUE(Add("K1ABC", 97));
    EXPECT_FALSE(Add("K1ABC"));
}

TEST_F(Index, NothingIsRemovedForAQsoThatFoundNoRoom) {
    Add("K1ABC", 101);
    // K1ABC has already claimed the overflow with its 101st entry, so the 101st of DL1XX is
    // refused. Removing that QSO must leave the 100 stored ones alone.
    EXPECT_FALSE(Add("DL1XX", 101));
    EXPECT_TRUE(index.FindInCallIndex("DL1XX", std::nullopt).full);
    RemoveLast();
    EXPECT_EQ(Before("DL1XX"), 100);
}

TEST_F(Index, ACheckpointIsTakenOnlyWhenNothingHasHappenedSince) {
    Add("K1ABC", 3);
    // Some events are hard to notice: replacing the last QSO keeps the count at 3, and the lost
    // entries keep the file's size and its last record.
    const std::pair<std::string_view, std::function<void()>> events[] = {
        {"a QSO", [&] { LogFile{drives}.Append(Qso("W1AW")); }},
        {"another save", [&] { LogFile{drives}.StampHeader("1235"); }},
        {"an error exit", [&] { index.SaveWithoutCheckpoint(); }},
        {"a correction", [&] { VoidCheckpoint(drives); }},
        {"the last QSO replaced",
         [&] {
             LogFile changed{drives};
             changed.DeleteLastQso();
             changed.Append(Qso("W1AW"));
         }},
        {"a longer file", [&] { drives.Append(CallIndexName, "x"); }},
        {"lost entries",
         [&] { drives.Write(CallIndexName, Repeat(0, 257 * 900) + Right(drives.Read(CallIndexName), 900)); }},
    };
    SaveWithLog();
    const auto saved = station.Files();
    for (const auto& [name, event] : events) {
        // Puts all files back as they were saved. The restart that follows must succeed, which
        // proves that the event alone causes the refusal.
        for (const auto& [file, bytes] : saved) drives.Write(file, bytes);
        ASSERT_TRUE(Restart());
        event();
        EXPECT_FALSE(Restart()) << name;
    }
}

}  // namespace
}  // namespace vesk::test

/*
 * Keeps the country table in memory and counts the contacts with each country, one character per
 * band. Opening the file checks each record up to the table's end, and that end then limits both
 * clearing and counting. Changes reach the disk only when the caller saves.
 */
#include "logger/records/prefix_file.h"

#include <algorithm>

#include "logger/records/suite_error.h"

namespace vesk {
namespace {

constexpr int FewestRecords = 400;
constexpr int EarliestTableEnd = 380;
constexpr int LatestTableEnd = 510;
constexpr char TableMarker = '/';

constexpr bool MarksWorked(char mark) { return mark >= '1'; }

// "9" gives 9, "A" 10 and "Z" 35. The characters between "9" and "A" would come out below 9, so
// `max` holds them at 9.
int QsosMarked(char mark) { return !MarksWorked(mark) ? 0 : mark <= '9' ? mark - '0' : std::max(mark - 'A', -1) + 10; }

}  // namespace

bool IsWorked(const PrefixRecord& record, Band band) { return MarksWorked(record.At(prefix_record::WorkedMark(band))); }

bool IsWorkedOnAnyBand(const PrefixRecord& record) {
    return std::ranges::any_of(record[prefix_record::WorkedMarks], MarksWorked);
}

PrefixFile::PrefixFile(const Drives& drives, std::string_view name)
    : file_(drives, name, PrefixRecord::Width + Length(CrLf)) {
    if (file_.RecordCount() < FewestRecords) throw SuiteError{ErrorNumber::PrefixFileDamaged};
    // The table ends at the first record from 380 on whose prefix list begins with a blank, "." or
    // another low character. Such a record before 380 does not end it. Reaching 511 without an end
    // is an error, as is a missing marker on the way.
    for (;; ++table_end_) {
        const PrefixRecord record = Get(table_end_);
        if (table_end_ > LatestTableEnd || record.At(prefix_record::Marker) != TableMarker) {
            throw SuiteError{ErrorNumber::PrefixFileDamaged, table_end_};
        }
        if (table_end_ >= EarliestTableEnd && record.At(prefix_record::PrefixList) <= '.') return;
    }
}

void PrefixFile::ClearWorkedMarks() {
    for (int number = 1; number <= table_end_; ++number) {
        file_.Put(number, ClearedWorkedMarks, prefix_record::WorkedMarks.first);
    }
}

void PrefixFile::CountWorkedCountry(int number, Band band) { StepMark(number, band, +1); }
void PrefixFile::UncountWorkedCountry(int number, Band band) { StepMark(number, band, -1); }

void PrefixFile::StepMark(int number, Band band, int step) {
    constexpr std::string_view Counts = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // A number outside the table is ignored, so callers may pass one for a call without a country.
    if (number < 1 || number > table_end_) return;
    const Field mark = prefix_record::WorkedMark(band);
    const int before = QsosMarked(Get(number).At(mark));
    if (before >= Length(Counts)) return;  // "Z" stands for any greater number too, so it cannot step down either
    const int after = before + step;
    // Up from "9" gives 10, the tenth character "A". Down from "1" gives 0, which restores the
    // band's own "," or "."; an unworked mark stepped down ends there too.
    file_.Put(number, Chr(after > 0 ? CharAt(Counts, after) : CharAt(ClearedWorkedMarks, Index(band) + 1)), mark.first);
}

}  // namespace vesk

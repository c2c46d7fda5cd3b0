// PREFIX.ASC and its templates PREFIX.ARR and PREFIX.WAE: the countries with their prefixes and worked marks.
#pragma once

#include <string_view>

#include "logger/records/band_mode.h"
#include "platform/record.h"
#include "platform/record_file.h"

namespace vesk {

inline constexpr std::string_view DefaultPrefixFileName = "PREFIX.ASC";

using PrefixRecord = Record<78>;

namespace prefix_record {
inline constexpr Field CountryNumber{1, 3};  ///< the number of the country's main record
inline constexpr Field PrefixList{5, 24};
inline constexpr Field CountryName{25, 54};
inline constexpr Field Continent{55, 58};
inline constexpr Field ContinentCode{55, 56};  ///< "EU", "NA", "SA", "AF", "O " or "A "
inline constexpr Field WorkedMarks{59, 68};
inline constexpr Field Bearing{69, 77};
inline constexpr Field Marker{78, 78};

/// "," or "." while the country is not worked on the band, then the number of QSOs: "1"-"9", "A"-"Z".
constexpr Field WorkedMark(Band band) { return {WorkedMarks.first + Index(band), WorkedMarks.first + Index(band)}; }
}  // namespace prefix_record

inline constexpr std::string_view ClearedWorkedMarks = ",...,..,,,";

/// The countries that the rules of some contest name.
namespace country {
inline constexpr int Italy = 83;
inline constexpr int Sardinia = 84;
inline constexpr int CzechRepublic = 130;
inline constexpr int Ukraine = 180;
inline constexpr int Australia = 201;
inline constexpr int HighestNumber = 395;
}  // namespace country

bool IsWorked(const PrefixRecord& record, Band band);
bool IsWorkedOnAnyBand(const PrefixRecord& record);

/// Changes stay in memory until `Save`, or `SaveWhole` after a change of many records.
class PrefixFile {
public:
    /// Throws `SuiteError` 1004 for a short file, or with the number of a bad record.
    PrefixFile(const Drives& drives, std::string_view name = DefaultPrefixFileName);

    /// The record behind the last one of the country table.
    int TableEndRecord() const { return table_end_; }
    /// Blank outside the file.
    PrefixRecord Get(int number) const { return PrefixRecord{file_.Get(number)}; }
    void Put(int number, const PrefixRecord& record) { file_.PutLine(number, record.Text()); }

    void ClearWorkedMarks();
    void CountWorkedCountry(int number, Band band);
    void UncountWorkedCountry(int number, Band band);
    void Save() { file_.Save(); }
    void SaveWhole() { file_.SaveWhole(); }

private:
    void StepMark(int number, Band band, int step);

    RecordFile file_;
    int table_end_ = 1;
};

}  // namespace vesk

// VESKWPX.WPX: records 1-1000 hold the multipliers that have been counted, records 1001-1200 the installed aliases
// of states and provinces.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "logger/records/contest.h"
#include "platform/record.h"
#include "platform/record_file.h"

namespace vesk {

inline constexpr std::string_view WpxFileName = "VESKWPX.WPX";
inline constexpr int ShortestWpxFileForLogger = 12'600;
inline constexpr int ShortestWpxFileForTools = 12'601;

/// Changes stay in memory until `Save`, or `SaveWhole` after a change of many records. Keys for which the file has no
/// room are counted all the same.
class WpxFile {
public:
    /// Without a file, as in everyday QSOs: it knows no aliases and saves nothing.
    WpxFile() = default;
    /// Begins with no multiplier counted, whatever the file holds. Throws `SuiteError` 1013 for a short file.
    WpxFile(const Drives& drives, int shortest);

    /// A key is a multiplier code or zone mark in four columns, and a band digit or a blank.
    bool Has(const std::string& key) const { return keys_.contains(key); }
    void Add(const std::string& key);
    void Clear();

    /// The multiplier code of a state or province; the abbreviation itself when it has no alias.
    std::string FindWpxPointer(std::string_view abbreviation) const;
    void Save();
    void SaveWhole();

private:
    void PutKey(int number, std::string_view key);

    std::optional<RecordFile> file_;
    std::unordered_set<std::string> keys_;
    std::map<std::string, std::string> codes_;
};

/// Everyday QSOs have no multipliers and need no file.
WpxFile OpenWpxFile(const Drives& drives, Contest contest, int shortest);

}  // namespace vesk

/*
 * Keeps the set of worked keys in memory, mirrors it into the first 1000 records of a file, and
 * translates abbreviations through the alias records behind them. Opening reads the aliases once
 * and blanks the worked keys. For everyday logs there is no file: the set still works, and writing
 * and saving do nothing.
 */
#include "logger/records/wpx_file.h"

#include "logger/records/suite_error.h"

namespace vesk {
namespace {

constexpr int RecordSize = 9;
constexpr int WorkedRecords = 1000;
constexpr int MostKeysInFile = 998;
constexpr int AliasRecords = 200;
constexpr int CodeRecords = 60;

namespace wpx_record {
constexpr Field Key{1, 5};
constexpr Field Abbreviation{1, 4};
constexpr Field CodeNumber{6, 7};
}  // namespace wpx_record

}  // namespace

WpxFile::WpxFile(const Drives& drives, int shortest) : file_(std::in_place, drives, WpxFileName, RecordSize) {
    if (file_->ByteCount() < shortest) throw SuiteError{ErrorNumber::WpxFileShort};
    for (int number = 1; number <= AliasRecords; ++number) {
        const std::string_view alias = file_->Get(WorkedRecords + number);
        const std::string abbreviation = wpx_record::Abbreviation.In(alias);
        const int code = WholeVal(wpx_record::CodeNumber.In(alias));
        const bool has_code = code >= 1 && code <= CodeRecords && !IsBlank(abbreviation);
        // An alias numbered 12 stands for the key in record 1012. Without a valid number the
        // abbreviation stands for itself. `emplace` keeps the first of several equal
        // abbreviations.
        codes_.emplace(abbreviation, has_code ? wpx_record::Key.In(file_->Get(WorkedRecords + code)) : abbreviation);
    }
    Clear();
}

void WpxFile::PutKey(int number, std::string_view key) {
    // Five key columns and "xx" make seven, which with the line end fill the nine of a record.
    if (file_) file_->PutLine(number, wpx_record::Key.In(key) + "xx");
}

void WpxFile::Add(const std::string& key) {
    // A key already in the set takes no record. The set's new size is the record number, so the
    // first key goes to record 1. From the 999th on, keys are held in memory only.
    if (keys_.insert(key).second && Length(keys_) <= MostKeysInFile) PutKey(Length(keys_), key);
}

void WpxFile::Clear() {
    keys_.clear();
    for (int number = 1; number <= WorkedRecords; ++number) PutKey(number, "");
}

std::string WpxFile::FindWpxPointer(std::string_view abbreviation) const {
    const auto found = codes_.find(wpx_record::Abbreviation.In(abbreviation));
    // An unknown abbreviation comes back in full, not cut to the four columns used for the search.
    return TrimRight(found == codes_.end() ? abbreviation : found->second);
}

void WpxFile::Save() {
    if (file_) file_->Save();
}

void WpxFile::SaveWhole() {
    if (file_) file_->SaveWhole();
}

WpxFile OpenWpxFile(const Drives& drives, Contest contest, int shortest) {
    return contest == Contest::Everyday ? WpxFile{} : WpxFile{drives, shortest};
}

}  // namespace vesk

/*
 * Looks up and files operators' names in a file of fixed-width records. The used records form one
 * block from record 1, and `first_free_` marks its end, which bounds every search. Changes all
 * pass through one writer, which saves the file and then moves that mark on.
 */
#include "logger/records/name_file.h"

namespace vesk {

std::string BaseCall(std::string_view call) {
    const int width = name_record::Call.Width();
    int first = 1;
    int end = Length(call) + 1;
    // DL/K1ABC/P has slashes at 3 and 9: the first sets `first` to 4, the second sets `end` to 9,
    // which leaves the five characters K1ABC. A call of fewer than five characters is not split at
    // all.
    for (int position = 1; position <= width && Length(TrimRight(call)) >= 5; ++position) {
        if (CharAt(call, position) != '/') continue;
        if (position <= 4) {
            first = position + 1;
        } else if (position >= 7 || first == 1) {
            end = position;
        }
    }
    return LeftJustified(Mid(call, first, end - first), width);
}

NameFile::NameFile(const Drives& drives) : file_(drives, NameFileName, NameRecord::Width + Length(CrLf)) {
    if (!IsMissing()) FindFirstFree();
}

// Starts from the present mark and only moves up, which is enough because no record ever becomes
// free again.
void NameFile::FindFirstFree() {
    while (Get(first_free_).At(name_record::Marker) == UsedMarker) ++first_free_;
}

std::optional<int> NameFile::Find(std::string_view filed_call) const {
    // The comparison covers the whole call field. `BaseCall` pads to ten columns, so K1AB does not
    // find K1ABC.
    const std::string wanted = name_record::Call.In(filed_call);
    for (int number = 1; number < first_free_; ++number) {
        if (file_.Get(number).starts_with(wanted)) return number;
    }
    return std::nullopt;
}

std::optional<std::string> NameFile::LookUpName(std::string_view call) const {
    const std::optional<int> number = Find(BaseCall(call));
    if (!number) return std::nullopt;
    const std::string word = LeadingRun(Get(*number)[name_record::Name]);
    std::string name = Upper(Left(word, 1));
    // "[" and "\" are the 7-bit forms of two national letters, and have "{" and "|" as their lower case.
    for (const char c : Mid(word, 2)) name += c >= 'A' && c < 'a' ? static_cast<char>(c - 'A' + 'a') : c;
    return name;
}

NameFile::Added NameFile::AddName(std::string_view call, std::string_view exchange) {
    constexpr int FewestRecords = 10;
    const std::string name = LeadingRun(exchange);
    if (IsDamaged() || NameRecordCount() < FewestRecords || name.size() < 2 || LookUpName(call)) return Added::No;
    // Holds back the last two records: of 100, record 98 is the last one filled this way. `Store`
    // has no such reserve.
    if (first_free_ > NameRecordCount() - 2) return Added::FileFull;
    return Store(BaseCall(call), name) ? Added::Yes : Added::No;
}

bool NameFile::Store(std::string_view filed_call, std::string_view name) {
    const std::optional<int> found = Find(filed_call);
    // Replacing a name needs no free record, so a full file still accepts corrections.
    if (!found && !HasFreeRecord()) return false;
    Write(found.value_or(first_free_), filed_call, name);
    return true;
}

void NameFile::Delete(std::string_view filed_call) {
    // The record is overwritten but stays marked as used. A free record in the middle would end
    // the block there and hide all names behind it.
    if (const std::optional<int> found = Find(filed_call)) Write(*found, "0000000000", "**");
}

void NameFile::Write(int number, std::string_view filed_call, std::string_view name) {
    NameRecord record;
    record.Set(name_record::Call, filed_call);
    record.Set(name_record::Name, name);
    record.Set(name_record::Marker, UsedMarker);
    file_.PutLine(number, record.Text());
    file_.Save();
    FindFirstFree();
}

}  // namespace vesk

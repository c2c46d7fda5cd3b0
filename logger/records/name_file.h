// NAME7.HAM: the first names of operators, by base call. The used records stand together from record 1 on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logger/records/log.h"
#include "platform/record.h"
#include "platform/record_file.h"

namespace vesk {

inline constexpr std::string_view NameFileName = "NAME7.HAM";

using NameRecord = Record<26>;

namespace name_record {
inline constexpr Field Call{1, 10};
inline constexpr Field Name{11, 25};
inline constexpr Field Marker{26, 26};
}  // namespace name_record

inline constexpr std::string_view FreeNameRecord = "ZZZZZZZZZZ ---EOF---     /";

/// The call without portable prefix and suffix, in ten columns: DL/K1ABC/P gives K1ABC.
std::string BaseCall(std::string_view call);

/// Every change goes to the file at once.
class NameFile {
public:
    explicit NameFile(const Drives& drives);

    int NameRecordCount() const { return file_.RecordCount(); }
    /// The first record that is not used; one beyond the last when all are.
    int FirstFreeName() const { return first_free_; }
    bool IsMissing() const { return NameRecordCount() < 2; }
    /// The file is there, but no free record follows the used ones (1005).
    bool IsDamaged() const { return !IsMissing() && !HasFreeRecord(); }

    NameRecord Get(int number) const { return NameRecord{file_.Get(number)}; }
    /// The record that is filed under exactly this text.
    std::optional<int> Find(std::string_view filed_call) const;
    /// The first name of a call's operator as it is shown and sent: "Anna".
    std::optional<std::string> LookUpName(std::string_view call) const;

    enum class Added { Yes, No, FileFull };
    /// The logger's way: the first word of the exchange becomes the name of a call that has none yet.
    Added AddName(std::string_view call, std::string_view exchange);
    /// Replaces the name filed under exactly this text, or files it. False when there is no free record for it.
    bool Store(std::string_view filed_call, std::string_view name);
    void Delete(std::string_view filed_call);

private:
    bool HasFreeRecord() const { return Get(first_free_).At(name_record::Marker) == FreeMarker; }
    void Write(int number, std::string_view filed_call, std::string_view name);
    void FindFirstFree();

    RecordFile file_;
    int first_free_ = 1;
};

}  // namespace vesk

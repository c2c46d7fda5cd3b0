/*
 * Keeps a log of fixed-length records in memory and finds the place of the next QSO by the row
 * markers. The central rule of LogFile is that the rows from 2 to the one before next_free_row_
 * are marked used; Put restores it after a change, and Append, DeleteLastQso and StampHeader go
 * through Write, which puts and then saves. OpenLog refuses a log that fails the given demands,
 * and the free functions decode fields that share columns or overflow.
 */
#include "logger/records/log.h"

#include <algorithm>

#include "logger/records/suite_error.h"

namespace vesk {
namespace {

constexpr int RecordSize = LogRow::Width + Length(CrLf);

}  // namespace

LogRow FreeRow() {
    LogRow row{"--EOF--"};
    row.Set(qso_row::Marker, FreeMarker);
    return row;
}

bool FillsCallField(const LogRow& row) { return !row[qso_row::Call].ends_with(' '); }

std::string FullCall(const LogRow& row) {
    const std::string call = row[qso_row::Call];
    return TrimRight(FillsCallField(row) ? call + row[qso_row::CallOverflow] : call);
}

// A call of 12 characters is split into ten for columns 15-24 and two for the overflow from column
// 28.
void SetFullCall(LogRow& row, std::string_view call) {
    row.Set(qso_row::Call, call);
    row.Set(qso_row::CallOverflow, Mid(call, qso_row::Call.Width() + 1));
}

std::optional<Band> BandOf(const LogRow& row) { return BandOfDigit(row.At(qso_row::BandDigit)); }

// 50 gives 2050 and 51 gives 1951.
std::string FullYear(const LogRow& row) { return (Val(row[qso_row::Year]) > 50 ? "19" : "20") + row[qso_row::Year]; }

std::optional<std::chrono::sys_days> CalendarDayOf(const LogRow& row) {
    // Stops the date text of a deleted row, -EOF--, before it is converted. 310299 passes here and
    // is turned down by ok() below.
    if (!std::ranges::all_of(row[qso_row::Date], IsDigit)) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{WholeVal(FullYear(row))},
                                           std::chrono::month{static_cast<unsigned>(WholeVal(row[qso_row::Month]))},
                                           std::chrono::day{static_cast<unsigned>(WholeVal(row[qso_row::Day]))}};
    return date.ok() ? std::optional{std::chrono::sys_days{date}} : std::nullopt;
}

bool IsDuplicate(const LogRow& row) { return row[qso_row::CountryPointer] == pointer::Duplicate; }

std::string QtcNoteOf(const LogRow& row) {
    std::string note = row[qso_row::QtcNote];
    if (!note.starts_with("QTC")) return {};
    // The logger sends ten QTCs at the most, so any other last character begins a multiplier code. A lone digit is
    // no code, though: that count was typed in by hand.
    const bool lone_digit = IsDigit(note.back()) && Length(TrimRight(row[qso_row::MultiplierCode])) == 1;
    // "QTC 12" with blanks behind it stays whole, while "QTC 12" followed by "AB" is the note "QTC
    // 1" and the code "2AB".
    if (!note.ends_with("10") && !lone_digit) note.pop_back();
    return TrimRight(note);
}

std::string MultiplierCodeOf(const LogRow& row) {
    std::string code = row[qso_row::MultiplierCode];
    // A note of six characters owns column 66. The character is blanked, not removed, so that the
    // rest of the code keeps its columns.
    if (Length(QtcNoteOf(row)) == qso_row::QtcNote.Width()) code.front() = ' ';
    return TrimRight(code);
}

LogFile::LogFile(const Drives& drives, std::string_view name) : file_(drives, name, RecordSize) {
    FindNextFreeRow(FirstQsoRow);
}

char LogFile::MarkerOf(int number) const { return CharAt(file_.Get(number), qso_row::Marker.first); }

// Expects the QSO rows before `from` to be used. The search ends behind the last record at the
// latest, since a row outside the file reads as blank; it also stops at a bad marker, which
// DamagedRow tells from a free one.
void LogFile::FindNextFreeRow(int from) {
    next_free_row_ = from;
    while (MarkerOf(next_free_row_) == UsedMarker) ++next_free_row_;
}

std::optional<int> LogFile::DamagedRow() const {
    const bool damaged = next_free_row_ <= RecordCount() && MarkerOf(next_free_row_) != FreeMarker;
    return damaged ? std::optional{next_free_row_} : std::nullopt;
}

std::optional<Contest> LogFile::HeaderContest() const {
    return ContestOf(Header().At(header_row::ContestChar), HeaderMode());
}

int LogFile::LastQsoRow() const {
    // With row 5 free and rows 6-9 used, Append fills row 5 and the next free row becomes 10, yet
    // the last QSO is in row 5, not 9. Once that QSO is deleted, 5 < 5 fails and row 4 is the
    // last.
    return appended_row_ && *appended_row_ < next_free_row_ ? *appended_row_ : next_free_row_ - 1;
}

void LogFile::KeepLastQso(const LogFile& before) {
    // The appended row is known only in memory, so a newly read log has lost it.
    if (before.next_free_row_ == next_free_row_) appended_row_ = before.appended_row_;
}

void LogFile::Put(int number, const LogRow& row) {
    file_.PutLine(number, row.Text());
    if (number < FirstQsoRow) return;
    // A used row can only move the next free row onward, so the search starts where it stands; a
    // row freed before it pulls it back.
    FindNextFreeRow(MarkerOf(number) == UsedMarker ? next_free_row_ : std::min(number, next_free_row_));
}

void LogFile::Write(int number, const LogRow& row) {
    Put(number, row);
    Save();
}

int LogFile::Append(LogRow row) {
    const int number = next_free_row_;
    if (MarkerOf(number) != FreeMarker) throw SuiteError{ErrorNumber::LogFull};
    row.SetNumber(qso_row::QsoNumber, number - 1);
    row.Set(qso_row::Marker, UsedMarker);
    appended_row_ = number;
    Write(number, row);
    return number;
}

void LogFile::DeleteLastQso() {
    // Without this an empty log would have its header, the row before the first QSO row, marked
    // free.
    if (QsoCount() == 0) return;
    const int number = LastQsoRow();
    LogRow row = Row(number);
    row.Set(qso_row::Date, "-EOF--");
    row.Set(qso_row::Call, "----------");
    row.Set(qso_row::Marker, FreeMarker);
    Write(number, row);
}

void LogFile::StampHeader(std::string_view hhmm) {
    LogRow header = Header();
    header.Set(header_row::NextFreeRow, NumText(next_free_row_));
    header.Set(header_row::SaveTime, hhmm);
    Write(HeaderRowNumber, header);
}

LogFile OpenLog(const Drives& drives, std::string_view name, const LogDemands& demands) {
    drives.RefuseFolder(name);
    LogFile log{drives, name};
    // Rounds to the nearest record, so a last record without its line end still counts: 39998
    // bytes make 500 records.
    const std::int64_t records = (log.ByteCount() + RecordSize / 2) / RecordSize;
    if (records < demands.fewest_records) throw SuiteError{ErrorNumber::LogDamaged};
    if (demands.known_contest && !log.HeaderContest()) throw SuiteError{ErrorNumber::BadContestChar};
    if (log.Header().At(header_row::Marker) != UsedMarker) throw SuiteError{ErrorNumber::LogDamaged, HeaderRowNumber};
    if (const std::optional<int> row = log.DamagedRow()) throw SuiteError{ErrorNumber::LogDamaged, *row};
    // For the logger with 500 records, a next free row of 499 is accepted and 500 is refused.
    if (log.NextFreeRow() > records - demands.records_behind_free_row) throw SuiteError{ErrorNumber::LogFull};
    if (demands.writable) drives.Append(name, "");
    return log;
}

std::int64_t StartLogBackup(const Drives& drives, std::string_view backup, const LogRow& header) {
    constexpr int ShortestStartedBackup = 50;
    const std::int64_t length = drives.Append(backup, "");  // fails now if it is going to fail at the first QSO
    // A new backup has length 0 and gets the header; one that already holds the 78-character
    // header is past 50 and does not get it twice.
    return length < ShortestStartedBackup ? AppendLogBackup(drives, backup, header.Text()) : length;
}

std::int64_t AppendLogBackup(const Drives& drives, std::string_view backup, std::string_view line) {
    return drives.AppendLine(backup, line, Sync::Yes);
}

std::int64_t AppendLogBackup(const Drives& drives, std::string_view backup, const Lines& lines) {
    // Joined into a single append, since one call for each line could stop halfway.
    return drives.Append(backup, JoinLines(lines), Sync::Yes);
}

}  // namespace vesk

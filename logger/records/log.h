// LOGI.ASC: a header row, the QSO rows, and free rows up to the end of the file. QSO number n stands in row n + 1.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "logger/records/band_mode.h"
#include "logger/records/contest.h"
#include "platform/record.h"
#include "platform/record_file.h"

namespace vesk {

inline constexpr std::string_view LogFileName = "LOGI.ASC";
inline constexpr std::string_view LogBackupName = "LOGI_BAK.BAK";

using LogRow = Record<78>;

inline constexpr int HeaderRowNumber = 1;
inline constexpr int FirstQsoRow = 2;

/// The row markers, of the name file too.
inline constexpr char UsedMarker = '*';
inline constexpr char FreeMarker = '/';

namespace qso_row {
inline constexpr Field Date{1, 6};  ///< DDMMYY
inline constexpr Field StartTime{7, 10};
inline constexpr Field EndTime{11, 14};
inline constexpr Field Call{15, 24};
inline constexpr Field RstSent{25, 27};
inline constexpr Field CallOverflow{28, 31};
inline constexpr Field RstReceived{32, 34};
inline constexpr Field ReceivedNumber{35, 38};
inline constexpr Field BandDigit{39, 39};
inline constexpr Field ModeDigit{40, 40};
inline constexpr Field QslFlag{41, 41};
inline constexpr Field Points{42, 43};
inline constexpr Field Exchange{44, 73};
inline constexpr Field QsoNumber{74, 77};
inline constexpr Field Marker{78, 78};

// Within the date and the start time.
inline constexpr Field Day{1, 2};
inline constexpr Field Month{3, 4};
inline constexpr Field Year{5, 6};
inline constexpr Field StartHour{7, 8};
inline constexpr Field StartMinute{9, 10};

// Within the exchange field.
inline constexpr Field PassedOnExchange{48, 52};  ///< what the next station is sent in the OH contests
inline constexpr Field QtcNote{61, 66};           ///< "QTC 5", "QTC 10": it shares column 66 with the code
inline constexpr Field Marks{62, 73};             ///< the three fields below
inline constexpr Field ZoneMark{62, 64};
inline constexpr Field ZoneDigits{63, 64};
inline constexpr Field MultiplierCode{66, 69};
inline constexpr Field CountryPointer{70, 73};
}  // namespace qso_row

namespace header_row {
inline constexpr Field NextFreeRow{1, 6};
inline constexpr Field ContestChar{9, 9};
inline constexpr Field ModeChar{10, 10};
inline constexpr Field OwnCall{15, 24};
inline constexpr Field ZoneOrAge{26, 27};
inline constexpr Field QtcPointer{28, 31};
inline constexpr Field NextQtcGroup{32, 34};
inline constexpr Field SaveTime{35, 38};
inline constexpr Field Title{44, 73};  ///< the contest name with the columns around it, as the paperwork prints it
inline constexpr Field ContestName{47, 66};
inline constexpr Field FirstExchange{68, 72};
inline constexpr Field Marker{78, 78};
}  // namespace header_row

/// What `qso_row::CountryPointer` may hold, blanks aside.
namespace pointer {
inline constexpr char NewCountry = 'C';  ///< followed by the country number
inline constexpr char Ambiguous = '?';   ///< followed by the number of the last country that matched
inline constexpr std::string_view NoCountry = "????";
inline constexpr std::string_view IndexFull = "!RAM";
inline constexpr std::string_view Duplicate = "!!!D";
}  // namespace pointer

/// What `qso_row::QslFlag` may hold, in either case.
namespace qsl_flag {
inline constexpr char None = ' ';
inline constexpr char Sent = 's';
inline constexpr char Received = 'r';
inline constexpr char Both = 'b';
}  // namespace qsl_flag

LogRow FreeRow();

/// Only then is the overflow a part of the call.
bool FillsCallField(const LogRow& row);
/// The call with its overflow, without blanks behind it.
std::string FullCall(const LogRow& row);
void SetFullCall(LogRow& row, std::string_view call);
std::optional<Band> BandOf(const LogRow& row);
/// The four-digit year: years above 50 are 19xx.
std::string FullYear(const LogRow& row);
/// The day of the calendar that the row's date names; nothing when it names none.
std::optional<std::chrono::sys_days> CalendarDayOf(const LogRow& row);

bool IsDuplicate(const LogRow& row);
/// The QTC note without blanks behind it; empty when the row has none.
std::string QtcNoteOf(const LogRow& row);
/// The multiplier code without blanks behind it; empty when the row has none. Where a QTC note has taken the code's
/// first column, a blank stands for that character.
std::string MultiplierCodeOf(const LogRow& row);

/// A log in memory. `Put` changes it there; `Save`, `SaveWhole`, `Write`, `Append` and `DeleteLastQso` sync it to the
/// disk.
class LogFile {
public:
    /// Takes a damaged log too; `OpenLog` refuses one.
    LogFile(const Drives& drives, std::string_view name = LogFileName);

    std::int64_t ByteCount() const { return file_.ByteCount(); }
    /// The number of whole records, free ones included.
    int RecordCount() const { return file_.RecordCount(); }
    /// The row behind the last QSO. The markers tell it; the header's own figure lags behind between two saves.
    int NextFreeRow() const { return next_free_row_; }
    int QsoCount() const { return next_free_row_ - FirstQsoRow; }
    /// The row of the QSO written last, or the one before the next free row. A free row that stood before QSO rows
    /// takes a QSO, and then the next free row lies behind those rows.
    int LastQsoRow() const;
    /// After the log was read again: the QSO written last is the last one still, while the log ends where it did.
    void KeepLastQso(const LogFile& before);
    /// The next free row, when its marker says neither "used" nor "free".
    std::optional<int> DamagedRow() const;

    /// Blank outside the file.
    LogRow Row(int number) const { return LogRow{file_.Get(number)}; }
    LogRow Header() const { return Row(HeaderRowNumber); }
    ContestMode HeaderMode() const { return ContestModeOf(Header().At(header_row::ModeChar)); }
    std::optional<Contest> HeaderContest() const;

    void Put(int number, const LogRow& row);
    void Save() { file_.Save(Sync::Yes); }
    /// After changing many rows: a kill leaves the log as it was or with all of them.
    void SaveWhole() { file_.SaveWhole(); }
    void Write(int number, const LogRow& row);
    /// Writes a QSO into the next free row with its QSO number and marker, and returns that row's number.
    /// Without a free row the log is full (1003).
    int Append(LogRow row);
    /// The last QSO's row becomes the next free row.
    void DeleteLastQso();
    /// Writes the next free row and the time into the header.
    void StampHeader(std::string_view hhmm);

private:
    char MarkerOf(int number) const;
    void FindNextFreeRow(int from);

    RecordFile file_;
    int next_free_row_ = FirstQsoRow;
    std::optional<int> appended_row_;
};

/// What a program asks of a log before it works on it.
struct LogDemands {
    int fewest_records;
    int records_behind_free_row;
    bool known_contest;
    bool writable = false;  ///< better to fail at the start than at the first QSO
};

inline constexpr LogDemands LoggerDemands{
    .fewest_records = 500, .records_behind_free_row = 1, .known_contest = false, .writable = true};
inline constexpr LogDemands ToolDemands{.fewest_records = 200, .records_behind_free_row = 3, .known_contest = true};

/// LOGI.ASC ends where its four-digit QSO numbers do: VESKUTIL makes it no longer.
inline constexpr int MostLogRecords = 10'000;
/// A merge leaves at least these free rows behind the QSOs that it takes.
inline constexpr int FreeRowsAfterMerge = 10;

/// How many QSOs of a second log a merge takes into a log of `records` records whose next free row is `next_free_row`.
constexpr int MergeRoom(int records, int next_free_row) {
    return records - next_free_row - FreeRowsAfterMerge - FirstQsoRow;
}
/// What a merge takes at most: into an empty LOGI.ASC of the most records.
inline constexpr int MostMergedQsos = MergeRoom(MostLogRecords, FirstQsoRow);

/// Throws `SuiteError`: 1002 for a short log or a bad marker (with its row), 1001 for an unknown contest, 1003 when
/// full; `PcError` where a folder stands in the place of the log.
LogFile OpenLog(const Drives& drives, std::string_view name, const LogDemands& demands);

/// The log backup and the copy log draw warning 1016 beyond this length.
inline constexpr std::int64_t LongestRunningFile = 600'000;

/// Gives a new log backup the header row as its first line. Both return the backup's length.
std::int64_t StartLogBackup(const Drives& drives, std::string_view backup, const LogRow& header);
std::int64_t AppendLogBackup(const Drives& drives, std::string_view backup, std::string_view line);
/// Lines that have waited for a backup go in together, all of them or none.
std::int64_t AppendLogBackup(const Drives& drives, std::string_view backup, const Lines& lines);

}  // namespace vesk

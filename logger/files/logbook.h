#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "logger/files/log_backup.h"
#include "logger/records/name_file.h"
#include "logger/records/station_config.h"
#include "logger/scoring/scorer.h"

namespace vesk::logger {

/// The files that are checked before anything else is read. Throws their `SuiteError`; a bad name file is a warning.
struct CheckedFiles {
    explicit CheckedFiles(Pc& pc);

    LogFile log;
    NameFile names;
    PrefixFile prefixes;
};

/// Takes the folder of the RAM drive where the working copy of the call index lies, for the rest of the run: two
/// loggers that worked on one copy would each count the other's calls, and save the other's index into its folder.
void HoldCallIndex(Drives& drives, std::optional<char> ram_drive);

/// "ERROR#1008 ...", for a call that the index has no room for.
std::string IndexFullText(std::string_view call);
inline constexpr int IndexFullColumn = 31;

/// The log and all that has to stay in step with it: its backup, the call index, the worked marks, the multipliers
/// and the names. Every change is on the disk when its function returns.
class Logbook {
public:
    enum class IndexUse { Rebuild, TakeCheckpoint };
    enum class Ending { Orderly, AfterFailure };

    Logbook(Pc& pc, const StationConfig& config);

    void StartBackup(const LogRow& header) { backup_.Start(header); }
    void Open(CheckedFiles files, const ContestRules& rules, WpxFile multipliers, IndexUse index_use);
    /// After a program that may have changed any of the files.
    void Reopen();
    /// After a program that reads the log and the prefix file.
    void ReopenLogAndPrefixes();
    void ChangeRules(const ContestRules& rules);
    /// False before `Open`, after `Close`, and when a file has failed its check: there is nothing to save then.
    bool IsOpen() const { return is_open_; }
    /// Stamps the header and writes the checkpoint.
    void Close(Ending ending);
    /// After `Close`: the lines that are in no backup, since neither place took them in the whole run.
    std::size_t LinesWithoutBackup() const { return backup_.WaitingLines(); }

    const LogFile& Log() const { return contents_.value().log; }
    const NameFile& Names() const { return contents_.value().names; }
    const Scorer& Scoring() const { return contents_.value().scorer; }
    Contest CurrentContest() const { return Scoring().Rules().contest; }
    bool IsEveryday() const { return CurrentContest() == Contest::Everyday; }
    int LastRow() const { return Log().LastQsoRow(); }
    bool IsFull() const;
    /// What the OH contests pass on from one QSO to the next.
    std::string PreviousExchange() const;

    /// Scores a QSO and logs it.
    void LogQso(const LogRow& qso);
    /// Files the name in the exchange of the last QSO, unless that is a contest QSO.
    NameFile::Added AddName();
    void StoreQtcCounters(int pointer, int next_group);
    /// What the backup has met with since the last call, each once a run.
    std::vector<BackupNotice> TakeBackupNotices() { return backup_.TakeNotices(); }

    /// The score that a row would get in the last QSO's place.
    Score PreviewLastQso(const LogRow& edited) const;
    void ReplaceLastQso(const LogRow& edited);
    /// In a WAEDC log the header takes the QTC counters that hold good without the QSO, where they change, in the one
    /// write that frees its row.
    void DeleteLastQso(std::optional<std::pair<int, int>> qtc_counters = std::nullopt);

private:
    struct Contents {
        LogFile log;
        NameFile names;
        Scorer scorer;
    };

    void Take(CheckedFiles files, const ContestRules& rules, WpxFile multipliers);
    void RefillCallIndex();
    void TakeBackLastQso();
    bool HasQsosBehindLastQso() const;
    void RecountQsos();
    void StoreQtcHeader(LogRow header);
    void Count(const Score& score);

    Pc& pc_;
    std::string own_call_;
    std::string index_name_;
    LogBackup backup_;
    std::optional<Contents> contents_;
    bool is_open_ = false;
};

}  // namespace vesk::logger

#include "logger/files/logbook.h"

#include <utility>

#include "logger/files/failure.h"

namespace vesk::logger {
namespace {

constexpr int RecordsKeptFree = 2;

NameFile ScanNameFile(Pc& pc) {
    NameFile names{pc.drives};
    if (names.IsDamaged()) ShowWarning(pc, ErrorNumber::NameFileDamaged);
    return names;
}

std::string IndexNameOn(std::optional<char> ram_drive) {
    return ram_drive ? Concat(*ram_drive, ':', CallIndexName) : std::string{CallIndexName};
}

/// The error screen knows only the numbers, so the failure says what became of the QSO.
PcError LogNotWritten(const PcError& error, const LogRow& qso, const std::optional<std::string>& backup) {
    const std::string kept = backup ? "is only in the backup " + *backup : "is in no backup either";
    return {error.Code(),
            Concat(LogFileName, " cannot be written (", error.what(), "): the QSO with ", FullCall(qso), ' ', kept)};
}

/// A number that fills its field gives up its leading blank, not its last digit.
void SetCounter(LogRow& header, Field field, int number) { header.Set(field, Right(NumText(number), field.Width())); }

/// The working copy of the call index lies on the RAM drive for the whole run, so a missing one ends the run at once,
/// named as the station configuration names it.
void CheckRamDrive(const Drives& drives, std::optional<char> ram_drive) {
    const std::optional<std::string> missing = ram_drive ? MissingDrive(drives, *ram_drive) : std::nullopt;
    if (missing) {
        throw PcError(ErrorCode::DriveNotReady,
                      Concat("The VIRTUAL DISK ", *ram_drive, ": of ", StationConfigName, " is missing. ", *missing));
    }
}

}  // namespace

CheckedFiles::CheckedFiles(Pc& pc)
    : log(OpenLog(pc.drives, LogFileName, LoggerDemands)), names(ScanNameFile(pc)), prefixes(pc.drives) {}

void HoldCallIndex(Drives& drives, std::optional<char> ram_drive) {
    if (ram_drive) drives.HoldFolderOf(IndexNameOn(ram_drive));
}

std::string IndexFullText(std::string_view call) {
    return Concat("ERROR#1008 RAM is full, row=", Printed(HashCall(call).bucket),
                  " Call=", Left(call, qso_row::Call.Width()));
}

Logbook::Logbook(Pc& pc, const StationConfig& config)
    : pc_(pc),
      own_call_(config.own.call),
      index_name_(IndexNameOn(config.RamDrive())),
      backup_(pc, config.BackupPath()) {
    CheckRamDrive(pc.drives, config.RamDrive());
    HoldCallIndex(pc.drives, config.RamDrive());
}

// Opening and closing

void Logbook::Open(CheckedFiles files, const ContestRules& rules, WpxFile multipliers, IndexUse index_use) {
    const bool reuse = index_use == IndexUse::TakeCheckpoint;
    if (reuse && index_name_ != CallIndexName) pc_.commands.Copy(CallIndexName, index_name_);
    Take(std::move(files), rules, std::move(multipliers));
    if (reuse && contents_->scorer.Index().TakeCheckpoint(Log())) {
        pc_.screen.PrintLine("----CHECKPOINT START----");
        contents_->scorer.Save();
        is_open_ = true;
        return;
    }
    pc_.screen.PrintLine("WAIT!! Maintenance of RAM1.HAM running");
    RefillCallIndex();
}

void Logbook::Reopen() {
    is_open_ = false;
    VoidCheckpoint(pc_.drives);
    const ContestRules rules = Scoring().Rules();
    CheckedFiles files{pc_};
    files.log.KeepLastQso(Log());
    Take(std::move(files), rules, OpenWpxFile(pc_.drives, rules.contest, ShortestWpxFileForLogger));
    RefillCallIndex();
}

void Logbook::ReopenLogAndPrefixes() {
    if (!std::exchange(is_open_, false)) return;
    LogFile log = OpenLog(pc_.drives, LogFileName, LoggerDemands);
    log.KeepLastQso(Log());
    contents_->log = std::move(log);
    contents_->scorer.ChangePrefixFile(PrefixFile{pc_.drives});
    is_open_ = true;
}

void Logbook::Take(CheckedFiles files, const ContestRules& rules, WpxFile multipliers) {
    CallIndex index{pc_.drives, index_name_};
    Scorer scorer(ScoringPass::Live, rules, own_call_, std::move(files.prefixes), std::move(index),
                  std::move(multipliers));
    scorer.RebuildWpxFile(files.log);
    contents_ = Contents{std::move(files.log), std::move(files.names), std::move(scorer)};
}

void Logbook::RefillCallIndex() {
    const std::vector<int> left_out = contents_->scorer.RefillCallIndex(Log());
    contents_->scorer.Save();
    is_open_ = true;
    for (const int row : left_out)
        pc_.screen.PrintLine(Blanks(IndexFullColumn - 1) + IndexFullText(FullCall(Log().Row(row))));
    if (!left_out.empty()) PromptWarning(pc_, ErrorNumber::CallIndexFull);
}

void Logbook::ChangeRules(const ContestRules& rules) {
    Scorer& scorer = contents_->scorer;
    scorer.ChangeRules(rules, OpenWpxFile(pc_.drives, rules.contest, ShortestWpxFileForLogger));
    scorer.RebuildWpxFile(Log());
    scorer.Save();
}

void Logbook::Close(Ending ending) {
    backup_.WriteWaitingLines();
    if (!std::exchange(is_open_, false)) return;
    CallIndex& index = contents_->scorer.Index();
    contents_->log.StampHeader(pc_.clock.Stamp().hhmm);
    if (ending == Ending::Orderly) {
        index.SaveCheckpoint(Log());
    } else {
        index.SaveWithoutCheckpoint();
    }
    if (index_name_ != CallIndexName) pc_.commands.Copy(index_name_);
}

// QSOs

bool Logbook::IsFull() const { return Log().NextFreeRow() > Log().RecordCount() - RecordsKeptFree; }

std::string Logbook::PreviousExchange() const {
    const std::string passed_on = Log().Row(LastRow())[qso_row::PassedOnExchange];
    return Log().QsoCount() == 0 || Contains(passed_on, ' ') ? Log().Header()[header_row::FirstExchange] : passed_on;
}

void Logbook::LogQso(const LogRow& qso) {
    const Score score = Scoring().ScoreExchange(qso);
    try {
        contents_->log.Append(score.row);
    } catch (const PcError& error) {
        throw LogNotWritten(error, score.row, backup_.Rescue(Log().Row(LastRow()).Text()));
    }
    Count(score);
}

/// The backup comes last: whatever becomes of it, the QSO is in the log and counted.
void Logbook::Count(const Score& score) {
    contents_->scorer.Count(score, LastRow());
    if (HasQsosBehindLastQso()) RecountQsos();
    contents_->scorer.Save();
    backup_.Append(Log().Row(LastRow()).Text());
}

NameFile::Added Logbook::AddName() {
    if (IsContest(CurrentContest())) return NameFile::Added::No;
    const LogRow qso = Log().Row(LastRow());
    return contents_->names.AddName(FullCall(qso), qso[qso_row::Exchange]);
}

void Logbook::StoreQtcCounters(int pointer, int next_group) {
    LogRow header = Log().Header();
    SetCounter(header, header_row::QtcPointer, pointer);
    SetCounter(header, header_row::NextQtcGroup, next_group);
    StoreQtcHeader(header);
}

/// The next free row goes with the counters, for the rows that they hold good for: a group whose row the header has
/// not caught up with is counted at the next start.
void Logbook::StoreQtcHeader(LogRow header) {
    header.Set(header_row::NextFreeRow, NumText(Log().NextFreeRow()));
    if (header != Log().Header()) contents_->log.Write(HeaderRowNumber, header);
}

Score Logbook::PreviewLastQso(const LogRow& edited) const {
    Scorer trial = Scoring();
    trial.TakeBackLastQso(Log());
    return trial.ScoreExchange(trial.WithoutMarks(edited));
}

void Logbook::ReplaceLastQso(const LogRow& edited) {
    TakeBackLastQso();
    const Score score = Scoring().ScoreExchange(Scoring().WithoutMarks(edited));
    contents_->log.Write(LastRow(), score.row);
    Count(score);
}

void Logbook::DeleteLastQso(std::optional<std::pair<int, int>> qtc_counters) {
    const bool qsos_behind = HasQsosBehindLastQso();
    TakeBackLastQso();
    contents_->log.DeleteLastQso();
    if (CurrentContest() == Contest::Waedc) {
        LogRow header = Log().Header();
        if (qtc_counters) {
            SetCounter(header, header_row::QtcPointer, qtc_counters->first);
            SetCounter(header, header_row::NextQtcGroup, qtc_counters->second);
        }
        StoreQtcHeader(header);
    }
    if (qsos_behind) RecountQsos();
    contents_->scorer.Save();
    backup_.Append("----QSO DELETED----");
}

/// Only where a free row stood before QSO rows: filling it takes those rows into the log, and freeing it again leaves
/// them out, as the next start would find it. The call index and the multipliers then follow the log.
bool Logbook::HasQsosBehindLastQso() const { return LastRow() != Log().NextFreeRow() - 1; }

void Logbook::RecountQsos() {
    static_cast<void>(contents_->scorer.RefillCallIndex(Log()));  // a full index leaves them out, as a start does
    contents_->scorer.RebuildWpxFile(Log());
}

/// The log may come back to the length that the checkpoint names, with another call in its last row.
void Logbook::TakeBackLastQso() {
    VoidCheckpoint(pc_.drives);
    if (index_name_ != CallIndexName) VoidCheckpoint(pc_.drives, index_name_);
    contents_->scorer.TakeBackLastQso(Log());
}

}  // namespace vesk::logger

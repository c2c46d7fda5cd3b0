#include "tools/rescore.h"

#include <algorithm>

#include "logger/records/message_file.h"
#include "logger/records/station_config.h"
#include "logger/scoring/scorer.h"
#include "tools/console.h"
#include "tools/country_dialogue.h"
#include "tools/log_view.h"

namespace vesk::tools {
namespace {

constexpr int LogHeaderRow = ScoredQsoRow - 2;

bool IsUndecided(const LogRow& qso) { return qso.At(qso_row::CountryPointer) == pointer::Ambiguous; }

/// The run rewrites the file, so it holds the file's folder from here on.
std::string AskFileName(Pc& pc, std::string_view kind, std::string_view usual) {
    constexpr int ShortestName = 4;
    pc.screen.SetColour(colour::Bright);
    std::string name = AskOr(pc, Concat(kind, " FILE  (Enter only = ", usual, ") ??"), usual, ShortestName);
    RefuseMistypedName(pc.drives, name, usual);
    pc.drives.HoldFolderOf(name);
    return name;
}

std::string ReadOwnCall(const Drives& drives) {
    const std::optional<std::string> line = ReadConfigurationLine(drives);
    if (!line) throw FinalWarning{"VESKTNC0.HAM missing", colour::Warning};
    const std::optional<std::string> call = OwnCallIn(*line);
    if (!call) throw FinalWarning{"Call missing in VESKTNC0.HAM", colour::Warning};
    return *call;
}

/// A scorer that has counted nothing yet.
Scorer StartScorer(const Drives& drives, const OpenedLog& log, PrefixFile prefixes) {
    WpxFile multipliers = OpenWpxFile(drives, log.contest, ShortestWpxFileForTools);
    ContestRules rules = LoadCw0(drives, log.file);
    const std::string own_call = ReadOwnCall(drives);
    prefixes.ClearWorkedMarks();
    return {ScoringPass::Rescore, std::move(rules),  own_call,
            std::move(prefixes),  CallIndex{drives}, std::move(multipliers)};
}

void ShowCountries(Screen& screen, const Score& score, int row_number) {
    constexpr int MostLines = 6;
    constexpr int NameWidth = 20;
    screen.ClearRows(1, LogHeaderRow);
    screen.MoveTo(1, 1);
    for (const Country& country : score.countries.matches) {
        if (screen.Cursor().row > MostLines) break;
        screen.Print(CountryLine(country, NameWidth));
        screen.PrintLine(country.is_new ? "NEW" : " ", Blinking(colour::Normal));
    }
    if (!BandOf(score.row)) {
        screen.Beep();
        screen.MoveTo(3, 1);
        screen.PrintLine("ERROR# in LOGI.ASC  Mhz > 50 !! ");
    }
    if (score.index.full) {
        screen.PrintLine(Concat("ERROR#1008  RAM is full, row=", Printed(score.index.bucket),
                                "  Call= ", score.row[qso_row::Call], "  QSO= ", Printed(row_number)));
    }
}

class RescoreRun {
public:
    RescoreRun(Pc& pc, OpenedLog& log, Scorer scorer, std::string prefix_file_name, bool trace)
        : pc_(pc),
          log_(log),
          scorer_(std::move(scorer)),
          prefix_file_name_(std::move(prefix_file_name)),
          trace_(trace) {}

    void ScoreRow(int number);
    void Save();

private:
    void Show(const Score& score, int number);
    Score Decided(Score score, const std::string& typed) const;
    void EditPrefixFile();
    void TraceStop();

    Pc& pc_;
    OpenedLog& log_;
    Scorer scorer_;
    std::string prefix_file_name_;
    bool trace_;
};

void RescoreRun::ScoreRow(int number) {
    Score score = scorer_.ScoreExchange(log_.file.Row(number));
    log_.file.Put(number, score.row);
    Show(score, number);
    if (IsUndecided(score.row)) {
        const std::string typed = CorrectCountryNumber(pc_, [this] { EditPrefixFile(); });
        score = Decided(std::move(score), typed);
        log_.file.Put(number, score.row);
    } else if (pc_.keyboard.ReadKey() || trace_) {
        TraceStop();
    }
    scorer_.Count(score, number);
}

void RescoreRun::Show(const Score& score, int number) {
    Screen& screen = pc_.screen;
    ShowCountries(screen, score, number);
    screen.MoveTo(LogHeaderRow, 1);
    screen.SetColour(colour::YellowOnGreen);
    PrintLogHeaderLines(screen, log_.contest);
    screen.SetColour(colour::Normal);
    PrintLogRow(screen, log_, number);
}

/// "C" and a number is taken on trust, as a new country. With the "?" left standing, the QSO is scored for that
/// country, and stays in doubt only if it would be the first one with it on the band.
Score RescoreRun::Decided(Score score, const std::string& typed) const {
    std::string decided = typed;
    if (const int number = CountryNumberIn(typed); number > 0) {
        score.countries = scorer_.LookUpCountry(number, BandOf(score.row));
        if (typed.starts_with(pointer::Ambiguous) && !score.countries.matches.empty()) {
            score = scorer_.ScoreExchange(score.row, score.countries);
            if (IsWorked(score.countries.matches.back().record, BandOf(score.row).value())) decided.clear();
        }
    }
    score.row.Set(qso_row::CountryPointer, decided);
    return score;
}

/// The file on the disk still has its old worked marks, so those of this run are carried over into it.
void RescoreRun::EditPrefixFile() {
    pc_.commands.Edit(prefix_file_name_);
    PrefixFile edited{pc_.drives, prefix_file_name_};
    edited.ClearWorkedMarks();
    const PrefixFile& counted = scorer_.Prefixes();
    for (int number = 1; number <= std::min(edited.TableEndRecord(), counted.TableEndRecord()); ++number) {
        PrefixRecord record = edited.Get(number);
        record.Set(prefix_record::WorkedMarks, counted.Get(number)[prefix_record::WorkedMarks]);
        edited.Put(number, record);
    }
    scorer_.ChangePrefixFile(std::move(edited));
}

void RescoreRun::TraceStop() {
    pc_.screen.PrintLines({"", "Enter....Continue     T.....Trace      Q.....Exit to DOS"});
    const char key = WaitUpperKey(pc_);
    if (key == 'Q') {
        pc_.screen.Beep();
        throw EndOfRun{};
    }
    trace_ = key != ascii::Enter;
    pc_.screen.ClearRows(ScoredQsoRow + 1, ScreenRows);
}

/// Each file is written beside itself and renamed, so that a kill leaves it either as it was or re-scored.
void RescoreRun::Save() {
    // The index goes first, and with it the checkpoint that would let the logger trust it.
    if (log_.contest == Contest::Everyday) {
        scorer_.Index().Recreate();
    } else {
        scorer_.RefillCallIndex(log_.file);
    }
    scorer_.Index().SaveWhole();
    // The log, which all the rest is counted from, comes before its worked marks. A kill between the two leaves the
    // marks of before the run, and the next run counts them again.
    log_.file.SaveWhole();
    scorer_.SaveWhole();
}

void ReportUndecidedRows(Pc& pc, const LogFile& log) {
    Screen& screen = pc.screen;
    screen.Clear();
    screen.MoveTo(LastTextRow, 1);
    int count = 0;
    for (int number = FirstQsoRow; number < log.NextFreeRow(); ++number) {
        if (!IsUndecided(log.Row(number))) continue;
        const std::string qso_number = Printed(number - 1);
        if (++count == 1) screen.Print("Error in QSO Nr");
        if (screen.Cursor().column + Length(qso_number) > ScreenColumns) screen.PrintLine();
        screen.Print(qso_number);
    }
    if (count == 0) return;
    screen.Beep();
    screen.PrintLine();
    screen.PrintLine(Printed(count) + " Error(s) in LOGI.ASC column 70 = ? ", colour::Warning);
    screen.PrintLine();
    PromptOneKey(pc);
}

}  // namespace

void RescoreLog(Pc& pc) {
    Screen& screen = pc.screen;
    ShowConfigTitle(pc);
    screen.MoveTo(10, 1);
    screen.PrintLines({"Update Country pointers in LOGI.ASC and PREFIX.ASC", ""});
    OpenedLog log{pc.drives, AskFileName(pc, "LOG", LogFileName)};
    const std::string prefix_file_name = AskFileName(pc, "PREFIX", DefaultPrefixFileName);
    PrefixFile prefixes{pc.drives, prefix_file_name};

    screen.PrintLines({"", "------------", "T......Trace", "Q......Exit ", "Y......Cont.", "------------"});
    const char key = PromptOneKey(pc);
    if (key == 'Q') return;
    screen.PrintLine("---WAIT---");
    RescoreRun run{pc, log, StartScorer(pc.drives, log, std::move(prefixes)), prefix_file_name, key == 'T'};

    screen.Clear();
    for (int number = FirstQsoRow; number < log.file.NextFreeRow(); ++number) run.ScoreRow(number);
    screen.PrintLine("WAIT!! Maintenance of RAM1.HAM running");
    run.Save();
    ReportUndecidedRows(pc, log.file);
}

}  // namespace vesk::tools

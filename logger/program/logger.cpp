// A run of the logger: the load menu, the opening and saving of the files, and every way out.
#include "logger/program/logger.h"

#include <memory>

#include "logger/files/failure.h"
#include "logger/program/wiring.h"

namespace vesk::logger {
namespace {

constexpr char QuitKey = 'Q';
constexpr char RebuildKey = 'D';
constexpr int FewestFaultsNoted = 2;

constexpr std::pair<char, std::string_view> FolderKeys[] = {
    {'C', "\\CW"}, {'R', "\\RTTY"}, {'T', "\\TEST"}, {'S', "\\SSB"}, {'P', "\\PSK"}, {'H', "\\HELL"},
};

// clang-format off
constexpr std::string_view LoadMenu[] = {
    "----LOAD-MENU------",
    "D...Write RAM1.HAM ",
    "Q...Quit           ",
    "[Enter]...Continue ",
    "-------------------",
};
constexpr std::string_view DualPortLoadMenu[] = {
    "╔════LOAD-MENU═════╗"_cp,
    "║D...Write RAM1.HAM║"_cp,
    "║Q...Quit          ║"_cp,
    "║[Enter]...Continue║"_cp,
    "╚══════════════════╝"_cp,
};
// clang-format on

/// VESKSUB's error screen opens over the logger's screen and knows only the numbers: what failed stands above it, and
/// again after the run.
void ShowReason(Screen& screen, std::string_view reason, std::optional<int> last_row = std::nullopt) {
    const Lines lines = BrokenAtBlanks(reason, ScreenColumns);
    if (last_row) screen.MoveTo(*last_row - Length(lines) + 1, 1);
    for (const std::string& line : lines) {
        // Over the logger's screen a line covers whatever stood on its row.
        screen.PrintLine(last_row ? LeftJustified(line, ScreenColumns) : line, colour::Warning);
    }
}

/// Before the load menu, so that a second logger that would work on the same copy of the call index is refused at
/// once. The configuration that the run uses is read at the first load, in the folder chosen by then.
void HoldRamDrive(Drives& drives) {
    std::optional<std::string> line;
    try {
        if (drives.Exists(StationConfigName)) line = ReadConfigurationLine(drives);
    } catch (const PcError&) {
        return;  // the first load reports it
    }
    if (line) HoldCallIndex(drives, RamDriveIn(*line));
}

class Run {
public:
    Run(Pc& pc, LoggerBuild build) : pc_(pc), build_(build), copy_log_(pc), messages_(pc, build) {}

    ExitStatus ToTheEnd();

private:
    bool IsDualPort() const { return build_ == LoggerBuild::Veskodsp; }
    std::string_view ProgramName() const { return IsDualPort() ? "VESKODSP" : "VESKO"; }
    void ClearScreen();

    void Operate();
    char ShowLoadMenu();
    bool ChooseFolder(char key);
    void Load(bool rebuild_index);
    void InitTncs(const LogRow& header);
    void FinishStartUp();

    void ErrorExit(const Failure& failure);
    void StopTransmitting();
    void SaveFiles(Logbook::Ending ending);
    std::string UnbackedLinesWarning() const;
    void QuitProgram();

    Pc& pc_;
    LoggerBuild build_;
    CopyLog copy_log_;
    Messages messages_;
    std::unique_ptr<Wiring> station_;  ///< once the TNCs have been started
    std::string_view working_folder_;
    bool hung_up_ = false;
};

ExitStatus Run::ToTheEnd() {
    HoldRamDrive(pc_.drives);
    try {
        FailingWith(0, [this] {
            try {
                Operate();
            } catch (const HangUp&) {
                hung_up_ = true;
                StopTransmitting();
                // The copy log tells that the QSO that was going on when the window closed kept no group.
                if (station_) station_->flow.TakeBackUnloggedGroup();
                SaveFiles(Logbook::Ending::Orderly);
            }
            QuitProgram();
        });
        return ExitStatus::Done;
    } catch (const Failure& failure) {
        ErrorExit(failure);
        return ExitStatus::Failed;
    }
}

void Run::ClearScreen() {
    pc_.screen.SetColour(colour::Normal);
    pc_.screen.Clear();
}

void Run::Operate() {
    ClearScreen();
    pc_.screen.Beep();
    pc_.screen.PrintLine("---- Power on TNC(s) ----");
    for (;;) {
        const char key = ShowLoadMenu();
        StopTransmitting();
        SaveFiles(Logbook::Ending::Orderly);
        if (key == QuitKey) return;
        if (!ChooseFolder(key)) continue;
        Load(key == RebuildKey);
        station_->flow.MainLoop();
        pc_.screen.MoveTo(1, 1);
    }
}

char Run::ShowLoadMenu() {
    pc_.screen.PrintLine(Concat(" QZ7RX-HAM SYSTEM 6.4  ", ProgramName(), ' '), colour::YellowOnRed);
    for (const std::string_view line : IsDualPort() ? DualPortLoadMenu : LoadMenu)
        pc_.screen.PrintLine(line, colour::Warning);
    return station_ ? station_->input.ReadMenuKey() : Upper(pc_.keyboard.WaitForCharacter());
}

/// False for a folder that this station does not have: a key pressed by mistake must not end the run.
bool Run::ChooseFolder(char key) {
    for (const auto& [folder_key, folder] : FolderKeys) {
        if (key != folder_key || IsDualPort()) continue;
        if (!pc_.drives.IsFolder(folder)) {
            pc_.screen.Beep();
            return false;
        }
        working_folder_ = folder;
    }
    if (!working_folder_.empty()) pc_.drives.ChangeFolder(working_folder_);
    return true;
}

void Run::Load(bool rebuild_index) {
    const Clock& clock = pc_.clock;
    copy_log_.OpenCopyLog();
    copy_log_.Write(
        {Concat("####!!!!---  ", ProgramName(), ".EXE at initial load  ", clock.ClockDate(), '/', clock.ClockTime())});
    CheckedFiles files{pc_};
    messages_.LoadCurrentContest(files.log.Header(), rebuild_index);
    const ContestRules& rules = messages_.File().rules;

    ClearScreen();
    if (rules.contest != Contest::Everyday) pc_.screen.PrintLine("INIT VESKWPX.WPX ---WAIT---");
    WpxFile multipliers = OpenWpxFile(pc_.drives, rules.contest, ShortestWpxFileForLogger);
    if (!station_) InitTncs(files.log.Header());
    pc_.screen.SetColour(colour::Bright);
    station_->logbook.Open(std::move(files), rules, std::move(multipliers),
                           rebuild_index ? Logbook::IndexUse::Rebuild : Logbook::IndexUse::TakeCheckpoint);
    FinishStartUp();
}

void Run::InitTncs(const LogRow& header) {
    pc_.screen.PrintLine("INIT TNC, --- WAIT---");
    auto station = std::make_unique<Wiring>(pc_, ReadTncConfig(pc_.drives, build_), messages_, copy_log_);
    station->tncs.InitTncs();
    station_ = std::move(station);
    station_->tncs.Link().Listen(
        [this](TncId from, std::string_view bytes) { station_->windows.Receive(from, bytes); });
    station_->logbook.StartBackup(header);
}

void Run::FinishStartUp() {
    Wiring& station = *station_;
    Logbook& logbook = station.logbook;
    station.qtc = QtcTraffic{logbook.Log().Header()};
    const bool waedc = logbook.CurrentContest() == Contest::Waedc;
    if (waedc && (station.qtc.CatchUpWithLastQso(logbook.Log()) || station.qtc.CatchUpWithDeletedQso(logbook.Log())))
        logbook.StoreQtcCounters(station.qtc.GroupStart(), station.qtc.NextGroup());
    station.qso.start_row = logbook.Log().NextFreeRow();
    if (IsDualPort()) station.qso.unlogged_call.clear();
    station.switches.dupe_check = true;
    station.switches.transmit_on = !logbook.IsEveryday() && station.tncs.Mode().main != MainMode::Ssb;
    station.view.load_menu_wanted = false;
    station.companions.RunBeforeShellHook();
    station.companions.RunAfterShellHook();
}

/// The transmitter is stopped first: the error screen waits for the operator.
void Run::ErrorExit(const Failure& failure) {
    Lines reasons = {failure.reason};
    const auto attempt = [&reasons](auto step) {
        try {
            FailingWith(0, step);
        } catch (const Failure& further) {
            reasons.push_back(further.reason);
        }
    };
    if (failure.code != ErrorCode::None) pc_.screen.Beep();
    attempt([this] { StopTransmitting(); });
    const std::string note =
        Concat("Error trap at ", pc_.clock.ClockTime(), "Z (ERROR-NR/DOS/RR)= VESKSUB ", failure.Numbers());
    copy_log_.Write({note});
    constexpr int RowAboveErrorScreen = 12;
    if (!failure.reason.empty()) ShowReason(pc_.screen, failure.reason, RowAboveErrorScreen);
    pc_.commands.Run(SuiteProgram::Vesksub, Trim(failure.Numbers()));
    ClearScreen();
    attempt([this] { SaveFiles(Logbook::Ending::AfterFailure); });
    attempt([this] { QuitProgram(); });

    pc_.screen.PrintLine(note, colour::Warning);
    std::erase(reasons, "");
    for (const std::string& reason : reasons) ShowReason(pc_.screen, reason);
}

void Run::StopTransmitting() {
    if (!station_) return;
    station_->transmitter.Stop();
    station_->tncs.StopKeyedTncs();
}

void Run::SaveFiles(Logbook::Ending ending) {
    if (!station_) return;
    ClearScreen();
    if (!station_->logbook.IsOpen()) return;
    pc_.screen.PrintLine("SAVING FILES!!");
    station_->logbook.Close(ending);
    if (const std::string warning = UnbackedLinesWarning(); !warning.empty()) copy_log_.Write({warning});

    const auto [overflows, io_errors] = station_->tncs.Link().Faults();
    if (overflows >= FewestFaultsNoted || io_errors >= FewestFaultsNoted) {
        copy_log_.Write({Concat(pc_.clock.ClockTime(), " COM-OVERRUN=", Printed(overflows),
                                "  COM-I/O ERROR=", Printed(io_errors))});
    }
    station_->companions.RunBeforeShellHook();
    copy_log_.Write({"####!!!!---END--- " + pc_.clock.ClockTime()});
}

void Run::QuitProgram() {
    if (station_) {
        LinkState& link = station_->tncs.State();
        link.active = TncId::Tnc1;
        link.command_mode = false;
        const bool logs_off = link.cluster_connected && !hung_up_;
        if (logs_off) station_->cluster.RunClusterScreen();
        if (logs_off || IsDualPort()) ClearScreen();
        station_->tncs.CloseTncs();
    }
    if (IsDualPort()) pc_.screen.PrintLine("TU 73s BYE", colour::Normal);
    // The warning line has gone with the QSO screen, and the window may be closed before anyone reads this one.
    if (const std::string warning = UnbackedLinesWarning(); !warning.empty()) ShowReason(pc_.screen, warning);
}

/// Empty while every line of the run is in a backup.
std::string Run::UnbackedLinesWarning() const {
    const std::size_t unwritten = station_ ? station_->logbook.LinesWithoutBackup() : 0;
    if (unwritten == 0) return {};
    const std::string lines =
        unwritten == 1 ? std::string{"line of the run is"} : Concat(std::to_string(unwritten), " lines of the run are");
    return Concat("WARNING!! 1019, the last ", lines,
                  " in no backup: LOGI_BAK.BAK fails on its drive and here, or another program holds it. LOGI.ASC "
                  "has the QSOs.");
}

}  // namespace

ExitStatus RunVesko(Pc& pc, const std::string& /*tail*/) { return Run{pc, LoggerBuild::Vesko}.ToTheEnd(); }
ExitStatus RunVeskodsp(Pc& pc, const std::string& /*tail*/) { return Run{pc, LoggerBuild::Veskodsp}.ToTheEnd(); }

}  // namespace vesk::logger

/*
 * Leads the operator from a distribution folder to a configured station. `RunSetup` asks for a
 * drive, makes the two working folders and copies the distribution, then switches `pc.drives` to
 * the everyday folder, from which the later steps work. These steps run VESKSUB and VESKUTIL as
 * separate programs, and the station and everyday log steps also test what the program has left
 * behind. Whether the demo log went in is carried on to the closing screen. Q at a key prompt, a
 * failed program or a failed test throws `Halt`, which skips the remaining steps.
 */
#include "help/installer.h"

#include <map>

#include "help/halt.h"
#include "help/installed_files.h"
#include "logger/records/log.h"
#include "logger/records/prefix_file.h"
#include "logger/records/station_config.h"

namespace vesk::help {
namespace {

constexpr std::string_view StationBox = R"(
╔════════════════ SETUP step 1 ════════════════╗
║  MD \VESKRTTY and copy for normal QSO done   ║
║                                              ║
║ -------------- Next step: ------------------ ║
║               VESKSUB TNC                    ║
║ TNC/COM-port and Rig control config program  ║
╚══════════════════════════════════════════════╝)"_cp;

constexpr std::string_view BearingsBox = R"(
╔══════════════ SETUP step 2 ══════════════════╗
║ --------------Next step: ------------------- ║
║ Distances and Bearings calculation for files:║
║ PREFIX.ASC,   PREFIX.ARR  and  PREFIX.WAE    ║
╚══════════════════════════════════════════════╝)"_cp;

constexpr std::string_view ContestFolderBox = R"(
╔══════════════ SETUP step 3 ══════════════════╗
║        Distances and Bearings done           ║
║                                              ║
║ --------------Next step: ------------------- ║
║ Copy files for Contest   \VESKTEST\          ║
╚══════════════════════════════════════════════╝)"_cp;

constexpr std::string_view EverydayLogBox = R"(
╔══════════════ SETUP step 4 ══════════════════╗
║ File copy done for Contest         \VESKTEST\║
║                                              ║
║ --------------Next step: ------------------- ║
║ VESKUTIL INSTALLQSO      (config normal QSO) ║
║                                              ║
║(Digital mode (0) and normal QSO (5) selected)║
╚══════════════════════════════════════════════╝)"_cp;

constexpr std::string_view LogFoundBox = R"(
╔══════════════════════════════════════════════╗
║        Found file:  \VESKRTTY\LOGI.ASC       ║
║       VESKUTIL INSTALLQSO  already done      ║
╚══════════════════════════════════════════════╝)"_cp;

/// The two working folders, with their drive.
struct Folders {
    // Drive, colon and folder without a closing backslash, as in "C:\VESKRTTY". `Entered` takes
    // the drive from the first character.
    std::string everyday;
    std::string contest;
};

// Every single-key prompt of the setup comes through here, so Q leaves at any of them. The `Halt`
// carries no reasons, because the operator's own choice needs no explanation.
char WaitSetupKey(Pc& pc) {
    const char key = Upper(pc.keyboard.WaitForCharacter());
    pc.screen.PrintLine();
    if (key == 'Q') throw Halt{};
    return key;
}

void PromptAnyKey(Pc& pc) {
    pc.screen.Print("Any-key!!   (Q = END)");
    WaitSetupKey(pc);
}

void Announce(Pc& pc, std::string_view box) {
    pc.screen.PrintLines(SplitLines(box));
    PromptAnyKey(pc);
}

void ShowCopyCount(Pc& pc, int copies) { pc.screen.PrintLine(InPlaces(copies, 9) + " file(s) copied"); }

void ShowTitle(Screen& screen) {
    screen.SetColour(colour::Normal);
    screen.Clear();
    screen.PrintLine("                        QZ7RX-HAM SYSTEM V6.4");
    screen.PrintLine("              Install from Internet or CD-ROM or Diskette");
    screen.SetColour(colour::Bright);
}

// The key comes back in upper case, so 'd' is accepted as 'D', while 'A' or a digit beeps and asks
// again. Q never reaches the range test, since `WaitSetupKey` throws first.
char AskDiskLetter(Pc& pc) {
    for (;;) {
        pc.screen.PrintLine();
        pc.screen.Print("Type disk address (C: to H:)   (Q = END)");
        if (const char letter = WaitSetupKey(pc); letter >= 'C' && letter <= 'H') return letter;
        pc.screen.Beep();
        pc.screen.PrintLine("Wrong disk address", colour::Warning);
    }
}

Folders AskFolders(Pc& pc) {
    const char disk = AskDiskLetter(pc);
    Folders folders{Concat(disk, ':', EverydayFolder), Concat(disk, ':', ContestFolder)};
    pc.screen.PrintLine("The files will be loaded into " + folders.everyday + " and " + folders.contest,
                        colour::Normal);
    // Only an empty line goes on. Any text, not just Q, ends the setup while no folder has been
    // made yet.
    if (!pc.keyboard.ReadLine("[Enter] key = continue,    Q+[Enter] = EXIT the setup").empty()) throw Halt{};
    return folders;
}

// Has to succeed before `Entered` changes into the folders. A failure on the first folder leaves
// the second untried.
void MakeFolders(Pc& pc, const Folders& folders) {
    pc.screen.PrintLine("MD " + folders.everyday);
    for (const std::string& folder : {folders.everyday, folders.contest}) {
        if (!pc.commands.MakeFolder(folder)) throw Halt{{"MD " + folder + " failed"}};
    }
    pc.screen.PrintLine();
    pc.screen.PrintLine("Commands done:   MD " + folders.everyday + "  and   MD " + folders.contest);
}

/// The drives as seen from a folder, which is held meanwhile: no file is replaced under a running logger.
Drives Entered(Drives drives, const std::string& folder) {
    // `drives` is a copy, so the caller's own current folder and drive stay as they were. The path
    // holds its drive, and for "D:\VESKTEST" the second call then makes D the current drive.
    drives.ChangeFolder(folder);
    drives.ChangeDrive(folder.front());
    return drives;
}

void Run(Pc& pc, SuiteProgram program, std::string_view tail) {
    if (!pc.commands.Run(program, tail)) throw Halt{};
}

void ConfigureStation(Pc& pc) {
    Announce(pc, StationBox);
    Run(pc, SuiteProgram::Vesksub, "TNC");
    // A good exit status does not prove that the operator completed the dialogue, so the
    // configuration is read back from the everyday folder before anything builds on it.
    if (!ReadConfigurationLine(pc.drives)) throw Halt{{"VESKSUB TNC has not written VESKTNC0.HAM"}};
}

void ComputeBearings(Pc& pc) {
    Announce(pc, BearingsBox);
    Run(pc, SuiteProgram::Vesksub, "HE");
}

/// True when the folder has got the demo log.
bool FillContestFolder(Pc& pc) {
    Announce(pc, ContestFolderBox);
    const bool demo_log_installed = InstallDemoLog(pc.drives);
    CopyMissingWorkingFiles(pc.drives);
    ShowCopyCount(pc, CopyContestFiles(pc.drives));
    // Marking comes after both copy steps, so that the marks go into the prefix file as those
    // steps leave it. Without a fresh demo log the operator's own prefix file is not marked.
    if (demo_log_installed) MarkDemoCountries(pc.drives);
    return demo_log_installed;
}

/// The message files of a station that has been in use, which a new everyday log would replace.
std::map<std::string, std::string> OperatorsMessages(const Drives& drives) {
    std::map<std::string, std::string> files;
    // An empty or absent prefix file counts as a station not yet in use. The empty map then makes
    // the restoring loop in `InstallEverydayLog` do nothing, and the newly installed messages
    // stay.
    if (drives.TestLength(DefaultPrefixFileName) == 0) return files;
    for (const std::string& name : drives.List("CW.?")) {
        if (drives.TestLength(name) > 0) files[name] = drives.Read(name);
    }
    return files;
}

void InstallEverydayLog(Pc& pc) {
    Announce(pc, EverydayLogBox);
    // A finished log is left alone, which lets an update run over a station in use without
    // touching its QSOs.
    if (HasEverydayLog(pc.drives)) return Announce(pc, LogFoundBox);

    // An installation that was broken off leaves a log without QSOs, and VESKUTIL writes none over another.
    pc.drives.Remove(LogFileName);
    // The texts are held in memory across the run: they must be read before INSTALLQSO replaces
    // the files, and written back after it.
    const auto messages = OperatorsMessages(pc.drives);
    Run(pc, SuiteProgram::Veskutil, "INSTALLQSO");
    for (const auto& [name, text] : messages) pc.drives.Write(name, text);
    // The test that decided whether to install now decides whether the installation is complete,
    // so a log that passes here is also found by the next setup.
    if (!HasEverydayLog(pc.drives)) throw Halt{{"VESKUTIL INSTALLQSO has not finished the log LOGI.ASC"}};
}

void ShowClosingScreen(Screen& screen, const Folders& folders, bool demo_log_installed) {
    const std::string to_everyday = "   - CD " + folders.everyday;
    const std::string to_contest = "   - CD " + folders.contest;
    screen.SetColour(colour::Bright);
    screen.Clear();
    screen.PrintLines({"-------- Install / Update done tu --------", ""});
    screen.SetColour(colour::Normal);
    // The demo instructions appear only if this run installed the demo log. An update that kept an
    // existing contest log leaves them out.
    if (demo_log_installed) {
        screen.PrintLines({
            "WAEDC demo:",
            to_contest,
            "   - VESKO   (see Note!!)  (refer to ONLINE HELP  Alt-H,  F2,  page-9)",
            "",
        });
    }
    screen.PrintLines({
        "Initiate the new Contest:",
        to_contest,
        "   - VESKUTIL INSTALL",
        "   - VESKO  (see Note!!)  (refer to  on-line help Alt-H)",
        "",
        "Run the RTTY, CW, PSK31, AMTOR, PACTOR, G.TOR or HELL- QSO:",
        to_everyday,
        "   - VESKO  (see Note!!)  (refer to on-line help Alt-H)",
        "",
        "Write a new distribute diskette for your friend(s):",
        to_everyday,
        "   - DERURI",
        "",
        "Note!! With Dual-port TNCs (PK-900 or DSP-2232) use VESKODSP.EXE",
        "",
    });
}

}  // namespace

void RunSetup(Pc& pc) {
    ShowTitle(pc.screen);
    if (!IsDistribution(pc.drives)) throw Halt{{"Start VESKHELP /SETUP in the distribution folder"}};
    const Folders folders = AskFolders(pc);
    MakeFolders(pc, folders);

    // Both folders are entered before the first copy. `in_contest_folder` is not read again: it
    // exists to keep its hold until `RunSetup` returns, so removing it as unused would give up
    // that protection.
    const Drives in_everyday_folder = Entered(pc.drives, folders.everyday);
    const Drives in_contest_folder = Entered(pc.drives, folders.contest);
    ShowCopyCount(pc, CopyDistribution(pc.drives, folders.everyday));
    // The switch has to wait for `CopyDistribution`, which takes its source from the current
    // folder. From here on, plain names such as `LogFileName` mean files in the everyday folder.
    pc.drives = in_everyday_folder;

    ConfigureStation(pc);
    ComputeBearings(pc);
    const bool demo_log_installed = FillContestFolder(pc);
    InstallEverydayLog(pc);

    ShowClosingScreen(pc.screen, folders, demo_log_installed);
    WaitSetupKey(pc);
}

}  // namespace vesk::help

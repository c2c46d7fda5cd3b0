#include "help/installed_files.h"

#include <algorithm>

#include "help/halt.h"
#include "logger/records/log.h"
#include "logger/records/message_file.h"
#include "logger/records/prefix_file.h"
#include "logger/records/suite_error.h"
#include "logger/scoring/scorer.h"
#include "platform/error.h"

namespace vesk::help {
namespace {

constexpr std::string_view DemoLog = "LOGIDEMO.ASC";
constexpr int LongestNonLog = 1000;
constexpr int LongestNonTable = 400;

/// A distribution holds some of these, and one that a program was once run in may hold any of them.
constexpr std::string_view OperatorsFiles =
    "LOGI.ASC LOGI.111 LOGI_BAK.BAK RAM1.HAM PREFIX.ASC NAME7.HAM VESKCOPY.LST SUMMARY.INI VESKTNC0.HAM VESKRIG.DEF "
    "CW.0 CW.A CW.C CW.P CW.R CW.S INFO1.HAM INFO2.HAM INFO3.HAM INFO4.HAM";

struct WorkingFile {
    std::string_view source;
    std::string_view target;
    int longest_replaced = 0;
};

constexpr WorkingFile WorkingFiles[] = {
    {"CW.PSK", "CW.S", LongestNonTable},       {"PREFIX.WAE", "\\VESKTEST\\PREFIX.ASC", LongestNonTable},
    {"TESTCW.WAE", "\\VESKTEST\\CW.0"},        {"VESKNAME.HAM", "NAME7.HAM"},
    {"VESKNAME.HAM", "\\VESKTEST\\NAME7.HAM"}, {"SUMMARY.INI", "\\VESKTEST\\SUMMARY.INI"},
    {"INFO1.HAM", "\\VESKTEST\\INFO1.HAM"},    {"INFO2.HAM", "\\VESKTEST\\INFO2.HAM"},
    {"INFO3.HAM", "\\VESKTEST\\INFO3.HAM"},    {"INFO4.HAM", "\\VESKTEST\\INFO4.HAM"},
};

constexpr std::string_view ContestFiles =
    // TNCs and rigs
    "VESKTNC.HLP VESKTNC1.HAM VESKTNC2.HAM VESKTNC3.HAM VESKTNC5.HAM VESKTNC6.HAM VESKTNC7.HAM VESKTNC8.HAM "
    "VESKTNC9.HAM VESKTNCC.HAM VESKTNCD.HAM VESKTNCE.HAM VESKTNCX.HAM VESKTNC0.HAM VESKRIG.DEF VESKRIG.TAB "
    // programs
    "VESKO.EXE VESKODSP.EXE VESKSUB.EXE VESKUTIL.EXE VESKHELP.EXE VESKERRO.ERR "
    // tables
    "VESKZONE.TAB VESKWPX.WPX PREFIX.ARR PREFIX.WAE VESKBEAR.DEF "
    // help texts
    "HAM_HOS*.HLP HAM_SEEK.HLP HAM_TNC*.HLP HAM_BEAR.HLP PAPERW.HLP CLUSTER.HLP VAV_EDE4.HLP OH_TEST.HLP DSP2232.TXT "
    "VESKHELP.HLP README.HAM SOUND_C.HLP BUFFER.HLP README.OH README.DL README.FR README.SM PSK31.TXT";

/// The sound-card modem is an outside program, which the operator may have put into the everyday folder.
constexpr std::string_view SoundCardModemFiles = "KORVA.EXE KORVA.INI KORVA.DOC";

/// TESTCW.<code> becomes the contest folder's CW.<code>.
constexpr std::string_view TemplateCodes =
    "TRA CQW ARR BAR BAA BAP VOL ANA SAR SAA JAR WAE EA SP WPX SAC CCW VK WPC ACW ATE ASI REF NAR PIL ARI RUS NEW NRA "
    "PIC OKR SCC AUT XER NY HEL SAP UKR OH1 OH2 OH3 OH4 OH5 OH6 OH7";

std::string PathIn(std::string_view folder, std::string_view name) { return Concat(folder, '\\', name); }

void Copy(const Drives& drives, std::string_view source, std::string_view target) {
    try {
        if (!drives.Exists(source) || !drives.SameFile(source, target)) drives.Copy(source, target);
    } catch (const PcError& error) {
        throw Halt{{Concat("COPY ", source, ' ', target, " failed"), error.what()}};
    }
}

/// Goes by lines, so that the QSOs of a damaged log count too: it can be mended, but only if it is still there.
bool HoldsQsos(const Drives& drives, std::string_view log) {
    const Lines rows = drives.Exists(log) ? drives.ReadLines(log) : Lines{};
    return !rows.empty() && std::any_of(rows.begin() + HeaderRowNumber, rows.end(),
                                        [](const std::string& row) { return row.ends_with(UsedMarker); });
}

}  // namespace

bool IsDistribution(const Drives& drives) { return drives.Exists(DemoLog); }

int CopyDistribution(const Drives& drives, std::string_view folder) {
    const Lines operators_files = Split(OperatorsFiles);
    int copies = 0;
    for (const std::string& name : drives.List("*.*")) {
        const std::string target = PathIn(folder, name);
        if (std::ranges::count(operators_files, Upper(name)) > 0 && drives.TestLength(target) > 0) continue;
        Copy(drives, name, target);
        ++copies;
    }
    return copies;
}

bool InstallDemoLog(const Drives& drives) {
    const std::string log = PathIn(ContestFolder, LogFileName);
    if (drives.TestLength(log) > LongestNonLog || HoldsQsos(drives, log)) return false;
    Copy(drives, DemoLog, log);
    return true;
}

// The prefix file comes from PREFIX.WAE, which has to stay without marks for the contests to come, and it carries
// the bearings of this station. Without the marks the demo would call its own countries new.
void MarkDemoCountries(const Drives& drives) {
    Drives demo = drives;
    demo.ChangeFolder(ContestFolder);
    try {
        const LogFile log = OpenLog(demo, LogFileName, LoggerDemands);
        PrefixFile prefixes{demo};
        prefixes.ClearWorkedMarks();
        Scorer scorer{ScoringPass::Rescore,
                      LoadMessageLines(demo, CurrentMessageFileName, LoggerBuild::Vesko).rules,
                      Trim(log.Header()[header_row::OwnCall]),
                      std::move(prefixes),
                      CallIndex{demo},
                      WpxFile{demo, ShortestWpxFileForTools}};
        for (int row = FirstQsoRow; row < log.NextFreeRow(); ++row)
            scorer.Count(scorer.ScoreExchange(log.Row(row)), row);
        PrefixFile marked = scorer.Prefixes();
        marked.SaveWhole();
    } catch (const SuiteError&) {
        // A file left from an earlier contest that does not fit: the logger names it at its start, and VESKSUB
        // POINTERS marks the demo afterwards.
    }
}

void CopyMissingWorkingFiles(const Drives& drives) {
    for (const WorkingFile& file : WorkingFiles) {
        if (drives.TestLength(file.target) <= file.longest_replaced) Copy(drives, file.source, file.target);
    }
}

int CopyContestFiles(const Drives& drives) {
    int copies = 0;
    const auto copy_as = [&](std::string_view source, std::string_view name) {
        Copy(drives, source, PathIn(ContestFolder, name));
        ++copies;
    };
    for (const std::string& pattern : Split(ContestFiles)) {
        const Lines found = drives.List(pattern);
        for (const std::string& name : found.empty() ? Lines{pattern} : found) copy_as(name, name);
    }
    for (const std::string& name : Split(SoundCardModemFiles)) {
        if (drives.Exists(name)) copy_as(name, name);
    }
    for (const std::string& code : Split(TemplateCodes)) copy_as("TESTCW." + code, "CW." + code);
    return copies;
}

bool HasEverydayLog(const Drives& drives) {
    // The prefix file is the last thing that the installation of a log writes.
    return HoldsQsos(drives, LogFileName) ||
           (drives.TestLength(LogFileName) > LongestNonLog && drives.TestLength(DefaultPrefixFileName) > 0);
}

}  // namespace vesk::help

// VESKTNC0.HAM: a block of 12 lines for each TNC, then a help text that no program reads. The first line of the first
// block, the configuration line, also describes the rest of the station.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logger/records/logger_build.h"
#include "platform/drives.h"
#include "platform/record.h"

namespace vesk {

inline constexpr std::string_view StationConfigName = "VESKTNC0.HAM";
inline constexpr int ShortestStationConfig = 500;
inline constexpr int TncBlockLines = 12;

/// The RR numbers of errors 1012 and 1022.
namespace config_fault {
inline constexpr int FileMissing = 9990;
inline constexpr int Tnc1Block = 9991;
inline constexpr int Tnc2Block = 9992;
inline constexpr int CommandTable = 9995;
}  // namespace config_fault

/// The header of the second block has the same columns, up to the end of the port spec.
namespace config_line {
inline constexpr Field Tnc1Type{2, 2};
inline constexpr Field Tnc2Type{3, 3};
inline constexpr Field RigType{4, 4};
inline constexpr Field TncName{5, 14};
inline constexpr Field PortSpec{16, 39};
inline constexpr Field BackupDrive{41, 41};
inline constexpr Field RamDrive{43, 43};
inline constexpr int OwnDataColumn = 57;

// Within the port spec of a sound-card modem program.
inline constexpr Field DspMode{22, 22};
inline constexpr Field AfterShellCommand{23, 30};
inline constexpr Field BeforeShellCommand{32, 39};
}  // namespace config_line

/// The characters of a TNC command that are not sent as they stand.
namespace command_glyph {
inline constexpr char HostCommandHeader = "ä"_ch;
inline constexpr char Cr = "«"_ch;
inline constexpr char EndMark = "»"_ch;
inline constexpr char CommandEnd = "│"_ch;
inline constexpr char Nul = "┤"_ch;
inline constexpr char Fend = "└"_ch;
inline constexpr char PactorCall = "┴"_ch;
inline constexpr char SpeedByte = "╔"_ch;
inline constexpr char CtrlZ = "╩"_ch;
inline constexpr char PactorTarget = "╦"_ch;
inline constexpr char CalledSelcal = "╠"_ch;
inline constexpr char SpeedText = "═"_ch;
inline constexpr char NotAvailable = "╧"_ch;
inline constexpr char DspCommand = "╨"_ch;
inline constexpr char Pause = "░"_ch;
inline constexpr char Byte210 = "╥"_ch;
}  // namespace command_glyph

enum class TncType : char { None = '0', KamHost = '1', PlainText = '2', SoundCard = '3', DualPort = '9' };

struct TncBlock {
    TncType type = TncType::None;
    std::string header;    ///< the block's first line
    std::string start_up;  ///< commands sent once, closed by the end mark
    std::string commands;  ///< 13 for each of the ten submodes, closed by the end mark

    std::string Name() const { return config_line::TncName.In(header); }
    std::string PortSpec() const { return config_line::PortSpec.In(header); }
    int InitialDspMode() const;
    std::string AfterShellCommand() const { return config_line::AfterShellCommand.In(header); }
    std::string BeforeShellCommand() const { return config_line::BeforeShellCommand.In(header); }
};

struct OwnData {
    std::string call;
    std::string selcal;
    std::string pactor_call;
    std::string cluster_call;  ///< empty when none was given
};

struct StationConfig {
    TncBlock tnc1;
    TncBlock tnc2;  ///< of type `None` when there is none
    OwnData own;

    bool HasRig() const { return CharAt(tnc1.header, config_line::RigType.first) != '0'; }
    /// Where the logger keeps its working copy of the call index, if not in the current folder.
    std::optional<char> RamDrive() const;
    std::string BackupPath() const;
};

/// Throws `SuiteError`: 1012 when TNC-1 is one for the other build, else 1022.
StationConfig ReadTncConfig(const Drives& drives, LoggerBuild build);

// For programs that need only a part of the configuration line.

/// Nothing when the file is missing or too short to be a configuration.
std::optional<std::string> ReadConfigurationLine(const Drives& drives);
std::optional<std::string> OwnCallIn(std::string_view configuration_line);
std::optional<OwnData> ParseOwnData(std::string_view configuration_line);
std::string BackupPathIn(std::string_view configuration_line);
std::optional<char> RamDriveIn(std::string_view configuration_line);

/// Nothing for a drive that this PC has; else what the operator is told of it, which names the folder that it lacks.
std::optional<std::string> MissingDrive(const Drives& drives, char drive);

}  // namespace vesk

// The operator's answers about the station, and the lines of VESKTNC0.HAM that they make.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logger/records/station_config.h"
#include "tools/rig_definition.h"

namespace vesk::tools {

/// What a sound-card modem program has in place of a COM port.
inline constexpr int SoundCardPort = 8;
inline constexpr char NoRamDrive = 'C';

struct Tnc {
    int number = 1;
    TncType type = TncType::None;
    std::string command_file;
    int port = 0;
    Rig rig;
    Lines commands;  ///< the lines of the command file

    std::string Name() const;
    std::string PortSpec() const;
    /// Whether the command file has all its lines, each with the end mark that the logger insists on.
    bool HasAllCommands() const;
};

struct StationSetup {
    std::vector<Tnc> tncs;  ///< TNC-1, and TNC-2 if there is one
    char backup_drive = 'C';
    char ram_drive = NoRamDrive;
    OwnData own;
    Lines cluster_commands;

    /// That of the last TNC that has a rig.
    int RigType() const;
};

/// The file without its help text.
Lines ConfigurationLines(const StationSetup& setup);

}  // namespace vesk::tools

/*
 * Turns the answers in a StationSetup into the lines of the configuration file. Each TNC gives a
 * block made of a header, a start-up line and the command table copied from its command file. The
 * header is built from the answers, while the start-up line is the file's own, lengthened for a
 * KAM in host mode that has a cluster to call. The blocks are built by fixed indexes, so
 * HasAllCommands must hold for each TNC beforehand.
 */
#include "tools/station_setup.h"

#include <algorithm>

namespace vesk::tools {
namespace {

/// A command file has a line for the TNC, its start-up line, a line of notes and the command table.
namespace command_file {
constexpr Field Name{5, 10};
constexpr Field PortParameters{21, 39};
constexpr int StartUpIndex = 1;
constexpr int TableIndex = 3;
constexpr int LineCount = 13;
}  // namespace command_file

std::string OwnDataText(const OwnData& own) {
    return Concat(own.call, ' ', own.selcal, ' ', own.pactor_call, ' ', own.cluster_call, "    /*");
}

std::string HeaderLine(const StationSetup& setup, const Tnc& tnc) {
    const TncType second = setup.tncs.size() > 1 ? setup.tncs.back().type : TncType::None;
    const std::string types = Concat('-', static_cast<char>(setup.tncs.front().type), static_cast<char>(second));
    const std::string name_and_port = Concat(tnc.Name(), '/', tnc.PortSpec());
    // Both headers carry the types of both TNCs, but the rig type, the drives and the own data
    // stand in the first one only.
    if (tnc.number > 1) return Concat(types, '/', name_and_port);
    return Concat(types, std::to_string(setup.RigType()), name_and_port, '/', setup.backup_drive, '0', setup.ram_drive,
                  '/', Blanks(11), '/', OwnDataText(setup.own));
}

/// A KAM in host mode goes on to connect to the DX cluster and to give it the first commands.
std::string StartUpLine(const StationSetup& setup, const Tnc& tnc) {
    constexpr int Shortest = 4;
    const std::string& own_line = tnc.commands[command_file::StartUpIndex];
    if (tnc.type != TncType::KamHost || Length(setup.own.cluster_call) < Shortest) return own_line;

    // The additions go in before the end mark: the line is cut there, lengthened, and closed again
    // with a new mark.
    std::string line = own_line.substr(0, own_line.find(command_glyph::EndMark));
    line += Concat("░└C1AC "_cp, setup.own.cluster_call, "└░░│"_cp);
    for (const std::string& command : setup.cluster_commands) {
        if (Length(command) >= Shortest) line += Concat("└D1A"_cp, Upper(command), "«└░│"_cp);
    }
    return line + command_glyph::EndMark;
}

}  // namespace

std::string Tnc::Name() const { return Concat(command_file::Name.In(commands.front()), "-HF", std::to_string(number)); }

std::string Tnc::PortSpec() const {
    // Port 2 gives "COM2:" and the sound card "dsp8:", each followed by the parameters from the
    // first line of the command file.
    return Concat(port == SoundCardPort ? "dsp" : "COM", std::to_string(port), ':',
                  command_file::PortParameters.In(commands.front()));
}

bool Tnc::HasAllCommands() const {
    const auto is_closed = [](const std::string& line) { return Contains(line, command_glyph::EndMark); };
    return Length(commands) >= command_file::LineCount && is_closed(commands[command_file::StartUpIndex]) &&
           std::all_of(commands.begin() + command_file::TableIndex, commands.begin() + command_file::LineCount,
                       is_closed);
}

int StationSetup::RigType() const { return tncs.back().rig.type > 0 ? tncs.back().rig.type : tncs.front().rig.type; }

Lines ConfigurationLines(const StationSetup& setup) {
    Lines lines;
    for (const Tnc& tnc : setup.tncs) {
        lines.push_back(HeaderLine(setup, tnc));
        lines.push_back(StartUpLine(setup, tnc));
        lines.insert(lines.end(), tnc.commands.begin() + command_file::TableIndex,
                     tnc.commands.begin() + command_file::LineCount);
    }
    return lines;
}

}  // namespace vesk::tools

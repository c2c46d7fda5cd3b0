// VESKRIG.DEF: a line with the port and type of each TNC's rig, then a copy of the rig table VESKRIG.TAB, which has a
// section for each rig type and mode with a command for each band.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "platform/ports.h"

namespace vesk::tools {

inline constexpr std::string_view RigDefinitionName = "VESKRIG.DEF";
inline constexpr int HighestRigPort = 4;
inline constexpr char RigPauseGlyph = "░"_ch;

/// Type and port are 0 without rig control.
struct Rig {
    int type = 0;
    int port = 0;
};

struct RigSpec {
    Rig rig;
    SerialSettings settings;
};

/// A byte for the rig, or else a pause.
using RigStep = std::optional<char>;

struct RigCommand {
    bool hex = false;
    std::vector<RigStep> steps;
};

class RigDefinition {
public:
    /// Nothing when the file is missing or short.
    static std::optional<RigDefinition> Read(const Drives& drives);
    /// For the rigs of TNC-1 and, if there is one, TNC-2. Nothing when the rig table is missing or short.
    static std::optional<RigDefinition> Make(const Drives& drives, const std::vector<Rig>& rigs);

    void Write(const Drives& drives) const { drives.WriteLines(RigDefinitionName, lines_); }

    std::vector<RigSpec> Specs() const;
    std::optional<RigCommand> Command(int rig_type, int band_number, char mode_digit) const;

private:
    explicit RigDefinition(Lines lines) : lines_(std::move(lines)) {}

    Lines lines_;
};

}  // namespace vesk::tools

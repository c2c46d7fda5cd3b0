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

struct MadeRigDefinition;

class RigDefinition {
public:
    /// Nothing when the file is missing or short.
    static std::optional<RigDefinition> Read(const Drives& drives);
    /// For the rigs of TNC-1 and, if there is one, TNC-2. A rig table that is missing gives an empty definition, and
    /// a short one as much as it has: the old rig's commands must not go on reaching the new rig.
    static MadeRigDefinition Make(const Drives& drives, const std::vector<Rig>& rigs);

    void Write(const Drives& drives) const { drives.WriteLines(RigDefinitionName, lines_); }

    std::vector<RigSpec> Specs() const;
    std::optional<RigCommand> Command(int rig_type, int band_number, char mode_digit) const;

private:
    explicit RigDefinition(Lines lines) : lines_(std::move(lines)) {}

    Lines lines_;
};

struct MadeRigDefinition {
    RigDefinition definition;
    bool whole_table = true;  ///< false when the rig table was missing or short
};

}  // namespace vesk::tools

/*
 * Makes, reads and searches the rig definition, held as plain lines of text. Make joins a
 * fixed-width spec for each rig into one first line and puts it ahead of the rig table. Specs cuts
 * that line apart again, while Command looks through the lines after it for a rig type and mode,
 * and turns the band's line into bytes and pauses.
 */
#include "tools/rig_definition.h"

#include <algorithm>

#include "platform/record.h"

namespace vesk::tools {
namespace {

constexpr std::string_view RigTableName = "VESKRIG.TAB";
constexpr int ShortestFile = 500;

namespace rig_spec {
constexpr Field Port{4, 4};
constexpr Field Speed{6, 9};
constexpr Field DataBits{13, 13};
constexpr Field StopBits{15, 15};
constexpr Field Type{31, 31};
constexpr int Width = 40;
constexpr int LongestLineOfOne = 70;
}  // namespace rig_spec

namespace section {
constexpr int ShortestHeader = 8;
constexpr int ShortestCommandLine = 23;
constexpr int FormColumn = 19;
constexpr int CommandColumn = 20;
constexpr char OtherModes = '3';
}  // namespace section

// Must agree with the columns in rig_spec. Port 2 and type 3 give "COM2:4800,0,8,2,CS,CD,DS
// #3", with the port in column 4 and the type in column 31, so both have to be single digits.
std::string SpecText(Rig rig) {
    return LeftJustified(
        Concat("COM", std::to_string(rig.port), ":4800,0,8,2,CS,CD,DS     #", std::to_string(rig.type)),
        rig_spec::Width);
}

RigSpec SpecIn(std::string_view text) {
    const auto number = [text](Field field) { return WholeVal(field.In(text)); };
    return {{.type = number(rig_spec::Type), .port = number(rig_spec::Port)},
            {.speed = number(rig_spec::Speed),
             .data_bits = number(rig_spec::DataBits),
             .stop_bits = number(rig_spec::StopBits)}};
}

std::vector<RigStep> PlainSteps(std::string_view text) {
    std::vector<RigStep> steps;
    // "▀" stands for a carriage return, which a line of text cannot hold. Other characters, blanks
    // included, are kept as they are.
    for (const char c : text) steps.push_back(c == RigPauseGlyph ? RigStep{} : c == "▀"_ch ? ascii::Cr : c);
    return steps;
}

/// The command ends at the first character that is no hex digit.
std::vector<RigStep> HexSteps(std::string_view text) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::vector<RigStep> steps;
    std::string pair;
    for (const char c : Upper(text)) {
        if (c == RigPauseGlyph) {
            steps.emplace_back();
            continue;
        }
        if (!Contains(Digits, c)) break;
        pair += c;
        if (Length(pair) < 2) continue;
        // "4F" gives 16 * 4 + 15 = 79. A single digit left at the end is dropped.
        steps.emplace_back(static_cast<char>(16 * Digits.find(pair[0]) + Digits.find(pair[1])));
        pair.clear();
    }
    return steps;
}

RigCommand CommandIn(std::string_view line) {
    constexpr int PausesAfterCommand = 3;
    // A hex command gets these pauses only if nothing but hex digits and pauses stands before
    // them, as HexSteps stops at anything else.
    const std::string text = Mid(line, section::CommandColumn) + Repeat(RigPauseGlyph, PausesAfterCommand);
    const bool hex = Upper(CharAt(line, section::FormColumn)) == 'H';
    return {hex, hex ? HexSteps(text) : PlainSteps(text)};
}

}  // namespace

std::optional<RigDefinition> RigDefinition::Read(const Drives& drives) {
    if (drives.TestLength(RigDefinitionName) < ShortestFile) return std::nullopt;
    Lines lines = drives.ReadLines(RigDefinitionName);
    // Specs and Command rely on there being a first line.
    if (lines.empty()) return std::nullopt;
    return RigDefinition{std::move(lines)};
}

MadeRigDefinition RigDefinition::Make(const Drives& drives, const std::vector<Rig>& rigs) {
    constexpr int IntroductionLines = 17;
    constexpr int FewestTableLines = 32;
    if (drives.TestLength(RigTableName) < ShortestFile) return {RigDefinition{{}}, false};
    Lines lines = drives.ReadLines(RigTableName);
    const bool any_rig = std::ranges::any_of(rigs, [](Rig rig) { return rig.type > 0; });
    const bool whole = Length(lines) >= (any_rig ? FewestTableLines : IntroductionLines);
    // Only a whole table is cut, since resizing a shorter one would pad it with empty lines.
    if (!any_rig && whole) lines.resize(IntroductionLines);

    std::string specs;
    for (const Rig rig : rigs) specs += SpecText(rig);
    lines.insert(lines.begin(), specs);
    return {RigDefinition{std::move(lines)}, whole};
}

std::vector<RigSpec> RigDefinition::Specs() const {
    const std::string& line = lines_.front();
    std::vector<RigSpec> specs = {SpecIn(line)};
    // The second spec starts at column 41 and has its type in column 40 + 31 = 71, so a line
    // longer than 70 holds both.
    if (Length(line) > rig_spec::LongestLineOfOne) specs.push_back(SpecIn(Mid(line, rig_spec::Width + 1)));
    return specs;
}

std::optional<RigCommand> RigDefinition::Command(int rig_type, int band_number, char mode_digit) const {
    // Digits above '3' share its section: type 2 with mode '5' looks for "#23".
    const char mode = IsDigit(mode_digit) ? std::min(mode_digit, section::OtherModes) : mode_digit;
    const std::string key = Concat('#', std::to_string(rig_type), mode);
    const auto header = std::find_if(lines_.begin() + 1, lines_.end(), [&key](const std::string& line) {
        return Length(line) >= section::ShortestHeader && line.starts_with(key);
    });
    if (header == lines_.end()) return std::nullopt;
    const auto first = header + 1;
    // The section ends at the first line too short for a command. Bands count from 0, so ten lines
    // serve bands 0 to 9; the number must not be negative.
    const auto end = std::find_if(first, lines_.end(),
                                  [](const std::string& line) { return Length(line) < section::ShortestCommandLine; });
    return band_number < end - first ? std::optional{CommandIn(first[band_number])} : std::nullopt;
}

}  // namespace vesk::tools

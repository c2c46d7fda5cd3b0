/*
 * Reads the station's configuration file into TNC blocks and the operator's own calls, and offers
 * the parts of its first line separately. The full reader checks the TNC types against the logger
 * build first, then the own data, then the command blocks, so the first fault in that order is the
 * one reported. The smaller readers return nothing instead of throwing a suite error.
 */
#include "logger/records/station_config.h"

#include <span>
#include <tuple>

#include "logger/records/log.h"
#include "logger/records/suite_error.h"
#include "platform/error.h"

namespace vesk {
namespace {

constexpr int SelcalLength = 4;

SuiteError TncConfigError(int fault) { return {ErrorNumber::StationConfigDamaged, fault}; }

TncType TypeIn(std::string_view line, Field column) {
    const char digit = CharAt(line, column.first);
    // Anything but a digit means no TNC. A digit without a named type is kept as it is, and
    // `SetTypes` has to judge it.
    return IsDigit(digit) ? static_cast<TncType>(digit) : TncType::None;
}

/// Takes a word and the blank behind it off a text. Nothing when no word begins it or no blank follows.
std::optional<std::string> TakeWord(std::string& text) {
    const std::size_t end = text.find(' ');
    // The search comes first because `front` must not be called on an empty text, which has no
    // blank and so returns here. A leading blank is below "0" and fails too. On failure the text
    // is left unchanged.
    if (end == std::string::npos || text.front() < '0') return std::nullopt;
    std::string word = text.substr(0, end);
    text.erase(0, end + 1);
    return word;
}

std::string OwnDataText(std::string_view line) { return Upper(Mid(line, config_line::OwnDataColumn)); }

void SetTypes(StationConfig& config, std::string_view line, LoggerBuild build) {
    const TncType first = TypeIn(line, config_line::Tnc1Type);
    const TncType second = TypeIn(line, config_line::Tnc2Type);
    const bool dual_port = build == LoggerBuild::Veskodsp;
    // The dual-port build wants "8" or "9", the other one at most "3". A "0" passes here in the
    // single-port build and is refused by the next test, as a damaged configuration rather than a
    // wrong type.
    if (dual_port ? static_cast<char>(first) < '8' : first > TncType::SoundCard) {
        throw SuiteError{ErrorNumber::WrongTncType, config_fault::Tnc1Block};
    }
    const bool two_sound_cards = first == TncType::SoundCard && second == TncType::SoundCard;
    if (first == TncType::None || second > TncType::SoundCard || two_sound_cards ||
        (second == TncType::KamHost && !dual_port)) {
        throw TncConfigError(config_fault::Tnc1Block);
    }
    // Both "8" and "9" become `DualPort`, so later code has one type to test for.
    config.tnc1.type = dual_port ? TncType::DualPort : first;
    // Only the dual-port build gets here with a second TNC of type `KamHost`, and it is then
    // handled as plain text.
    config.tnc2.type = second == TncType::KamHost ? TncType::PlainText : second;
}

// The first line is kept whole because its columns are read later, the second holds the start-up
// commands, and the other ten are joined into one string. `commands` is appended to, so the block
// must come in empty.
void ReadBlock(TncBlock& block, std::span<const std::string> lines, int fault) {
    if (Length(lines) < TncBlockLines) throw TncConfigError(fault);
    const auto text_of = [fault](const std::string& line) {
        const std::size_t end = line.find(command_glyph::EndMark);
        if (end == std::string::npos) throw TncConfigError(fault);
        // Drops column 1 and everything from the end mark on: " ABC» note" gives "ABC". The caller
        // then adds a single end mark behind the joined text.
        return Mid(line.substr(0, end), 2);
    };
    block.header = lines[0];
    block.start_up = text_of(lines[1]) + command_glyph::EndMark;
    for (const std::string& line : lines.first(TncBlockLines).subspan(2)) block.commands += text_of(line);
    block.commands += command_glyph::EndMark;
}

}  // namespace

int TncBlock::InitialDspMode() const {
    constexpr int NarrowFilter = 8;
    // The character's code is itself the mode, not a digit to convert: "1" would mean 49.
    const int code = CharAt(header, config_line::DspMode.first);
    return code > 127 ? NarrowFilter : code;
}

// The header of the first block is the configuration line, so the readers for that line serve here
// as well.
std::optional<char> StationConfig::RamDrive() const { return RamDriveIn(tnc1.header); }

std::string StationConfig::BackupPath() const { return BackupPathIn(tnc1.header); }

StationConfig ReadTncConfig(const Drives& drives, LoggerBuild build) {
    const std::optional<std::string> line = ReadConfigurationLine(drives);
    if (!line) throw TncConfigError(config_fault::FileMissing);

    StationConfig config;
    SetTypes(config, *line, build);
    const std::optional<OwnData> own = ParseOwnData(*line);
    if (!own) throw TncConfigError(config_fault::Tnc1Block);
    config.own = *own;

    const Lines lines = drives.ReadLines(StationConfigName);
    ReadBlock(config.tnc1, lines, config_fault::Tnc1Block);
    if (config.tnc2.type != TncType::None) {
        // `subspan` needs at least 12 lines to be there. The first `ReadBlock` has thrown if they
        // are not, so the order of the two calls matters.
        ReadBlock(config.tnc2, std::span{lines}.subspan(TncBlockLines), config_fault::Tnc2Block);
    }
    return config;
}

std::optional<std::string> ReadConfigurationLine(const Drives& drives) {
    if (drives.TestLength(StationConfigName) < ShortestStationConfig) return std::nullopt;
    const Lines lines = drives.ReadLines(StationConfigName);
    // A file that is long enough but yields no lines gives an empty line, not nothing, so callers
    // fail on its content instead of reporting a missing file.
    return lines.empty() ? "" : lines.front();
}

std::optional<std::string> OwnCallIn(std::string_view configuration_line) {
    std::string text = OwnDataText(configuration_line);
    return TakeWord(text);
}

std::optional<OwnData> ParseOwnData(std::string_view configuration_line) {
    std::string text = OwnDataText(configuration_line);
    const std::optional<std::string> call = TakeWord(text);
    // The search starts behind the four selcal columns, so blanks within them belong to the
    // selcal. Of a longer word only the first four characters are kept: "ABCDE " gives ABCD.
    const std::size_t behind_selcal = text.find(' ', SelcalLength);
    if (!call || behind_selcal == std::string::npos) return std::nullopt;
    const std::string selcal = Left(text, SelcalLength);
    text.erase(0, behind_selcal + 1);

    const std::optional<std::string> pactor_call = TakeWord(text);
    // A low character such as a blank in this place means that no cluster call was given, which is
    // valid. A call that is begun but has no blank behind it makes the whole line invalid.
    const std::optional<std::string> cluster_call = CharAt(text, 1) < '0' ? "" : TakeWord(text);
    if (!pactor_call || !cluster_call) return std::nullopt;
    return OwnData{*call, selcal, *pactor_call, *cluster_call};
}

std::string BackupPathIn(std::string_view configuration_line) {
    const char drive = CharAt(configuration_line, config_line::BackupDrive.first);
    // With "D" this gives the backup name behind "D:". Without a letter the bare name is used.
    return IsLetter(drive) ? Concat(drive, ':', LogBackupName) : std::string{LogBackupName};
}

std::optional<char> RamDriveIn(std::string_view configuration_line) {
    const char drive = Upper(CharAt(configuration_line, config_line::RamDrive.first));
    // Only letters above C count, in either case: "d" gives D, while "C" gives nothing.
    return drive > 'C' && IsLetter(drive) ? std::optional{drive} : std::nullopt;
}

std::optional<std::string> MissingDrive(const Drives& drives, char drive) {
    try {
        // Only the failure is of interest, so the resolved path is dropped. Errors other than
        // `PcError` pass through to the caller.
        std::ignore = drives.Resolve(Concat(drive, ":\\"));
        return std::nullopt;
    } catch (const PcError& error) {
        return error.what();
    }
}

}  // namespace vesk

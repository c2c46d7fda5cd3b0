// Small, valid files for tests. Texts that are passed in are UTF-8.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "logger/records/log.h"
#include "logger/records/message_file.h"
#include "logger/records/station_config.h"
#include "logger/records/suite_error.h"

namespace vesk::test {

inline constexpr std::string_view SampleOwnCall = "OH2XYZ";

/// The sample prefix file has these countries, the ones that the scorer names, and two that both claim "3D2".
namespace sample_country {
inline constexpr int Finland = 10;  ///< OF-OI
inline constexpr int Germany = 20;  ///< DA-DR
inline constexpr int Fiji = 30;
inline constexpr int Rotuma = 31;
inline constexpr int Mexico = 40;   ///< XE
inline constexpr int Japan = 92;    ///< JA-JS
inline constexpr int Usa = 99;      ///< W; K and N in a second record
inline constexpr int Canada = 198;  ///< VE, VA
}  // namespace sample_country

/// An unscored RTTY QSO of 14 November 2026.
LogRow Qso(std::string_view call, Band band = Band::Mhz14, std::string_view exchange = {},
           std::string_view hhmm = "1200");

/// `contest` is the contest char and the mode char: "E0". The QSOs get their numbers and markers.
void WriteLog(const Drives& drives, std::string_view contest, const std::vector<LogRow>& qsos = {}, int records = 600,
              std::string_view name = LogFileName);
void WritePrefixFile(const Drives& drives, std::string_view name = "PREFIX.ASC");
/// With the aliases NYC for NY and ONT for ON.
void WriteWpxFile(const Drives& drives);
void WriteNameFile(const Drives& drives, const std::vector<std::pair<std::string, std::string>>& names = {},
                   int records = 100);

/// 1, 2 and 3 points on every band; call areas in the USA and Canada.
std::string SampleFlagLine(std::string_view contest, std::string_view kinds);
/// The rows of a message file in code page 437. Item n reads "ITEM n ", the CQs with the own call behind that;
/// a zone is worth its own number of points.
Lines SampleMessageRows(std::string_view flag_line,
                        const std::vector<std::pair<Item, std::string>>& replaced_items = {});

/// Command n of submode s is "<s.n>", and the start-up command "<START>". TNC-1 is on COM1 and TNC-2 on COM2.
Lines SampleStationConfig(TncType tnc1 = TncType::PlainText, TncType tnc2 = TncType::None,
                          std::string_view cluster_call = {});

/// All that the logger needs in the current folder, with an empty log.
void WriteSampleFolder(const Drives& drives, std::string_view contest, std::string_view kinds = "D");

/// The numbered error that an action ends in.
template <class Action>
std::optional<SuiteError> ErrorOf(Action action) {
    try {
        action();
        return std::nullopt;
    } catch (const SuiteError& error) {
        return error;
    }
}

}  // namespace vesk::test

namespace vesk {
void PrintTo(const SuiteError& error, std::ostream* out);
}

// Log rows to ADIF records and back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/adif_file.h"
#include "logger/records/log.h"

namespace vesk::help {

struct Export {
    Lines records;
    bool complete = false;  ///< the log was sound up to its first free row
};

/// Nothing when the lines do not begin with a log's header row.
std::optional<Export> ExportLog(const Lines& log);

struct Import {
    int records = 0;
    std::vector<LogRow> qsos;
    std::map<std::string, int> left_out;  ///< the number of records for each reason
    int names_with_lost_letters = 0;      ///< names that hold "?" for letters that the log cannot hold in any form
};

/// The reasons that an import tells apart, far more than its end screen shows: records left out for the other values of
/// a field are counted under one reason.
inline constexpr int MostReasons = 100;

/// No more QSOs than a merge takes into a log: the rest are left out, with that reason.
Import ImportRecords(AdifReader& reader);

/// What stands in the place of the header row in an imported log.
LogRow LegendRow(std::string_view own_call);
/// A log that VESKUTIL can merge: the legend, the QSOs and enough free rows.
Lines ImportedLog(const LogRow& legend, const std::vector<LogRow>& qsos);

}  // namespace vesk::help

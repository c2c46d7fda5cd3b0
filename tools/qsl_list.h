// The QSL list: a line for each QSO that is to be confirmed.
#pragma once

#include <optional>

#include "logger/records/log.h"

namespace vesk::tools {

using QslLine = Record<40>;

namespace qsl_line {
inline constexpr Field Call{1, 10};
inline constexpr Field Day{11, 12};
inline constexpr Field Month{13, 15};
inline constexpr Field Year{16, 19};
inline constexpr Field Hour{20, 21};
inline constexpr Field Minute{22, 23};
inline constexpr Field BandMhz{24, 26};
inline constexpr Field ModeName{27, 32};
inline constexpr Field Rst{33, 35};
inline constexpr Field Status{36, 36};  ///< `qsl_flag::Received` when the station's own card has come
}  // namespace qsl_line

QslLine MakeQslLine(const LogRow& qso);

/// The flag of a QSO once its card is printed. Nothing when it has had one before.
std::optional<char> FlagAfterPrinting(const LogRow& qso);

/// By their keys in the menu.
enum class QslChoice : char { All = 'A', Received = 'R', NotPrinted = 'W' };

/// Lists the chosen QSOs among rows `first` to `last`, and puts their new flags into the log without saving it.
/// Nothing when those rows hold too many stations.
std::optional<Lines> ListQsls(LogFile& log, QslChoice choice, int first, int last);

}  // namespace vesk::tools

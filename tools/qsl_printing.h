#pragma once

#include <string_view>

#include "logger/records/name_file.h"
#include "platform/pc.h"
#include "tools/log_view.h"
#include "tools/qsl_card.h"

namespace vesk::tools {

struct CardOrder {
    CardLayout layout;
    bool to_printer = false;  ///< or else into LOGIQSL.LST
};

/// Opens the QSL menu. A tail such as "QSL/3PK1ABC" (QSOs per card, "P" for the printer, call) prints at once instead.
void PrintQsl(Pc& pc, std::string_view tail);

/// Prints the cards for one station and marks its QSOs as sent.
void PrintQslForCall(Pc& pc, OpenedLog& log, const NameFile& names, std::string_view call, CardOrder order);

}  // namespace vesk::tools

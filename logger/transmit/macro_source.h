#pragma once

#include "logger/files/logbook.h"
#include "logger/qso/macros.h"
#include "logger/screens/terminal_screen.h"

namespace vesk::logger {

/// Expands macros with the values of this moment.
class MacroSource {
public:
    MacroSource(Screen& screen, const Logbook& logbook, const MessageFile& messages, CopyLog& copy_log, CurrentQso& qso,
                QtcTraffic& qtc, const TncControl& tncs, TerminalScreen& terminal_screen)
        : screen_(screen),
          logbook_(logbook),
          messages_(messages),
          copy_log_(copy_log),
          qso_(qso),
          qtc_(qtc),
          tncs_(tncs),
          terminal_screen_(terminal_screen) {}

    /// An extra message is used up by this, and a QTC group counts as sent.
    std::string Expand(char glyph);

private:
    MacroValues Values() const;
    std::string TransmitQtcs();

    Screen& screen_;
    const Logbook& logbook_;
    const MessageFile& messages_;
    CopyLog& copy_log_;
    CurrentQso& qso_;
    QtcTraffic& qtc_;
    const TncControl& tncs_;
    TerminalScreen& terminal_screen_;
};

}  // namespace vesk::logger

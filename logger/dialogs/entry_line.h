#pragma once

#include "logger/dialogs/qso_keys.h"

namespace vesk::logger {

/// The typing on row 7: the report, the exchange, and corrections to the call.
class EntryLine {
public:
    EntryLine(Screen& screen, const TncControl& tncs, CurrentQso& qso, const Logbook& logbook, QsoScreen& qso_screen,
              InputLine& line, QsoKeys& keys)
        : screen_(screen),
          tncs_(tncs),
          qso_(qso),
          logbook_(logbook),
          qso_screen_(qso_screen),
          line_(line),
          keys_(keys) {}

    /// Shows the call that has been entered, with all that is known of it.
    void StartExchange();
    /// Until Enter in the exchange; false when the operator abandons the QSO.
    bool EditExchange();
    /// The QSO as it stands on the screen, not yet scored.
    LogRow Row() const;

private:
    void MoveCursor(Action arrow);
    void MoveEditedQso();
    void TypeKey(char key);
    void LeaveField();
    std::string TypedCall() const;
    void CaptureCall();
    void ShowLookUp();

    Screen& screen_;
    const TncControl& tncs_;
    CurrentQso& qso_;
    const Logbook& logbook_;
    QsoScreen& qso_screen_;
    InputLine& line_;
    QsoKeys& keys_;
    int column_ = entry_line::Exchange.first;
};

}  // namespace vesk::logger

#pragma once

#include "logger/dialogs/companions.h"
#include "logger/files/messages.h"
#include "logger/keys/input_reader.h"
#include "logger/transmit/transmitter.h"

namespace vesk::logger {

/// The keys that do the same on the QSO screen and on the terminal screens.
class CommonActions {
public:
    CommonActions(Pc& pc, View& view, TncControl& tncs, CurrentQso& qso, QtcTraffic& qtc, Logbook& logbook,
                  Messages& messages, CopyLog& copy_log, ReceiveWindows& windows, Transmitter& transmitter,
                  InputReader& input, Companions& companions)
        : pc_(pc),
          view_(view),
          tncs_(tncs),
          qso_(qso),
          qtc_(qtc),
          logbook_(logbook),
          messages_(messages),
          copy_log_(copy_log),
          windows_(windows),
          transmitter_(transmitter),
          input_(input),
          companions_(companions) {}

    /// Finds a key's action, and ends a QTC session if the key does that.
    Route RouteOf(BarKey key);
    /// An action that belongs to another screen does nothing.
    void Run(Action action, BarKey key);

    void StopQso();
    void SwitchTnc();
    void ReloadMessages();

private:
    void SelectMode(ModeEntry entry);
    void CopyScreenToLog();
    void SendInfoFile();

    Pc& pc_;
    View& view_;
    TncControl& tncs_;
    CurrentQso& qso_;
    QtcTraffic& qtc_;
    Logbook& logbook_;
    Messages& messages_;
    CopyLog& copy_log_;
    ReceiveWindows& windows_;
    Transmitter& transmitter_;
    InputReader& input_;
    Companions& companions_;
};

}  // namespace vesk::logger

#pragma once

#include "logger/dialogs/entry_line.h"

namespace vesk::logger {

/// The main loop: from a typed call through the messages of CQ mode or CALL mode to the log.
class QsoFlow {
public:
    QsoFlow(Pc& pc, const View& view, const TncControl& tncs, CurrentQso& qso, QtcTraffic& qtc,
            const Switches& switches, Logbook& logbook, QsoScreen& qso_screen, InputLine& line, CannedMessages& canned,
            QsoKeys& keys, EntryLine& entry, CopyLog& copy_log)
        : pc_(pc),
          view_(view),
          tncs_(tncs),
          qso_(qso),
          qtc_(qtc),
          switches_(switches),
          logbook_(logbook),
          qso_screen_(qso_screen),
          line_(line),
          canned_(canned),
          keys_(keys),
          entry_(entry),
          copy_log_(copy_log) {}

    /// Until the operator asks for the load menu.
    void MainLoop();
    /// The QSO in progress is not logged: a group that it has had goes back, as F9 takes one back.
    void TakeBackUnloggedGroup();

private:
    void ResetQso();
    void TakeNextCall();
    void TypeKey(char key);
    void ReadTypedCall();
    void CheckCallLive();

    void WorkStation();
    bool RunCqSequence();
    bool RunCallSequence();
    void PromptForEnter();
    bool WaitForEnter();
    LogRow FinishedRow() const;
    void LogQso();
    void EditLastQso();
    void DeleteLastQso();
    void ShowBackupNotices();

    Pc& pc_;
    const View& view_;
    const TncControl& tncs_;
    CurrentQso& qso_;
    QtcTraffic& qtc_;
    const Switches& switches_;
    Logbook& logbook_;
    QsoScreen& qso_screen_;
    InputLine& line_;
    CannedMessages& canned_;
    QsoKeys& keys_;
    EntryLine& entry_;
    CopyLog& copy_log_;
};

}  // namespace vesk::logger

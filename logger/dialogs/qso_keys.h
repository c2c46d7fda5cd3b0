#pragma once

#include "logger/dialogs/cluster_screen.h"
#include "logger/dialogs/terminal.h"
#include "logger/screens/qso_screen.h"
#include "logger/transmit/canned_messages.h"

namespace vesk::logger {

/// What is left for a loop of the QSO screen to do about a key.
struct Keystroke {
    std::optional<char> character = std::nullopt;
    Action action = Action::None;  ///< an arrow, or the edit of the last QSO, or Alt-B within it
    int rr = 0;                    ///< names the action's key in an error line
};

/// Reads the keys of the QSO screen and runs their actions.
class QsoKeys {
public:
    QsoKeys(Screen& screen, View& view, TncControl& tncs, CurrentQso& qso, Switches& switches, Logbook& logbook,
            ReceiveWindows& windows, InputLine& line, QsoScreen& qso_screen, CannedMessages& canned, InputReader& input,
            Companions& companions, CommonActions& actions, Terminal& terminal, ClusterScreen& cluster)
        : screen_(screen),
          view_(view),
          tncs_(tncs),
          qso_(qso),
          switches_(switches),
          logbook_(logbook),
          windows_(windows),
          line_(line),
          qso_screen_(qso_screen),
          canned_(canned),
          input_(input),
          companions_(companions),
          actions_(actions),
          terminal_(terminal),
          cluster_(cluster) {}

    /// One pass: it comes back empty after an action, and when there was no key for a while.
    Keystroke Next();
    /// The operator has stopped the QSO or asked for the load menu.
    bool IsAbandoned() const { return qso_.progress.stopped || view_.load_menu_wanted; }

private:
    Event NextOrAutoCq();
    void PickUpWord(Position pointer);
    Keystroke Dispatch(BarKey key);
    void Run(Action action, BarKey key);

    void SendCqOrMessage();
    void SendQrlOrMessage();
    void SendQrzOrMessage();
    bool SendInExchange(Item item);
    void CqOnOtherTnc();
    void SelectExtraMessage(Item item);
    void CycleMessageLength();
    void StepRstDown();
    void SeekCall();
    void RunScore(std::string_view verb);
    void ShowBandMenu();

    Screen& screen_;
    View& view_;
    TncControl& tncs_;
    CurrentQso& qso_;
    Switches& switches_;
    Logbook& logbook_;
    ReceiveWindows& windows_;
    InputLine& line_;
    QsoScreen& qso_screen_;
    CannedMessages& canned_;
    InputReader& input_;
    Companions& companions_;
    CommonActions& actions_;
    Terminal& terminal_;
    ClusterScreen& cluster_;
};

}  // namespace vesk::logger

#pragma once

#include "logger/dialogs/common_actions.h"
#include "logger/dialogs/dos_menu.h"

namespace vesk::logger {

/// The keyboard terminal, with its two pages of prepared text.
class Terminal {
public:
    Terminal(Pc& pc, View& view, TncControl& tncs, QtcTraffic& qtc, const Logbook& logbook, CopyLog& copy_log,
             InputLine& line, TerminalScreen& screen, Transmitter& transmitter, InputReader& input,
             CommonActions& actions, DosMenu& dos_menu)
        : pc_(pc),
          view_(view),
          tncs_(tncs),
          qtc_(qtc),
          logbook_(logbook),
          copy_log_(copy_log),
          line_(line),
          screen_(screen),
          transmitter_(transmitter),
          input_(input),
          actions_(actions),
          dos_menu_(dos_menu) {}

    /// Until the operator goes back to the QSO screen, whose TNC and input column are then as they were.
    void RunTerminal();

private:
    void Leave();
    void PlaceCursor();
    void Click(Position pointer);
    void Dispatch(BarKey key);
    void Run(Action action, BarKey key);

    void TypeKey(char key);
    void TypeCharacter(char character);
    void EndLine();
    void EnterCommandMode();
    void ChooseRow(int step);
    void ResendScreenLine(Position from, Transmitter::LineEnd line_end);

    void CycleRoll();
    void StartQtcSession();
    void ChangeQtcGroup();
    void SendExtraCommand(TncCommand command);

    Pc& pc_;
    View& view_;
    TncControl& tncs_;
    QtcTraffic& qtc_;
    const Logbook& logbook_;
    CopyLog& copy_log_;
    InputLine& line_;
    TerminalScreen& screen_;
    Transmitter& transmitter_;
    InputReader& input_;
    CommonActions& actions_;
    DosMenu& dos_menu_;
    TncId terminal_tnc_ = TncId::Tnc1;  ///< the one that was used here last
    std::optional<int> resend_row_;
    bool leaving_ = false;
};

}  // namespace vesk::logger

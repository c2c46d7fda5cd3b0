// What each key does. A function key and a click on its cell of the bar are the same thing here.
#pragma once

#include <optional>

#include "logger/screens/view.h"
#include "platform/key.h"

namespace vesk::logger {

/// The first four are the rows of the key bar.
enum class KeyGroup { UpperFrame = 22, Upper, LowerFrame, Lower, Modes, Commands };

struct BarKey {
    KeyGroup group;
    int number;  ///< 1-12; of `Modes` it is the number in the MODE menu

    bool operator==(const BarKey&) const = default;
};

// clang-format off
enum class Action {
    None, Refuse,
    // On every screen
    CursorUp, CursorLeft, CursorRight, CursorDown, Quit, Help, CopyScreen, SelectMode, ModeMenu,
    StopCommand, Stop, SwitchTnc, Invert, SpeedUp, SpeedDown, ReloadMessages, SendInfoFile,
    // On the QSO screen
    OpenTerminal, CycleLayout, Seek, CqOrMessage, QrlOrMessage, QrzOrMessage, ToggleCqCall, CycleLength, Msg3, Msg4,
    EditLastQso, ToggleDupeCheck, ToggleTransmit, CqOnOtherTnc, StepRst, Score, Statistics,
    EnterNextCall, TakeNextCall, ClusterScreen, BandMenu, MoveEditedQso,
    // On the terminal screens
    LeaveTerminal, CycleRoll, StartQtcs, SwitchPage, InsertWorkedCall, InsertNextCall, DosMenu, ChangeQtcGroup,
    Xmit, Over, SecondOver,
};
// clang-format on

/// A key without a function gives one that is refused everywhere.
BarKey BarKeyOf(Scan scan);
/// Nothing above the bar.
std::optional<BarKey> BarKeyAt(Position position);

struct KeyContext {
    bool on_terminal = false;
    bool qtc_session = false;
    bool editing_last_qso = false;
    bool dual_port = false;
};

struct Route {
    Action action = Action::None;
    bool ends_qtc_session = false;
    bool stops_roll = false;
    bool redraws_terminal = false;  ///< which takes a group of QTCs, or the message that there is none, off the screen
    int rr = 0;                     ///< names the key in an error line
};

Route RouteKey(BarKey key, KeyContext context);

}  // namespace vesk::logger

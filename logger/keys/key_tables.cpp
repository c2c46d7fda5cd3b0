/*
 * Turns scan codes and clicks into a BarKey, and a BarKey with the state of the screen into a
 * Route. A function key and its cell on the bar give the same value, so RouteKey alone decides
 * what both do. It settles refusals first, then the terminal and QTC sessions, and last the tables
 * of the QSO screen, modes and commands. The position of an entry in a table is its key number
 * less one, so moving an entry reassigns the key.
 */
#include "logger/keys/key_tables.h"

#include <algorithm>
#include <array>

#include "logger/screens/key_bar.h"

namespace vesk::logger {
namespace {

constexpr int KeysInGroup = 12;
// Number 10 is left out of CommandKeys, and its place in CommandTable holds Refuse.
constexpr BarKey WithoutFunction{KeyGroup::Commands, 10};
constexpr BarKey BandKey{KeyGroup::Commands, 12};

struct LetterKey {
    Scan scan;
    int number;
};

// Two letters may share a number: Alt+G and Alt+Z both give 7, which ModeTable turns into the
// menu.
constexpr LetterKey ModeKeys[] = {
    {Scan::AltW, 1}, {Scan::AltS, 2},  {Scan::AltP, 3},  {Scan::AltR, 4},  {Scan::AltA, 5},
    {Scan::AltE, 6}, {Scan::AltG, 7},  {Scan::AltZ, 7},  {Scan::AltL, 8},  {Scan::AltD, 9},
    {Scan::AltJ, 9}, {Scan::AltM, 10}, {Scan::AltF, 11}, {Scan::AltV, 12},
};
constexpr LetterKey CommandKeys[] = {
    {Scan::Up, 1},   {Scan::Left, 2}, {Scan::Right, 3}, {Scan::Down, 4}, {Scan::AltQ, 5},  {Scan::AltI, 6},
    {Scan::AltH, 6}, {Scan::AltN, 7}, {Scan::AltC, 8},  {Scan::AltX, 9}, {Scan::AltY, 11}, {Scan::AltB, 12},
};

using enum Action;
using Table = std::array<Action, KeysInGroup>;

// clang-format off
constexpr Table QsoUpper = {
    StopCommand,  OpenTerminal,   SwitchTnc,        CycleLayout,    Seek,           CqOrMessage,
    QrlOrMessage, QrzOrMessage,   ToggleCqCall,     CycleLength,    Msg3,           Msg4};
constexpr Table QsoLower = {
    Stop,         EditLastQso,    ToggleDupeCheck,  Quit,           ToggleTransmit, CqOnOtherTnc,
    StepRst,      Invert,         SpeedUp,          SpeedDown,      Score,          Statistics};
constexpr Table TerminalUpper = {
    StopCommand,      LeaveTerminal, SwitchTnc,      CycleRoll,     StartQtcs,      SwitchPage,
    InsertWorkedCall, DosMenu,       ChangeQtcGroup, Xmit,          Over,           SecondOver};
constexpr Table TerminalLower = {
    Stop,             Refuse,        Refuse,         Quit,          ReloadMessages, Refuse,
    InsertNextCall,   Invert,        SpeedUp,        SpeedDown,     SendInfoFile,   SendInfoFile};
constexpr Table ModeTable = {
    SelectMode,   SelectMode,     SelectMode,       SelectMode,     SelectMode,     SelectMode,
    ModeMenu,     SelectMode,     SelectMode,       SelectMode,     SelectMode,     SelectMode};
constexpr Table CommandTable = {
    CursorUp,      CursorLeft,    CursorRight,      CursorDown,     Quit,           Help,
    EnterNextCall, CopyScreen,    ClusterScreen,    Refuse,         TakeNextCall,   BandMenu};
// clang-format on

bool IsUpper(BarKey key) { return key.group <= KeyGroup::Upper; }
// This and IsUpper rely on the order of KeyGroup: a frame row counts with the row of keys after
// it.
bool IsOnBar(BarKey key) { return key.group <= KeyGroup::Lower; }
bool IsOneOf(BarKey key, std::initializer_list<int> numbers) { return std::ranges::count(numbers, key.number) > 0; }
Action In(const Table& table, BarKey key) { return table.at(static_cast<std::size_t>(key.number - 1)); }

bool IsArrow(BarKey key) { return key.group == KeyGroup::Commands && IsOneOf(key, {1, 2, 3, 4}); }
bool PassesDuringEdit(BarKey key) { return key == BarKey{KeyGroup::Modes, 1} || key == BandKey || IsArrow(key); }

// Within a session, keys 2, 5 and 9 outside the upper row end it. Lower 5 thus ends the session
// and still reloads the messages, while upper 5 is refused below.
Route TerminalRoute(BarKey key, KeyContext context) {
    Route route{.ends_qtc_session = context.qtc_session && !IsUpper(key) && IsOneOf(key, {2, 5, 9}),
                .stops_roll = IsOneOf(key, {1, 2, 5, 9})};
    // A mode or command key is not looked up here and keeps None unless it is held back.
    if (IsOnBar(key)) route.action = In(IsUpper(key) ? TerminalUpper : TerminalLower, key);
    const bool held_back = context.qtc_session && !route.ends_qtc_session && IsOneOf(key, {4, 5, 6, 8});
    if (held_back || (route.action == Quit && context.dual_port)) route.action = Refuse;
    const bool session_goes_on = context.qtc_session && !route.ends_qtc_session && route.action != ChangeQtcGroup;
    // Outside a session upper 6 redraws but upper 7 does not; within one, a redraw needs a key
    // that ends the session or changes the group.
    route.redraws_terminal = !session_goes_on && key.number != 2 && !(IsUpper(key) && IsOneOf(key, {5, 7, 10, 11, 12}));
    return route;
}

}  // namespace

BarKey BarKeyOf(Scan scan) {
    for (int number = 1; number <= KeysInGroup; ++number) {
        if (scan == FunctionKey(number)) return BarKey{KeyGroup::Upper, number};
        // Shift, Ctrl and Alt are equivalent: each gives the lower key of that number.
        for (const Modifier modifier : {Modifier::Shift, Modifier::Ctrl, Modifier::Alt}) {
            if (scan == FunctionKey(number, modifier)) return BarKey{KeyGroup::Lower, number};
        }
    }
    if (const auto* key = std::ranges::find(ModeKeys, scan, &LetterKey::scan); key != std::end(ModeKeys)) {
        return BarKey{KeyGroup::Modes, key->number};
    }
    const auto* const key = std::ranges::find(CommandKeys, scan, &LetterKey::scan);
    return key == std::end(CommandKeys) ? WithoutFunction : BarKey{KeyGroup::Commands, key->number};
}

std::optional<BarKey> BarKeyAt(Position position) {
    if (position.row < key_bar::FirstRow) return std::nullopt;
    // The values of KeyGroup are screen rows, so row 25 is Lower. Columns 1 to CellWidth give key
    // 1, and the next column gives key 2.
    return BarKey{static_cast<KeyGroup>(position.row), (position.column - 1) / key_bar::CellWidth + 1};
}

Route RouteKey(BarKey key, KeyContext context) {
    const bool terminal_bar = context.on_terminal && IsOnBar(key);
    Route route;
    if (key == WithoutFunction || (context.editing_last_qso && !PassesDuringEdit(key))) {
        // Tested before everything else, so that editing the last QSO also blocks the keys of the
        // terminal and of a session.
        route.action = Refuse;
    } else if (terminal_bar || (context.qtc_session && !IsUpper(key) && !IsOneOf(key, {1, 4}))) {
        // Off the terminal a session still claims the keys outside the upper row, except numbers 1
        // and 4, which keep their ordinary tables.
        route = TerminalRoute(key, context);
    } else if (IsOnBar(key)) {
        route.action = In(IsUpper(key) ? QsoUpper : QsoLower, key);
    } else if (context.editing_last_qso && key == BandKey) {
        // Without an edit the same key falls through to CommandTable and opens the band menu.
        route.action = MoveEditedQso;
    } else {
        route.action = In(key.group == KeyGroup::Modes ? ModeTable : CommandTable, key);
        route.redraws_terminal = !IsArrow(key);
    }
    // Set last, since TerminalRoute replaces the whole route. Upper 5 gives 2305 on the QSO screen
    // and 23005 on the terminal.
    route.rr = (terminal_bar ? 1000 : 100) * static_cast<int>(key.group) + key.number;
    return route;
}

}  // namespace vesk::logger

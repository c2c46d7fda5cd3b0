/*
 * Builds the logger's parts as members of one struct and hands each the earlier members that it
 * needs. C++ initializes members in the order of their declaration, so that order is the start-up
 * order, and destruction runs the other way. The QSO, QTC, switch and view objects stand once here
 * and are given to several parts.
 */
#pragma once

#include "logger/dialogs/qso_flow.h"

namespace vesk::logger {

/// Puts the logger together once the station configuration is known. Each part gets the parts that it works with,
/// all of which stand above it; none gets the whole.
struct Wiring {
    // The configuration goes to the TNCs and the logbook only and is not kept. The members not
    // named here use the initializers at their declarations.
    Wiring(Pc& the_pc, const StationConfig& config, Messages& the_messages, CopyLog& the_copy_log)
        : pc(the_pc), messages(the_messages), copy_log(the_copy_log), tncs(pc, config), logbook(pc, config) {}

    // These three are references, so their objects belong to the caller and must outlive this
    // struct.
    Pc& pc;
    Messages& messages;
    CopyLog& copy_log;

    TncControl tncs;
    Logbook logbook;
    CurrentQso qso;
    QtcTraffic qtc;
    Switches switches;
    View view;

    WarningLines warnings;
    ReceiveWindows windows{pc.screen, view, tncs, copy_log, warnings};
    InputLine line{pc.screen, view, qso, tncs};
    QsoScreen qso_screen{pc, logbook, messages.File(), qso, switches, tncs, windows, line, warnings};
    TerminalScreen terminal_screen{pc.screen, view, messages.File(), qso, qtc, tncs, windows};

    MacroSource macros{pc.screen, logbook, messages.File(), copy_log, qso, qtc, tncs, terminal_screen};
    Transmitter transmitter{view, tncs, line, macros};
    CannedMessages canned{pc.clock, messages.File(), qso, switches, tncs, transmitter};

    // Link() is called during construction, so `tncs` must stay declared above this line.
    InputReader input{pc, tncs.Link()};
    Companions companions{pc, tncs};
    CommonActions actions{pc,       view,     tncs,    qso,         qtc,   logbook,
                          messages, copy_log, windows, transmitter, input, companions};
    DosMenu dos_menu{pc, logbook, messages, copy_log, companions};
    Terminal terminal{pc,          view,  tncs,    qtc,     logbook, copy_log, line, terminal_screen,
                      transmitter, input, actions, dos_menu};
    ClusterScreen cluster{pc, view, tncs, windows, input, companions, logbook, copy_log, qso};
    QsoKeys keys{pc.screen,  view,   tncs,  qso,        switches, logbook,  windows, line,
                 qso_screen, canned, input, companions, actions,  terminal, cluster};
    EntryLine entry{pc.screen, tncs, qso, logbook, qso_screen, line, keys};
    QsoFlow flow{pc, view, tncs, qso, qtc, switches, logbook, qso_screen, line, canned, keys, entry, copy_log};
};

}  // namespace vesk::logger

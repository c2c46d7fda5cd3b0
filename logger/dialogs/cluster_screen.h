#pragma once

#include <string>

#include "logger/dialogs/companions.h"
#include "logger/files/logbook.h"
#include "logger/keys/input_reader.h"
#include "logger/qso/current_qso.h"
#include "logger/screens/receive_windows.h"

namespace vesk::logger {

/// A spot of the station that is being worked, for the operator to put the frequency right.
std::string DxSpotLine(const CurrentQso& qso, Band band, const OperatingMode& mode);

/// The packet window over the whole screen, and a row to type on.
class ClusterScreen {
public:
    ClusterScreen(Pc& pc, View& view, TncControl& tncs, ReceiveWindows& windows, InputReader& input,
                  Companions& companions, Logbook& logbook, CopyLog& copy_log, const CurrentQso& qso)
        : pc_(pc),
          view_(view),
          tncs_(tncs),
          windows_(windows),
          input_(input),
          companions_(companions),
          logbook_(logbook),
          copy_log_(copy_log),
          qso_(qso) {}

    /// Until the operator leaves it. Beeps when no TNC is free for packet.
    void RunClusterScreen();

private:
    void Draw();
    void SelectDualPort(std::string_view marker);
    bool Leaves(Key key) const;
    void TypeCharacter(char character);
    void RunFunction(Scan scan);
    void StopModem();

    void PutOnInputRow(std::string_view text);
    std::string ReadClusterLine() const;
    void SendTypedLine();
    void NoteConnectOrBye(std::string_view line);
    void Send(const std::string& line, const std::string& host_frame);

    void SendClusterFile();
    void SendLines(const Lines& lines);
    void SendDxSpot();
    void CyclePacketState();

    Pc& pc_;
    View& view_;
    TncControl& tncs_;
    ReceiveWindows& windows_;
    InputReader& input_;
    Companions& companions_;
    Logbook& logbook_;
    CopyLog& copy_log_;
    const CurrentQso& qso_;
    Band band_ = Band::Mhz14;  ///< of the TNC that was active
    int column_ = 1;
    bool hook_ran_ = false;
};

}  // namespace vesk::logger

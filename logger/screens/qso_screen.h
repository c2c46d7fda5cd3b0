#pragma once

#include <optional>
#include <string>

#include "logger/files/logbook.h"
#include "logger/screens/input_line.h"
#include "logger/screens/receive_windows.h"
#include "logger/screens/warning_lines.h"

namespace vesk::logger {

/// Row 7, where the exchange is typed.
namespace entry_line {
inline constexpr int Row = 7;
inline constexpr Field Call{13, 25};
inline constexpr Field RstSent{28, 30};
inline constexpr Field RstReceived{32, 34};
inline constexpr Field ReceivedNumber{35, 38};
inline constexpr Field Exchange{40, 69};
inline constexpr int SecondItemColumn = 44;
inline constexpr int WpxPrefixColumn = 62;
inline constexpr int PointerColumn = 66;
}  // namespace entry_line

/// A row of the log as the QSO screen shows it, in 80 columns.
std::string LogRowText(const LogRow& row, int row_number, Contest contest);

/// Draws the QSO screen.
class QsoScreen {
public:
    QsoScreen(Pc& pc, const Logbook& logbook, const MessageFile& messages, const CurrentQso& qso,
              const Switches& switches, const TncControl& tncs, ReceiveWindows& windows, InputLine& line,
              WarningLines& warnings)
        : screen_(pc.screen),
          clock_(pc.clock),
          logbook_(logbook),
          messages_(messages),
          qso_(qso),
          switches_(switches),
          tncs_(tncs),
          windows_(windows),
          line_(line),
          warnings_(warnings) {}

    /// The whole screen, with no QSO open.
    void Draw();
    /// All but the receive windows and the frame of the key bar.
    void DrawNewQso();
    /// Keeps what an open QSO has on the screen, before something else covers it.
    std::optional<Video> SaveQsoScreen() const;
    void RestoreQsoScreen(const std::optional<Video>& saved);

    /// Everything that shows a setting, and the status row.
    void ShowFields();
    void ShowStatusRow();
    void ShowClock();
    /// Nothing takes the countdown off the screen.
    void ShowAutoCq(std::optional<int> seconds_left);
    void ShowCountries();
    /// The last QSO with the call, or else the last one of the log.
    void ShowEarlierQso();
    void ShowCall();
    /// The multiplier that the call would bring.
    void ShowPreview(const Score& score);
    void ShowEditedQso(const LogRow& row);
    void ShowEnterHint();
    void ShowNameFileFull();
    void ShowBackupNotice(BackupNotice notice);
    /// Before the warnings of a QSO just logged.
    void NoteQsoLogged() { warnings_.NoteQsoLogged(); }
    void TakeOffOldWarnings();

private:
    void PaintRestoredQso();
    void DrawTitleAndLogHeader();
    void DrawEmptyEntryLine();
    void ShowStationFields();
    void ShowFKeyBarFields();
    void ShowWarningLine(WarningLines::Kind kind, std::string_view text, WarningLines::Stand stand);
    void ShowWarningLine(WarningLines::Kind kind, std::string_view text);
    LogRow EditedRow() const;
    void ShowEditedPlace();

    Screen& screen_;
    const Clock& clock_;
    const Logbook& logbook_;
    const MessageFile& messages_;
    const CurrentQso& qso_;
    const Switches& switches_;
    const TncControl& tncs_;
    ReceiveWindows& windows_;
    InputLine& line_;
    WarningLines& warnings_;
};

}  // namespace vesk::logger

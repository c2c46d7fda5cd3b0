#pragma once

#include <string>
#include <string_view>

#include "logger/qso/current_qso.h"
#include "logger/screens/view.h"
#include "logger/tnc/tnc_control.h"

namespace vesk::logger {

/// Row 21, where calls and text are typed. What is sent is read back from it.
class InputLine {
public:
    static constexpr int Row = 21;
    static constexpr int NextCallColumn = 25;
    static constexpr char Rule = "═"_ch;  ///< fills the empty line of the terminal screens

    InputLine(Screen& screen, const View& view, const CurrentQso& qso, const TncControl& tncs)
        : screen_(screen), view_(view), qso_(qso), tncs_(tncs) {}

    /// Where the next character goes.
    int Column() const { return column_; }
    bool IsEmpty() const { return column_ == 1; }
    /// All before that column.
    std::string Text() const { return screen_.TextAt(Row, 1, column_ - 1); }
    /// The first column that has not been sent.
    int SendColumn() const { return send_column_; }

    /// What does not fit the row is left out.
    void Type(std::string_view text, Colour colour);
    void MoveTo(int column);
    void MarkSent(int column) { send_column_ = column + 1; }
    void PlaceCursor() { screen_.MoveTo(Row, column_); }
    /// Starts an empty line.
    void ClearTxLine();
    /// On the QSO screen: the call being worked, the next call and the modem's filters.
    void ShowInputStatus();

private:
    Screen& screen_;
    const View& view_;
    const CurrentQso& qso_;
    const TncControl& tncs_;
    int column_ = 1;
    int send_column_ = 1;
};

}  // namespace vesk::logger

/*
 * Builds the QSO screen from the state of the QSO, the log, the TNCs and the switches, none of
 * which it changes. A full draw lays down the key bar, the receive windows and an empty entry
 * line, then writes the values into those frames. A QSO left open is kept as a snapshot of the
 * screen, because typed text is read back from there, and on return the parts that may have
 * changed are drawn over it. Warnings go to the warning lines and reach the screen when the
 * receive windows are redrawn.
 */
#include "logger/screens/qso_screen.h"

#include "logger/screens/key_bar.h"

namespace vesk::logger {
namespace {

using colour::Bright;
using colour::Normal;

constexpr int ClockRow = 3;
constexpr int LogHeaderRow = 4;
constexpr int LastQsoRow = 6;
constexpr int StatusRow = 8;

constexpr int TitleWidth = 52;
constexpr int StationColumn = 53;
constexpr int SettingsColumn = 68;
constexpr int CountryRows = 4;
constexpr int CountryNameWidth = 17;
// PaintRestoredQso knows a new country by the N in column 50, so the mark that ShowCountries
// writes behind the country line has to begin there.
constexpr Field NewMark{50, 52};
// Where the edit of the last QSO shows its band and mode: under those of the log rows.
constexpr int MoveKeyColumn = 65;
// Ten columns hold the longest known label exactly: three for the band, a blank and six for
// PACTOR.
constexpr Field EditedPlace{71, 80};

// The value of the band counts three-character labels from the start of the text: 3 gives offset 9
// and thus " 14". The labels have to follow the order of the Band values, and each must stay three
// characters long after the conversion.
std::string_view BandLabel(Band band) {
    return "  1 3½  7 14 10 21 28 18 24 50"_cp.substr(3 * static_cast<std::size_t>(band), 3);
}

/// In the order of the mode digits 1-8.
constexpr std::array<std::string_view, 8> ModeNames = {"CW",    "SSB",    "PSK31", "RTTY",
                                                       "AMTOR", "PACTOR", "G-TOR", "HELL"};

/// The band and mode of a row, as the operator chose them.
std::string PlaceLabel(const LogRow& row) {
    const char band = row.At(qso_row::BandDigit);
    const char mode = row.At(qso_row::ModeDigit);
    const std::optional<Band> known_band = BandOfDigit(band);
    const std::optional<Mode> known_mode = ModeOfDigit(mode);
    // A digit that stands for no band or mode is shown as it is; two blanks before an unknown band
    // keep that part three wide. Mode values start at 1, hence the step back by one into
    // ModeNames.
    return Concat(known_band ? BandLabel(*known_band) : Concat("  ", band), ' ',
                  known_mode ? ModeNames.at(static_cast<std::size_t>(*known_mode) - 1) : std::string{mode});
}

std::string_view LengthLabel(MessageLength length) {
    return length == MessageLength::Long ? "LONG" : length == MessageLength::Medium ? " MED" : " -SH";
}

}  // namespace

// The widths repeat those of the heading in DrawTitleAndLogHeader: 6, 4, 13, 4, 7, 30, 2, 2 and 4,
// which with eight bars make 80. The number shown is one less than the row, so row 58 reads 57;
// ShowStationFields counts the same way. Outside contests the QSL flag and a blank take the place
// of the points.
std::string LogRowText(const LogRow& row, int row_number, Contest contest) {
    using namespace qso_row;
    constexpr char Bar = "│"_ch;
    return Concat(row[Date], Bar, row[StartTime], Bar, LeftJustified(FullCall(row), LongestCall), Bar, ' ',
                  row[RstSent], Bar, row[RstReceived], row[ReceivedNumber], Bar, row[Exchange], Bar,
                  IsContest(contest) ? row[Points] : row[QslFlag] + ' ', Bar, row[BandDigit], row[ModeDigit], Bar,
                  InPlaces(row_number - 1, QsoNumber.Width()));
}

void QsoScreen::Draw() {
    screen_.SetColour(Normal);
    screen_.Clear();
    DrawFKeyBar(screen_);
    windows_.DrawWindows();
    DrawNewQso();
}

// The empty entry line has to come before ShowFields, which writes the sent report into it; the
// other way round the report would be blanked.
void QsoScreen::DrawNewQso() {
    DrawTitleAndLogHeader();
    ShowEarlierQso();
    DrawEmptyEntryLine();
    ShowFields();
    line_.ClearTxLine();
}

std::optional<Video> QsoScreen::SaveQsoScreen() const {
    // Text on the input line alone is reason enough to keep the screen, since Draw would clear
    // that line and the text with it.
    const bool open = !qso_.IsIdle() || qso_.progress.edited || !line_.IsEmpty();
    return open ? std::optional{screen_.Snapshot()} : std::nullopt;
}

// Without a snapshot nothing was open, and the screen is drawn afresh. Otherwise the call, the
// exchange and the typed text come from the snapshot, and the rest goes over it: frames first,
// then the values inside them.
void QsoScreen::RestoreQsoScreen(const std::optional<Video>& saved) {
    if (!saved) return Draw();
    screen_.Restore(*saved);
    PaintRestoredQso();
    DrawFKeyBar(screen_);
    windows_.DrawWindows();
    ShowFields();
    line_.ShowInputStatus();
}

/// A QSO that has been waiting behind another screen comes back in plain colours, with all its fields on red.
void QsoScreen::PaintRestoredQso() {
    using namespace entry_line;
    const auto paint = [this](int row, Field field, Colour colour) {
        screen_.PrintAt(row, field.first, screen_.TextAt(row, field.first, field.Width()), colour);
    };
    for (int row = 1; row <= CountryRows; ++row) {
        paint(row, {1, TitleWidth}, Normal);
        if (screen_.CharAt(row, NewMark.first) == 'N') paint(row, NewMark, Blinking(Normal));
    }
    for (const Field field : {Call, Field{RstReceived.first, ReceivedNumber.last}, Exchange}) {
        paint(Row, field, colour::YellowOnRed);
    }
}

void QsoScreen::DrawTitleAndLogHeader() {
    const bool dual_port = tncs_.Setup().IsDualPort();
    screen_.PrintAt(1, 1, Concat(" QZ7RX-HAM SYSTEM V6.4", dual_port ? 'f' : 'g', "   **** MAIN SCREEN ****     "),
                    Normal);
    for (int row = 2; row < LogHeaderRow; ++row) screen_.PrintAt(row, 1, Blanks(TitleWidth), Normal);
    // The text is two rows of 80 characters and runs on from row 4 into row 5, so neither half may
    // change its length.
    screen_.PrintAt(LogHeaderRow, 1,
                    "──────┬────┬─────────────┬────┬───────┬──────────────────────────────┬──┬──┬────"
                    "DDMMYY│HHMM│ CALL        │Send│Receive│<-Name--------------------Cnnn│Po│FM│ Nr "_cp,
                    Normal);
    const int title_width = entry_line::Exchange.Width() - (dual_port ? qso_row::CountryPointer.Width() : 0);
    screen_.PrintAt(LogHeaderRow + 1, entry_line::Exchange.first, Left(messages_.LogTitle(), title_width), Normal);
}

void QsoScreen::DrawEmptyEntryLine() {
    using namespace entry_line;
    screen_.PrintAt(Row, 1, "NEW CALL-->│             │    │       │                              │<--NEW LOG"_cp,
                    Normal);
    for (const Field field : {Call, Exchange})
        screen_.PrintAt(Row, field.first, Blanks(field.Width()), colour::YellowOnRed);
    screen_.PrintAt(Row, RstReceived.first, DefaultRst(tncs_.Mode().LogMode()), colour::YellowOnRed);
}

void QsoScreen::ShowFields() {
    ShowStationFields();
    ShowFKeyBarFields();
    const std::string rst_sent = qso_.progress.edited ? EditedRow()[qso_row::RstSent] : tncs_.Mode().rst_sent;
    screen_.PrintAt(entry_line::Row, entry_line::RstSent.first, rst_sent, Normal);
    ShowStatusRow();
}

void QsoScreen::ShowStationFields() {
    constexpr int StationWidth = SettingsColumn - StationColumn;
    screen_.PrintAt(1, StationColumn, LeftJustified(tncs_.Setup().config.own.call, StationWidth), Bright);
    screen_.PrintAt(2, StationColumn, LeftJustified(messages_[Item::BufferName], StationWidth), Bright);
    // The value follows its label directly, so the label's length sets its column: "Freq......"
    // ends at column 77, and the three characters of the band fill 78 to 80.
    const auto show = [this](int row, std::string_view label, std::string_view value) {
        screen_.PrintAt(row, SettingsColumn, label, Normal);
        screen_.Print(value, Bright);
    };
    show(1, "Mode...", tncs_.Mode().Name());
    show(2, "Freq......", BandLabel(tncs_.Settings().band));
    show(3, "QSO Nr...", InPlaces(logbook_.Log().NextFreeRow() - 1, qso_row::QsoNumber.Width()));
}

void QsoScreen::ShowFKeyBarFields() {
    using namespace key_bar;
    // A value fills the end of its cell.
    const auto show = [this](int row, int key, std::string_view value) {
        // Key 9 with "CALL" gives 7 * 9 + 1 - 4 = 60, so the value fills columns 60 to 63 and ends
        // just before the bar at 64.
        screen_.PrintAt(row, CellWidth * key + 1 - Length(value), value, Bright);
    };
    ShowActiveTnc(screen_, tncs_, Bright);
    if (qso_.InExchange()) {
        screen_.PrintAt(UpperRow, LabelColumn(6), "MSG-1 │MSG-2 │ MSG ?"_cp, colour::WhiteOnGreen);
    } else {
        screen_.PrintAt(UpperRow, LabelColumn(6), "  CQ  │ QRL? │ QRZ? "_cp, Normal);
    }
    show(UpperRow, 9, tncs_.Settings().cq_mode ? " CQ " : "CALL");
    show(UpperRow, 10, LengthLabel(switches_.length));
    show(LowerRow, 3, switches_.dupe_check ? ".Y" : "NO");
    show(LowerRow, 5, switches_.transmit_on ? ".ON" : "OFF");
    show(LowerRow, 7, tncs_.Mode().rst_sent);
    ShowSpeed(screen_, tncs_);
}

void QsoScreen::ShowStatusRow() {
    const QsoProgress& progress = qso_.progress;
    const int call_column = entry_line::Call.first;
    // Drawing the whole rule first takes off whatever stood in the row, such as the name, the edit
    // prompt or the Enter hint.
    screen_.PrintAt(StatusRow, 1, "───────────┴─────────────┴────┴───────┴──────────────────────────────┴──────────"_cp,
                    Normal);
    if (progress.earlier.before_count > 0) {
        const std::string before = "BEFORE" + Printed(progress.earlier.before_count);
        screen_.PrintAt(StatusRow, 1, progress.earlier.duplicate ? "DUPLICATE" : before, Blinking(Bright));
    }
    // The prompt fills columns 13 to 64 and starts where the name would go, so an edit leaves out
    // the name and the index notice.
    if (progress.edited) {
        screen_.PrintAt(StatusRow, call_column, " type text + Enter = save  or Esc = delete last log ",
                        colour::Warning);
        return ShowEditedPlace();
    }
    if (progress.name_shown && qso_.name) screen_.PrintAt(StatusRow, call_column, *qso_.name, Bright);
    if (progress.earlier.full) screen_.PrintAt(StatusRow, IndexFullColumn, IndexFullText(qso_.call), Normal);
}

LogRow QsoScreen::EditedRow() const { return qso_.Placed(*qso_.progress.edited, tncs_.Settings().band, tncs_.Mode()); }

/// Where the edited QSO goes, and, while the band or the mode in use is another, the key that moves it there.
void QsoScreen::ShowEditedPlace() {
    const LogRow& own = *qso_.progress.edited;
    // The key is offered only when putting the row into the band and mode in use would change it.
    if (InBandAndMode(own, tncs_.Settings().band, tncs_.Mode()) != own) {
        screen_.PrintAt(StatusRow, MoveKeyColumn, "Alt-B", colour::YellowOnGreen);
    }
    const Colour colour = qso_.progress.edit_moved ? colour::Warning : Bright;
    screen_.PrintAt(StatusRow, EditedPlace.first, LeftJustified(PlaceLabel(EditedRow()), EditedPlace.Width()), colour);
}

void QsoScreen::ShowClock() { screen_.PrintAt(ClockRow, StationColumn, clock_.ClockTime(), Bright); }

// Padding to 52 columns lets a missing value blank the countdown, and clears what a longer text
// left, without touching the clock at column 53.
void QsoScreen::ShowAutoCq(std::optional<int> seconds_left) {
    const std::string text = seconds_left ? "AUTO-CQ" + Printed(*seconds_left) : "";
    screen_.PrintAt(ClockRow, 1, LeftJustified(text, TitleWidth), Normal);
}

// Redrawing the title block first removes the lines of an earlier, longer list. A fourth country
// covers the left part of the rule in row 4; matches beyond that are dropped.
void QsoScreen::ShowCountries() {
    DrawTitleAndLogHeader();
    int row = 0;
    for (const Country& country : qso_.countries.matches) {
        if (++row > CountryRows) return;
        screen_.PrintAt(row, 1, CountryLine(country, CountryNameWidth), Bright);
        screen_.Print(country.is_new ? "NEW" : " ", country.is_new ? Blinking(colour::WhiteOnGreen) : Bright);
    }
}

void QsoScreen::ShowEarlierQso() {
    const QsoProgress& progress = qso_.progress;
    // In the OH contests the last QSO holds the exchange that is to be passed on.
    const bool earlier =
        progress.earlier.before_count > 0 && !progress.edited && logbook_.CurrentContest() != Contest::OhTest;
    const int row = earlier ? progress.earlier.last_qso_row : logbook_.LastRow();
    screen_.PrintAt(LastQsoRow, 1, LogRowText(logbook_.Log().Row(row), row, logbook_.CurrentContest()), Normal);
}

void QsoScreen::ShowCall() { screen_.PrintAt(entry_line::Row, entry_line::Call.first, qso_.call, Bright); }

// Under WPX rules the prefix is shown, on green only when the score holds new keys, and the
// country pointer joins it once the call has been corrected. Under other rules the pointer alone
// is shown.
void QsoScreen::ShowPreview(const Score& score) {
    using namespace entry_line;
    const bool wpx = logbook_.Scoring().Rules().multipliers.wpx;
    if (wpx) {
        screen_.PrintAt(Row, WpxPrefixColumn, score.wpx_prefix, score.new_keys.empty() ? Normal : colour::WhiteOnGreen);
    }
    if (!wpx || qso_.progress.call_corrected) {
        screen_.PrintAt(Row, PointerColumn, score.row[qso_row::CountryPointer], colour::YellowOnGreen);
    }
}

void QsoScreen::ShowEditedQso(const LogRow& row) {
    using namespace entry_line;
    screen_.PrintAt(Row, Call.first, Left(FullCall(row), Call.Width()), Bright);
    screen_.PrintAt(Row, RstReceived.first, row[qso_row::RstReceived] + row[qso_row::ReceivedNumber], Bright);
    screen_.PrintAt(Row, Exchange.first, row[qso_row::Exchange], Bright);
    ShowFields();
}

// Lies over the rule until ShowStatusRow draws the row again.
void QsoScreen::ShowEnterHint() {
    screen_.PrintAt(StatusRow, entry_line::Call.first, "Enter key !!", Blinking(Bright));
}

void QsoScreen::ShowNameFileFull() { ShowWarningLine(WarningLines::Kind::NameFileFull, "ERROR 1005, NAME7.HAM full "); }

void QsoScreen::ShowBackupNotice(BackupNotice notice) {
    switch (notice) {
        case BackupNotice::TooLong:
            return ShowWarningLine(WarningLines::Kind::BackupTooLong,
                                   "WARNING!! 1016, LOGI_BAK.BAK over 600000 bytes ");
        case BackupNotice::InCurrentFolder:
            return ShowWarningLine(WarningLines::Kind::BackupFailed,
                                   "WARNING!! 1018, backup drive failed or held, LOGI_BAK.BAK now here ");
        case BackupNotice::NotWritten:
            // This notice stands until WrittenAgain takes it off, while the others are shown for a
            // while only. It shares its kind with the one above, so the same call removes either.
            return ShowWarningLine(WarningLines::Kind::BackupFailed,
                                   "WARNING!! 1019, no backup: LOGI_BAK.BAK fails on its drive and here ",
                                   WarningLines::Stand::UntilTakenOff);
        case BackupNotice::WrittenAgain:
            if (warnings_.TakeOff(WarningLines::Kind::BackupFailed)) windows_.DrawWindows();
            return;
    }
}

// Showing the warning only records it here; the full redraw of the windows puts it on the screen,
// as warnings take over window rows.
void QsoScreen::ShowWarningLine(WarningLines::Kind kind, std::string_view text, WarningLines::Stand stand) {
    screen_.Beep();
    warnings_.Show(kind, std::string{text}, clock_.Uptime(), stand);
    windows_.DrawWindows();
}

void QsoScreen::ShowWarningLine(WarningLines::Kind kind, std::string_view text) {
    ShowWarningLine(kind, text, WarningLines::Stand::AWhile);
}

// The redraw brings back the window lines that the warning covered, and is skipped when nothing
// was taken off.
void QsoScreen::TakeOffOldWarnings() {
    if (warnings_.TakeOffOld(clock_.Uptime())) windows_.DrawWindows();
}

}  // namespace vesk::logger

/*
 * Checks the log file as bytes and as rows: how a QSO is written and deleted, when a log is
 * refused, how a backup starts, and how contest letters map to contests. The fixture tests write a
 * sample log, change or fill it, and then compare the error from OpenLog under the demands of the
 * logger and of the tools. Row 1 is the header, so the n-th QSO stands in row n + 1.
 */
#include "logger/records/log.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/error.h"
#include "tests/support/samples.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

class Log : public testing::Test {
protected:
    // Uses a bare LogFile, which opens a log that OpenLog would refuse, so several rows can be
    // spoiled one after the other.
    void Damage(int row, Field field, char character) const {
        LogFile log{drives};
        LogRow text = log.Row(row);
        text.Set(field, character);
        log.Write(row, text);
    }
    std::optional<SuiteError> Refusal(const LogDemands& demands) const {
        return ErrorOf([&] { OpenLog(drives, LogFileName, demands); });
    }
    static std::vector<LogRow> Qsos(std::size_t count) { return {count, Qso("K1ABC")}; }

    Station station;
    const Drives& drives = station.drives;
};

TEST_F(Log, RowsAreWrittenByteForByte) {
    WriteLog(drives, "E0", Qsos(8));
    LogFile log = OpenLog(drives, LogFileName, LoggerDemands);
    // The free row comes from the rows themselves: the header and eight QSOs fill rows 1 to 9, so
    // this QSO lands in row 10 and the stamped header then says 11.
    EXPECT_EQ(log.Append(Qso("VP2E/DL1ABCD/P", Band::Mhz7, "001")), 10);  // though the header still says 2
    log.StampHeader("1234");

    const std::string bytes = drives.Read(LogFileName);
    EXPECT_EQ(bytes.size(), 600U * 80);
    EXPECT_EQ(bytes.substr(0, 38), " 11     E0    OH2XYZ     15       1234");
    // The call field takes ten characters, "VP2E/DL1AB"; the remaining "CD/P" goes behind the
    // first 599.
    EXPECT_EQ(bytes.substr(9 * 80, 80),
              "14112612001200VP2E/DL1AB599CD/P599    24   001                              9*\r\n");

    log.DeleteLastQso();
    EXPECT_EQ(drives.ReadLines(LogFileName)[9],
              "-EOF--12001200----------599CD/P599    24   001                              9/");
    EXPECT_EQ(log.NextFreeRow(), 10);
}

TEST_F(Log, EachProgramHasItsOwnLimits) {
    const SuiteError too_short{ErrorNumber::LogDamaged};
    const SuiteError full{ErrorNumber::LogFull};
    // An empty optional means the log opens. In 500 records, 495 QSOs and the header leave four
    // rows free, enough for both programs. With 496 QSOs three are left and the tools call it
    // full; with 498 one is left and the logger does too.
    const struct {
        std::size_t qsos;
        int records;
        std::optional<SuiteError> logger, tools;
    } cases[] = {
        {0, 199, too_short, too_short}, {0, 499, too_short, {}}, {495, 500, {}, {}},
        {496, 500, {}, full},           {498, 500, full, full},  {499, 500, full, full},
    };
    for (const auto& [qsos, records, logger, tools] : cases) {
        WriteLog(drives, "E0", Qsos(qsos), records);
        EXPECT_EQ(Refusal(LoggerDemands), logger) << qsos << " in " << records;
        EXPECT_EQ(Refusal(ToolDemands), tools) << qsos << " in " << records;
    }
}

TEST_F(Log, ABadMarkerIsNamedAndNothingIsWrittenOverIt) {
    WriteLog(drives, "E0", Qsos(8));
    // The first free row is 10, so a bad marker in row 20 lies beyond the rows in use and is not
    // reported.
    Damage(20, qso_row::Marker, 'x');
    EXPECT_EQ(Refusal(LoggerDemands), std::nullopt);
    Damage(5, qso_row::Marker, ' ');
    EXPECT_EQ(Refusal(LoggerDemands), (SuiteError{ErrorNumber::LogDamaged, 5}));
    EXPECT_NE(ErrorOf([&] { LogFile{drives}.Append(Qso("W1AW")); }), std::nullopt);
    // Row 5 is still bad, but the error names the header, the earlier row.
    Damage(1, header_row::Marker, FreeMarker);
    EXPECT_EQ(Refusal(LoggerDemands), (SuiteError{ErrorNumber::LogDamaged, 1}));
    Damage(1, header_row::ContestChar, 'P');
    EXPECT_EQ(Refusal(ToolDemands), SuiteError{ErrorNumber::BadContestChar});
}

TEST_F(Log, OnlyANewBackupGetsTheHeader) {
    // A backup below 50 bytes counts as new and gets an 80-byte header row; at 50 bytes it is left
    // as it is.
    drives.Write(LogBackupName, Blanks(49));
    EXPECT_EQ(StartLogBackup(drives, LogBackupName, LogRow{}), 49 + 80);
    drives.Write(LogBackupName, Blanks(50));
    EXPECT_EQ(StartLogBackup(drives, LogBackupName, LogRow{}), 50);
}

// The code starts at offset 5 of these nine columns, where a two-digit QTC number has its second
// digit. In "QTC 10E3 " the 0 belongs to the note, so the code reads " E3" with a blank in its
// place.
TEST(LogRow, AQtcNoteAndAMultiplierCodeShareAColumn) {
    const struct {
        std::string_view columns, note, code;
    } cases[] = {{"QTC 10   ", "QTC 10", ""},    {"QTC 5W1  ", "QTC 5", "W1"}, {"QTC 12   ", "QTC 12", ""},
                 {"QTC 10E3 ", "QTC 10", " E3"}, {"     4X4 ", "", "4X4"},     {" Z14 B   ", "", "B"}};
    for (const auto& [columns, note, code] : cases) {
        const LogRow row = Qso("K1ABC", Band::Mhz14, Concat(Blanks(17), columns));
        EXPECT_EQ(QtcNoteOf(row), note) << columns;
        EXPECT_EQ(MultiplierCodeOf(row), code) << columns;
    }
}

TEST(Contest, IsNumberedByItsCharAndMode) {
    EXPECT_EQ(ContestOf('E', ContestMode::Digital), Contest::Waedc);
    EXPECT_EQ(ContestOf('H', ContestMode::Ssb), Contest::WpxCw);
    EXPECT_EQ(ContestOf('K', ContestMode::Cw), Contest::PileUp);
    EXPECT_EQ(ContestOf(':', ContestMode::Digital), std::nullopt);
    for (const ContestMode mode : {ContestMode::Digital, ContestMode::Cw}) {
        for (const ContestChoice& choice : ContestTable(mode)) {
            EXPECT_EQ(ContestChar(ContestOf(choice.key, mode).value()), choice.key);
        }
    }
}

TEST(ReadOnlyLog, TheLoggerRefusesItAtTheStartButTheToolsReadIt) {
    namespace fs = std::filesystem;
    const Station station;
    WriteLog(station.drives, "20", {});
    const fs::path log = station.drives.Resolve(LogFileName);
    // The user switched to below must be able to pass through these folders to reach the log.
    for (const fs::path& folder : {station.drives.Home(), station.drives.Home() / "C", log.parent_path()}) {
        fs::permissions(folder, fs::perms{0755});
    }
    fs::permissions(log, fs::perms{0444});

    constexpr uid_t Nobody = 65534;
    const bool was_root = ::geteuid() == 0 && ::seteuid(Nobody) == 0;
    if (::geteuid() != 0 && station.drives.Exists(LogFileName)) {  // root may write any file
        EXPECT_THROW(OpenLog(station.drives, LogFileName, LoggerDemands), PcError);
        EXPECT_NO_THROW(OpenLog(station.drives, LogFileName, ToolDemands));
    }
    // Root rights come back before the station is destroyed at the end of the test.
    ASSERT_TRUE(!was_root || ::seteuid(0) == 0);
}

}  // namespace
}  // namespace vesk::test

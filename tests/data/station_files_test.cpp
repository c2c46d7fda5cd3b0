/*
 * Checks the data files of a station by reading them as the logger's own classes do, or by
 * matching their lines against the form they must have. The fixture installs the files afresh for
 * each test. For a TNC it first turns the command file into a station configuration, writes that
 * and reads it back.
 */
#include "tests/support/station.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "logger/records/name_file.h"
#include "logger/records/station_config.h"

namespace vesk {
namespace {

using ::testing::MatchesRegex;

class StationFiles : public ::testing::Test {
protected:
    StationFiles() { station_.InstallData(); }

    /// Makes a command file TNC-1 of the station.
    TncBlock Configure(const Lines& file) const {
        // The first line is put together from two stretches of the file's first line, with fixed
        // text for port, call and the rest between and behind them.
        Lines config = {Concat("-200", Mid(file.at(0), 5, 6), "-HF1/COM1:", Mid(file.at(0), 21, 19), "/C0C/",
                               Blanks(11), "/DL1ABC DABC DL1ABC     /*"),
                        file.at(1)};
        // The third line of the file is skipped, so the commands follow directly on the two lines
        // above.
        config.insert(config.end(), file.begin() + 3, file.end());
        drives_.WriteLines(StationConfigName, config);
        return ReadTncConfig(drives_, LoggerBuild::Vesko).tnc1;
    }

    test::Station station_;
    const Drives& drives_ = station_.drives;
};

TEST_F(StationFiles, EveryTncHasThirteenCommandsForEachOfTenModes) {
    constexpr std::string_view SoundCards = "4CDE";
    for (const char key : std::string_view{"123456789CDEX"}) {
        SCOPED_TRACE(key);
        const Lines file = drives_.ReadLines(Concat("VESKTNC", key, ".HAM"));
        const TncBlock tnc = Configure(file);
        for (int line = 4; line <= 13; ++line) {
            EXPECT_EQ(std::ranges::count(file.at(line - 1), command_glyph::CommandEnd), 13) << "line " << line;
        }
        EXPECT_EQ(std::ranges::count(tnc.commands, command_glyph::CommandEnd), 130);
        EXPECT_EQ(tnc.Name() == "PTC-II-HF1", key == '5');
        EXPECT_EQ(Contains(tnc.commands, command_glyph::Fend), key == '1');
        // TNCs 4, C, D and E have no shell commands; the others must give a serial port.
        if (Contains(SoundCards, key)) {
            EXPECT_TRUE(IsBlank(tnc.BeforeShellCommand() + tnc.AfterShellCommand()));
        } else {
            EXPECT_EQ(tnc.PortSpec(), "COM1:9600,N,8,1,CS,DS,CD");
        }
    }
}

TEST_F(StationFiles, EveryRigHasTenWellFormedCommandsInThreeModes) {
    constexpr int HexMarkColumn = 19;
    const Lines table = drives_.ReadLines("VESKRIG.TAB");
    for (const auto* section : {"#11", "#12", "#13", "#21", "#22", "#23", "#31", "#32", "#33", "#91", "#92", "#93"}) {
        const auto header = std::ranges::find(table, section, [](const std::string& line) { return Left(line, 3); });
        // find returns the end for a missing section, which gives a distance of 0. The check also
        // makes sure that the span below stays inside the table.
        ASSERT_GT(table.end() - header, BandCount) << section;
        for (const std::string& line : std::span{header + 1, BandCount}) {
            const std::string command = Mid(line, HexMarkColumn + 1);
            EXPECT_GE(Length(command), 4) << line;
            // Pauses may stand anywhere and are taken out first. With an H in the mark column the
            // rest must be pairs of hex digits, otherwise a text such as "MD1;FA00014200000;".
            // Either may be empty, for a command of pauses alone.
            EXPECT_THAT(Without(command, command_glyph::Pause),
                        MatchesRegex(CharAt(line, HexMarkColumn) == 'H' ? "([0-9A-F]{2})*" : "(MD.;FA[0-9]{11};)?"));
        }
    }
}

TEST_F(StationFiles, TheNameFileTakesNames) {
    // The delivered file is copied to the name under which NameFile opens it, so this has to come
    // first.
    drives_.Copy("VESKNAME.HAM", NameFileName);
    NameFile names{drives_};
    EXPECT_EQ(names.AddName("DL1ABC", "ANNA BERLIN"), NameFile::Added::Yes);
    // The look-up gives the first word alone, with one capital: "ANNA BERLIN" comes back as
    // "Anna".
    EXPECT_EQ(names.LookUpName("DL1ABC"), "Anna");
}

TEST_F(StationFiles, TheInfoFilesCanBeSentInBaudot) {
    for (const auto* name : {"INFO1.HAM", "INFO2.HAM", "INFO3.HAM", "INFO4.HAM"}) {
        // The pattern has to fit the whole file, so one small letter is enough to fail.
        EXPECT_THAT(drives_.Read(name), MatchesRegex("[-A-Z0-9 .,:?\r\n]{100,1000}")) << name;
    }
}

}  // namespace
}  // namespace vesk

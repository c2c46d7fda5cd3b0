/*
 * Checks the smaller data files beside the log: country prefixes, multipliers, operator names and
 * the station configuration. Most tests write a sample file, change it through its class and then
 * read the file again, because what is held in memory and what reaches the disk can differ. The
 * last test gives each format, the log and message file included, empty, shortened and random
 * content.
 */
#include <gmock/gmock.h>

#include <random>

#include "logger/records/name_file.h"
#include "logger/records/prefix_file.h"
#include "logger/records/wpx_file.h"
#include "tests/support/samples.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

class Records : public testing::Test {
protected:
    Station station;
    const Drives& drives = station.drives;
};

TEST_F(Records, WorkedMarksCountUpToZ) {
    WritePrefixFile(drives);
    PrefixFile prefixes{drives};
    EXPECT_EQ(prefixes.TableEndRecord(), 380);
    const std::pair<Band, int> counts[] = {{Band::Mhz1_8, 1}, {Band::Mhz7, 10}, {Band::Mhz14, 11}, {Band::Mhz21, 40}};
    for (const auto& [band, count] : counts) {
        // Each band is counted up and then taken back by one. Ten becomes '9' and eleven becomes
        // 'A', the mark for 10; forty runs past 'Z', which stands for 35, and the mark still reads
        // 'Z' after the step back.
        for (int n = 0; n < count; ++n) prefixes.CountWorkedCountry(country::Italy, band);
        prefixes.UncountWorkedCountry(country::Italy, band);
    }
    prefixes.Save();
    // Opens the file anew, so this sees what Save wrote and not the counts in memory.
    EXPECT_EQ(PrefixFile{drives}.Get(country::Italy)[prefix_record::WorkedMarks], ",.9A,Z.,,,");
}

TEST_F(Records, MultipliersBeyondTheFilesRoomAreRemembered) {
    WriteWpxFile(drives);
    WpxFile multipliers{drives, ShortestWpxFileForTools};
    // The codes run from 00001 to 01100, more than the file can take. Those from 00999 on are
    // known to this object only: records 999 and 1000 stay blank, and record 1001 keeps its "NY".
    for (int n = 1; n <= 1100; ++n) multipliers.Add(ZeroPadded(n, 5));
    multipliers.Save();

    EXPECT_TRUE(multipliers.Has("01100"));
    const Lines records = drives.ReadLines(WpxFileName);
    EXPECT_THAT(Lines(records.begin() + 997, records.begin() + 1001),
                testing::ElementsAre("00998xx", "     xx", "     xx", "NY   01"));
}

TEST(BaseCall, DropsPrefixAndSuffix) {
    // Only the last suffix goes, so "K1ABC/M/P" keeps its "/M", and "F/AB" comes back whole.
    // Results are padded to ten characters.
    const struct {
        std::string_view call, base;
    } cases[] = {{"K1ABC/P", "K1ABC"},     {"DL/K1ABC", "K1ABC"}, {"DL/K1ABC/P", "K1ABC"},
                 {"K1ABC/M/P", "K1ABC/M"}, {"OH/K1A/P", "K1A"},   {"F/AB      ", "F/AB"}};
    for (const auto& [call, base] : cases) EXPECT_EQ(BaseCall(call), LeftJustified(base, 10));
}

TEST_F(Records, NamesAreAddedOnceUntilTheFileIsFull) {
    WriteNameFile(drives, {{"K1ABC", "JOHN SMITH"}}, 10);
    NameFile names{drives};
    // The look-up goes by the base call and gives the first name alone, with only its first letter
    // in upper case.
    EXPECT_EQ(names.LookUpName("DL/K1ABC"), "John");
    // A call already in the file keeps its name, and a first name of one letter is not taken.
    EXPECT_EQ(names.AddName("K1ABC", "JACK"), NameFile::Added::No);
    EXPECT_EQ(names.AddName("W1AW", "J BOSTON"), NameFile::Added::No);
    EXPECT_EQ(names.AddName("W1AW/P", "ANNA BOSTON"), NameFile::Added::Yes);
    names.Delete("K1ABC");
    // Deleting overwrites the 28-byte row in place, so W1AW stays in the second row. It was added
    // as W1AW/P but is stored under its base call.
    EXPECT_EQ(Left(drives.Read(NameFileName), 56), "0000000000**             *\r\nW1AW      ANNA           *\r\n");

    // Six more calls, W2AD to W2AI, still fit; the one after them does not.
    for (int n = 3; n <= 8; ++n) EXPECT_EQ(names.AddName("W2A" + Chr('A' + n), "BOB"), NameFile::Added::Yes);
    EXPECT_EQ(names.AddName("W3AW", "EVE"), NameFile::Added::FileFull);
}

TEST_F(Records, ADamagedNameFileStillGivesNamesButTakesNone) {
    WriteNameFile(drives, {{"K1ABC", "JOHN"}}, 1);
    // Twenty blank rows make the file damaged. Reading goes on, but Store refuses to change it.
    drives.Append(NameFileName, Blanks(28 * 20));
    NameFile names{drives};
    EXPECT_TRUE(names.IsDamaged());
    EXPECT_EQ(names.LookUpName("K1ABC"), "John");
    EXPECT_FALSE(names.Store("W1AW", "ANNA"));
}

TEST_F(Records, TheStationConfigurationIsTakenApart) {
    drives.WriteLines(StationConfigName, SampleStationConfig(TncType::KamHost, TncType::SoundCard, "oh2rbg"));
    const StationConfig config = ReadTncConfig(drives, LoggerBuild::Vesko);
    EXPECT_THAT((Lines{config.own.call, config.own.selcal, config.own.pactor_call, config.own.cluster_call,
                       config.tnc2.Name(), Trim(config.tnc1.PortSpec()), config.BackupPath()}),
                testing::ElementsAre("OH2XYZ", "OXYZ", "OH2XYZ", "OH2RBG", "SAMPLE-HF2", "COM1:9600,N,8,1,CS,DS",
                                     "C:LOGI_BAK.BAK"));
    EXPECT_EQ(config.tnc1.start_up, "<START>│»"_cp);
    // The commands are labelled by submode and number, so the first and last labels show that the
    // text was joined from end to end.
    EXPECT_TRUE(config.tnc2.commands.starts_with("<0.1>│"_cp) && config.tnc2.commands.ends_with("<9.13>│»"_cp));
    EXPECT_EQ(config.tnc2.InitialDspMode(), 8);
    EXPECT_EQ(config.RamDrive(), std::nullopt);
}

TEST_F(Records, ABadStationConfigurationNamesItsBlock) {
    using enum TncType;
    const SuiteError wrong_build{ErrorNumber::WrongTncType, config_fault::Tnc1Block};
    const SuiteError first{ErrorNumber::StationConfigDamaged, config_fault::Tnc1Block};
    const SuiteError second{ErrorNumber::StationConfigDamaged, config_fault::Tnc2Block};
    // The build is checked before the content: a first TNC of the wrong type gives WrongTncType
    // even when a line is cut. Vesko refuses DualPort as the first TNC, and Veskodsp accepts
    // nothing else here. Lines are counted from 1.
    const struct {
        TncType tnc1, tnc2;
        std::size_t lost_from_line;  // its end is cut off
        std::optional<SuiteError> vesko, veskodsp;
    } cases[] = {
        {DualPort, SoundCard, 0, wrong_build, {}},     {PlainText, None, 13, {}, wrong_build},
        {SoundCard, SoundCard, 0, first, wrong_build}, {PlainText, KamHost, 0, first, wrong_build},
        {PlainText, None, 1, first, wrong_build},      {DualPort, None, 12, wrong_build, first},
        {KamHost, PlainText, 24, second, wrong_build},
    };
    for (const auto& each : cases) {
        Lines lines = SampleStationConfig(each.tnc1, each.tnc2);
        if (each.lost_from_line > 0) lines[each.lost_from_line - 1].resize(66);
        drives.WriteLines(StationConfigName, lines);
        EXPECT_EQ(ErrorOf([&] { ReadTncConfig(drives, LoggerBuild::Vesko); }), each.vesko) << &each - cases;
        EXPECT_EQ(ErrorOf([&] { ReadTncConfig(drives, LoggerBuild::Veskodsp); }), each.veskodsp) << &each - cases;
    }
}

TEST_F(Records, AnEmptyCutOrGarbageFileGivesItsNumberAndIsNotWritten) {
    const struct {
        std::string_view file;
        std::function<void()> open;
        ErrorNumber number;
        // False where random content may open without an error; the file must stay unchanged even
        // then.
        bool checks_content;
    } formats[] = {
        {LogFileName, [&] { OpenLog(drives, LogFileName, LoggerDemands); }, ErrorNumber::LogDamaged, true},
        {DefaultPrefixFileName, [&] { PrefixFile{drives}; }, ErrorNumber::PrefixFileDamaged, true},
        {WpxFileName,
         [&] {
             WpxFile{drives, ShortestWpxFileForLogger};
         },
         ErrorNumber::WpxFileShort, false},
        {"CW.0", [&] { LoadMessageLines(drives, "CW.0", LoggerBuild::Vesko); }, ErrorNumber::MessageFileDamaged, true},
        {StationConfigName, [&] { ReadTncConfig(drives, LoggerBuild::Vesko); }, ErrorNumber::StationConfigDamaged,
         true},
    };
    // A fixed seed gives the same garbage on each run.
    std::mt19937 random{1};
    WriteSampleFolder(drives, "E0");
    for (const auto& format : formats) {
        const std::string good = drives.Read(format.file);
        std::string garbage = good;
        std::generate(garbage.begin() + 3, garbage.end(), [&] { return static_cast<char>(random()); });
        // The extra 7 keeps the cut off a row boundary where the half falls on one: a log of 48000
        // bytes would end at 24007, seven bytes into a row. The bad content is not put back, so
        // each opener must depend on its own file alone.
        for (const std::string& bad : {std::string{}, Left(good, Length(good) / 2 + 7), garbage}) {
            drives.Write(format.file, bad);
            const std::optional<SuiteError> error = ErrorOf(format.open);
            if (bad != garbage || format.checks_content) {
                EXPECT_TRUE(error && error->number == format.number) << format.file << ' ' << bad.size();
            }
            EXPECT_TRUE(drives.Read(format.file) == bad) << format.file;
        }
    }
}

}  // namespace
}  // namespace vesk::test

// Loading, saving and the ways out.
#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>
#include <tuple>

#include "logger/records/call_index.h"
#include "logger/screens/warning_lines.h"
#include "platform/linux/descriptor.h"
#include "tests/logger/dialogs/logger_pc.h"

namespace vesk::test {
namespace {

// Asks a fresh index to take the checkpoint from the drives against the log as it stands there, so
// the answer rests on what the logger has written and not on what it holds in memory.
bool CheckpointHolds(const LoggerPc& pc) { return CallIndex{pc.drives}.TakeCheckpoint(LogFile{pc.drives}); }

/// What stands above VESKSUB's error screen, which opens at row 13, as a sentence: filled in once VESKSUB is started.
std::shared_ptr<std::string> TextAboveErrorScreen(LoggerPc& pc) {
    auto text = std::make_shared<std::string>();
    pc.StandIn("VESKSUB.EXE", [text](Pc& child, const std::string&) {
        // The rows are trimmed and joined with one space, so that a sentence that wraps over
        // several rows can be searched as a whole.
        for (int row = 10; row <= 12; ++row) *text += Trim(child.screen.TextAt(row, 1, ScreenColumns)) + ' ';
        return ExitStatus::Done;
    });
    return text;
}

TEST(Run, SavesAtQuitAndVoidsTheCheckpointAtAnEdit) {
    // The RAM drive is once the drive of the log itself and once a drive of its own, whose folder
    // has to exist before the logger loads.
    for (const std::string_view ram_drive : {"C", "E"}) {
        LoggerPc pc;
        pc.drives.MakeFolder("E:\\");
        pc.Configure(config_line::RamDrive, ram_drive);
        pc.LoadInCqMode();
        pc.Type("K1ABC\r05\r");
        pc.Quit();
        EXPECT_EQ(pc.Status(), ExitStatus::Done);
        // Row 1 is the header and the QSO went to row 2, so the saved header names row 3 as the
        // next free one.
        EXPECT_EQ(pc.LogRowAt(1)[header_row::NextFreeRow], " 3    ");
        EXPECT_EQ(pc.CopyLog(),
                  "####!!!!---  VESKO.EXE at initial load  11-14-2026/12:34:00\r\n####!!!!---END--- 12:34:00\r\n");

        // The second run on the same drives starts from the checkpoint of the first and must know
        // K1ABC from it.
        pc.LoadInCqMode();
        EXPECT_TRUE(CheckpointHolds(pc));
        pc.Type("K1ABC ");
        EXPECT_THAT(pc.Row(8), StartsWith("DUPLICATE"));
        // Esc clears the call, then the last QSO is opened and saved unchanged. Even so the row
        // has been taken out and written again, so the checkpoint must no longer hold.
        pc.PressAll({ascii::Esc, Scan::ShiftF2, '\r'});
        EXPECT_FALSE(CheckpointHolds(pc));
    }
}

// The band is set to 7 MHz before the reload. The QSO logged afterwards in the new folder must
// still have it, and nothing may go to the TNCs.
TEST(Run, AReloadKeepsTheTncsAndTheBandAndCanChangeTheFolder) {
    LoggerPc pc;
    // The copy has a current folder of its own on the same drives, so the test can prepare and
    // read \TEST without moving the logger.
    Drives other = pc.drives;
    other.MakeFolder("\\TEST");
    other.ChangeFolder("\\TEST");
    WriteSampleFolder(other, Everyday);
    pc.Load();
    pc.PressAll({Scan::AltB, '2', Scan::F2, Scan::ShiftF4, 't'});
    // The sample in \TEST is an everyday log, in which a QSO takes more Enters than in a contest.
    pc.Type("K1ABC\r\r\r\r");
    EXPECT_EQ(pc.Sent(), "");
    EXPECT_EQ(BandOf(LogFile{other}.Row(2)), Band::Mhz7);
    EXPECT_TRUE(CheckpointHolds(pc));
}

TEST(Run, AFolderKeyWithoutItsFolderBeepsAndKeepsTheFolder) {
    LoggerPc pc;
    Drives other = pc.drives;
    other.MakeFolder("\\TEST");
    other.ChangeFolder("\\TEST");
    WriteSampleFolder(other, Everyday);
    // Presses one folder key and expects one beep and the menu still standing. Earlier beeps are
    // dropped first, so that the count belongs to this key.
    const auto expect_menu_after = [&](char key) {
        pc.TakeBeeps();
        pc.Type({&key, 1});
        EXPECT_EQ(pc.TakeBeeps(), 1) << key;
        EXPECT_THAT(pc.Text(), testing::EndsWith("[Enter]...Continue\n-------------------\n")) << key;
    };
    pc.StartLogger();
    expect_menu_after('s');
    // \TEST exists, so this key is accepted. The wrong key after Alt-Q must then leave the logger
    // in \TEST, where K1ABC is looked for at the end.
    pc.Type("t");
    pc.Press(Scan::AltQ);
    expect_menu_after('H');
    pc.Type("\rK1ABC\r\r\r\r");
    EXPECT_THAT(pc.TakeLaunches(), IsEmpty());
    EXPECT_EQ(LogFile{other}.QsoCount(), 1);
}

TEST(ErrorExit, NamesTheFailureAndLeavesTheLogAlone) {
    // Each case damages one thing the start depends on and gives the numbers that must reach
    // VESKSUB. Where nothing else is given, the screen has to show "Error trap".
    const struct {
        std::function<void(LoggerPc&)> damage;
        std::string numbers;
        std::string_view shown = "Error trap";
    } cases[] = {
        {[](LoggerPc& pc) { LogFile{pc.drives}.Write(2, LogRow{"damaged"}); }, "1002 0 2"},
        {[](LoggerPc& pc) { pc.drives.Remove("PREFIX.ASC"); }, "1004 0 0"},
        {[](LoggerPc& pc) {
             pc.SetMessages({{Item::Qrl, "no marker"}});
         },
         "1014 0 25"},
        {[](LoggerPc& pc) { pc.drives.Remove("VESKWPX.WPX"); }, "1013 0 0"},
        {[](LoggerPc& pc) { pc.Configure(config_line::Tnc1Type, "9"); }, "1012 0 9991"},
        {[](LoggerPc& pc) { pc.Far("COM1").missing = true; }, "1099 68 0", "/dev/missing"},
    };
    for (const auto& [damage, numbers, shown] : cases) {
        LoggerPc pc;
        damage(pc);
        // Read after the damage, since the first case damages the log itself, and before the load,
        // so that any write by the failing start would show.
        const std::string log = pc.drives.Read(LogFileName);
        pc.Load();
        EXPECT_EQ(pc.Status(), ExitStatus::Failed);
        EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE " + numbers));
        // The numbers passed to VESKSUB are also kept in the copy log, with the time, so the cause
        // can be read after the screen is gone.
        EXPECT_THAT(pc.CopyLog(), HasSubstr("Error trap at 12:34:00Z (ERROR-NR/DOS/RR)= VESKSUB  " + numbers));
        EXPECT_THAT(pc.Text(), HasSubstr(shown));
        // Compared inside EXPECT_TRUE so that a failure does not print two complete logs.
        EXPECT_TRUE(pc.drives.Read(LogFileName) == log);
    }
}

TEST(ErrorExit, AFullLogEndsTheRunAfterItsQsoIsSaved) {
    LoggerPc pc;
    // The 496 QSOs fill rows 2 to 497 of a log of 500 rows, so the next QSO goes to row 498, and
    // the run ends as soon as that one is stored.
    WriteLog(pc.drives, CqWw, std::vector(496, Qso("DL1AB")), 500);
    pc.StartLogger();
    pc.Type("\r");
    EXPECT_THAT(pc.Text(), HasSubstr("WARNING!! 1008")) << "one call cannot be indexed that often";
    // The first Enter answers the warning, the others make the QSO in call mode.
    pc.Type("\rK1ABC\r05\r\r");
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE 1003 0 0"));
    // The QSO in row 498 is saved and the header moves on to 499, although the run ends with an
    // error. The checkpoint is not left valid.
    EXPECT_EQ(pc.LogRowAt(1)[header_row::NextFreeRow], " 499  ");
    EXPECT_EQ(FullCall(pc.LogRowAt(498)), "K1ABC");
    EXPECT_FALSE(CheckpointHolds(pc));
}

// The backup is tried on a drive that exists and on one that does not. The message must give the
// place where the line really went, which for drive A is the folder of the log.
TEST(ErrorExit, ALogThatCannotBeWrittenLeavesTheQsoInTheBackupAndSaysWhich) {
    const struct {
        std::string_view backup_drive, backup;
    } cases[] = {{"E", "E:\\LOGI_BAK.BAK"}, {"A", "C:\\STATION\\LOGI_BAK.BAK"}};  // without a drive A, the log's folder
    for (const auto& [backup_drive, backup] : cases) {
        SCOPED_TRACE(backup_drive);
        LoggerPc pc;
        pc.drives.MakeFolder("E:\\");
        pc.Configure(config_line::BackupDrive, backup_drive);
        pc.LoadInCqMode();
        const auto above_error_screen = TextAboveErrorScreen(pc);
        // A folder under the log's name makes opening it for writing fail with "Is a directory".
        // It is put there after the load, so that the start succeeds and the QSO is what fails.
        pc.drives.Remove(LogFileName);
        pc.drives.MakeFolder(LogFileName);
        pc.Type("K1ABC\r05\r");
        EXPECT_EQ(pc.Status(), ExitStatus::Failed);
        // The backup holds the QSO although the log could not take it, which is what makes the
        // message below true.
        EXPECT_THAT(pc.drives.ReadLines(backup).back(), HasSubstr("K1ABC"));
        EXPECT_THAT(*above_error_screen,
                    HasSubstr(Concat("LOGI.ASC cannot be written (LOGI.ASC: Is a directory): the QSO with K1ABC is "
                                     "only in the backup ",
                                     backup)));
    }
}

TEST(ErrorExit, WhatStandsInTheWayAtTheStartIsNamed) {
    const struct {
        std::function<void(LoggerPc&)> damage;
        std::string numbers;
        // A function, because the expected text may hold the home folder of the PC, which is known
        // once the case has made its own.
        std::function<std::string(const LoggerPc&)> shown;
    } cases[] = {
        {[](LoggerPc& pc) { pc.Configure(config_line::RamDrive, "E"); }, "1099 71 0",
         [](const LoggerPc& pc) {
             return Concat("The VIRTUAL DISK E: of VESKTNC0.HAM is missing. Drive E: is not ready: there is no folder ",
                           pc.drives.Home().native(), "/E");
         }},
        {[](LoggerPc& pc) {
             pc.drives.Remove(LogFileName);
             pc.drives.MakeFolder(LogFileName);
         },
         "1099 70 0", [](const LoggerPc&) { return std::string{"LOGI.ASC: Is a directory"}; }},
    };
    for (const auto& [damage, numbers, shown] : cases) {
        SCOPED_TRACE(numbers);
        LoggerPc pc;
        damage(pc);
        // Set up before Load, since here the load itself fails and starts VESKSUB.
        const auto above_error_screen = TextAboveErrorScreen(pc);
        pc.Load();
        EXPECT_EQ(pc.Status(), ExitStatus::Failed);
        EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE " + numbers));
        EXPECT_THAT(*above_error_screen, HasSubstr(shown(pc)));
    }
}

// With the disk full neither the log nor the backup can take the QSO, so the error differs from
// the one where the backup still has the line.
TEST(ErrorExit, ABackupThatFailsWithTheLogDoesNotCallTheLogSafe) {
    for (const std::string_view backup_drive : {"C", "A"}) {
        SCOPED_TRACE(backup_drive);
        LoggerPc pc;
        pc.Configure(config_line::BackupDrive, backup_drive);
        pc.LoadInCqMode();
        pc.TakeLaunches();  // without a drive A the backup has gone to the log's folder
        pc.Type("K1ABC\r05");
        {
            // The disk is full just while Enter logs the QSO. Loading and typing come before it,
            // and the checks run after the guard has gone.
            const FullDisk full_disk;
            pc.Type("\r");
        }
        EXPECT_EQ(pc.Status(), ExitStatus::Failed);
        EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE 1099 61 0"));
    }
}

TEST(ErrorExit, NamesTheKeyWhoseActionFailed) {
    LoggerPc pc;
    pc.LoadInCqMode();
    pc.Type("K1ABC\r05\r");
    // The log turns into a folder after the QSO is logged, so loading and logging succeed and the
    // failure falls in the edit. The key is told by the last of the numbers given to VESKSUB.
    pc.drives.Remove(LogFileName);
    pc.drives.MakeFolder(LogFileName);
    pc.PressAll({Scan::ShiftF2, '\r'});
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre(testing::EndsWith(" 2502")));
}

TEST(Warnings, NeitherTheBackupNorTheCopyLogStopsTheContest) {
    LoggerPc pc;
    pc.Configure(config_line::BackupDrive, "A");
    pc.LoadInCqMode();
    // Without drive A the start reports the backup once on the warning screen. Taking the launches
    // here lets the check below see that logging starts no other.
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE 1018/71/99"));
    for (const std::string_view name : {LogBackupName, std::string_view{"VESKCOPY.LST"}}) {
        // That both files can be removed shows that the logger had written them. The folders put
        // in their place then make later writes fail.
        EXPECT_TRUE(pc.drives.Remove(name));
        pc.drives.MakeFolder(name);
    }
    pc.Type("K1ABC\r05\r");
    EXPECT_THAT(pc.TakeLaunches(), IsEmpty());
    // Drive A failed at the start and now the backup here fails as well, so no place is left. The
    // QSO still appears in row 6, and the operator gets a line and one beep instead of a screen.
    EXPECT_THAT(pc.Row(9), StartsWith("WARNING!! 1019, no backup: LOGI_BAK.BAK fails on its drive and here"));
    EXPECT_THAT(pc.Row(6), HasSubstr("K1ABC"));
    EXPECT_EQ(pc.TakeBeeps(), 1);
    // Alt-C meets the copy log that is now a folder: one beep, and the run goes on to a normal
    // end.
    pc.Press(Scan::AltC);
    EXPECT_EQ(pc.TakeBeeps(), 1);
    pc.Quit();
    EXPECT_EQ(pc.Status(), ExitStatus::Done);
}

TEST(Warnings, LongFilesAndFullNamesAreReportedAndTheRunGoesOn) {
    LoggerPc pc{Everyday};
    // One byte over the limit of 600000 in both files, yet the warning screen comes up once for
    // the two.
    for (const std::string_view name : {LogBackupName, std::string_view{"VESKCOPY.LST"}})
        pc.drives.Write(name, Blanks(600'001));
    // The names file is filled beforehand, so that ANNA finds no room in it.
    WriteNameFile(pc.drives, {8, {"W1AW", "HIRAM"}}, 10);
    pc.Load();
    EXPECT_THAT(pc.Text(), HasSubstr("WARNING!! 1016"));
    pc.Type("\rK1ABC\r\rANNA\r\r");
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE 1016/00/00"));
    EXPECT_THAT(pc.Row(9), StartsWith("ERROR 1005, NAME7.HAM full"));
    // A name that cannot be stored must not cost the QSO.
    EXPECT_EQ(pc.QsoCount(), 1);
}

TEST(Warnings, TheBackupsTroublesAreToldOnceAndTakeNoLetterOfTheCallsTypedOn) {
    enum class Trouble { None, DriveGone, CurrentFolderToo };
    // A case gives the length of the backup at the start, what happens to its places after the
    // load, and what the operator may see of it: screens at the start, or a line on row 9 with one
    // beep.
    const struct {
        std::string_view what;
        // 600001 is over the limit when the logger starts. 599990 is under it, and the line of the
        // first QSO, longer than the 10 bytes left, takes it over.
        std::int64_t length;
        Trouble trouble;
        Lines launches;
        std::string_view line;  ///< on row 9 after the QSOs
        int beeps;
    } cases[] = {
        {"1016 at start-up", 600'001, Trouble::None, {"VESKSUB.EXE 1016/00/00"}, "", 0},
        {"1016 with the first QSO", 599'990, Trouble::None, {}, "WARNING!! 1016, LOGI_BAK.BAK over 600000 bytes", 1},
        {"1018 of the drive",
         0,
         Trouble::DriveGone,
         {},
         "WARNING!! 1018, backup drive failed or held, LOGI_BAK.BAK now here",
         1},
        {"1019 of both",
         0,
         Trouble::CurrentFolderToo,
         {},
         "WARNING!! 1019, no backup: LOGI_BAK.BAK fails on its drive and here",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoggerPc pc;
        pc.StandIn("VESKSUB.EXE", [](Pc& child, const std::string&) {
            child.keyboard.WaitForKey();  // as the warning screen does
            return ExitStatus::Done;
        });
        pc.Configure(config_line::BackupDrive, "D");
        pc.drives.MakeFolder("D:\\");
        pc.drives.Write("D:LOGI_BAK.BAK", Blanks(c.length));
        pc.Load();
        // Answers the warning screen of the start, in the case that has one.
        if (!c.launches.empty()) pc.Type(" ");
        if (c.trouble != Trouble::None) {
            const std::filesystem::path drive = pc.drives.Resolve("D:\\");
            // Renaming the folder takes the drive away from the running logger, together with the
            // backup on it.
            std::filesystem::rename(drive, drive.parent_path() / "AWAY");
        }
        if (c.trouble == Trouble::CurrentFolderToo) {
            // The backup beside the log becomes a folder, so the place the logger would turn to
            // fails too.
            pc.drives.Remove(LogBackupName);
            pc.drives.MakeFolder(LogBackupName);
        }
        pc.Press(Scan::F9);
        pc.TakeBeeps();
        // Both calls are typed in one go, without a pause in which a warning screen could be
        // answered.
        pc.Type("G3AAA\r05\rG4ZZZ\r05\r");
        EXPECT_EQ(FullCall(pc.LogRowAt(2)), "G3AAA");
        EXPECT_EQ(FullCall(pc.LogRowAt(3)), "G4ZZZ");
        EXPECT_EQ(pc.TakeLaunches(), c.launches);
        // Row 9 must hold a warning exactly when the case expects one. In the first case the
        // screen at the start has told it, and no line may repeat it.
        EXPECT_EQ(pc.Row(9).starts_with("WARNING") || pc.Row(9).starts_with("ERROR"), !c.line.empty());
        if (!c.line.empty()) {
            EXPECT_THAT(pc.Row(9), StartsWith(c.line));
        }
        // Two QSOs meet the same trouble, but it beeps once at most.
        EXPECT_EQ(pc.TakeBeeps(), c.beeps);
        if (c.trouble == Trouble::DriveGone) {
            // The second QSO must be in the new place as well, not just the one that met the
            // failure.
            EXPECT_THAT(pc.drives.ReadLines(LogBackupName).back(), HasSubstr("G4ZZZ"));
        }
    }
}

/// Holds a file as another program may, stopped in the middle of its append, with either kind of lock.
class HeldFile {
public:
    // Creates the file if need be and takes both locks at once. They last as long as the
    // descriptor stays open, so a test sets the time of the hold by the scope of the object.
    explicit HeldFile(const std::filesystem::path& path)
        : file_(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)) {
        // Start and length stay zero, which with SEEK_SET means the file from its first byte to
        // its end, however far it grows.
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        // A lock of the open file description, not of the process: it also holds against another
        // descriptor of the same process, where a plain F_SETLK lock would let the write pass.
        EXPECT_EQ(::fcntl(file_.Number(), F_OFD_SETLK, &whole), 0);
        std::ignore = ::flock(file_.Number(), LOCK_EX | LOCK_NB);  // whichever kind the logger waits for
    }

private:
    Descriptor file_;
};

// The logger waits a moment for the backup drive, and its QSOs then go where those of a failing drive go.
TEST(Warnings, ABackupHeldByAnotherProgramNeverStopsTheLoggerAndLosesNoLine) {
    LoggerPc pc;
    pc.Configure(config_line::BackupDrive, "D");
    pc.drives.MakeFolder("D:\\");
    pc.LoadInCqMode();
    pc.Type("G3AAA\r05\r");
    {
        // The drive is held for G4BBB and G4CCC and free again before G4DDD.
        const HeldFile held{pc.drives.Resolve("D:LOGI_BAK.BAK")};
        pc.Type("G4BBB\r05\r");
        EXPECT_THAT(pc.Row(6), HasSubstr("G4BBB"));
        EXPECT_THAT(pc.Row(9), StartsWith("WARNING!! 1018, backup drive failed or held, LOGI_BAK.BAK now here"));
        pc.Type("G4CCC\r05\r");
    }
    // The drive could be written again now, but the logger stays with the backup here for the rest
    // of the run: this line is the third one there.
    pc.Type("G4DDD\r05\r");
    pc.Quit();
    EXPECT_THAT(pc.TakeLaunches(), IsEmpty());
    const Lines on_drive = pc.drives.ReadLines("D:LOGI_BAK.BAK");
    const Lines here = pc.drives.ReadLines(LogBackupName);
    ASSERT_EQ(on_drive.size(), 2);  // the header and G3AAA
    EXPECT_THAT(on_drive.back(), HasSubstr("G3AAA"));
    ASSERT_EQ(here.size(), 3);
    // G3AAA is in row 2 and on the drive, so the first line here belongs to row 3, and the last
    // one to row 5.
    for (std::size_t index = 0; index < here.size(); ++index) {
        EXPECT_EQ(here[index], pc.LogRowAt(3 + static_cast<int>(index)).Text());
    }
}

// With backup drive C the backup beside the log is the only place: while another program holds it the QSOs wait,
// and once it is let go they go in, with no word of a drive that failed.
TEST(Warnings, ABackupHeldBesideTheLogKeepsItsLinesAndBlamesNoDrive) {
    LoggerPc pc;
    pc.Configure(config_line::BackupDrive, "C");
    pc.LoadInCqMode();
    pc.Type("G3AAA\r05\r");
    {
        // Released before G4CCC is typed, so that logging that QSO can bring in the waiting line
        // of G4BBB too.
        const HeldFile held{pc.drives.Resolve(LogBackupName)};
        pc.Type("G4BBB\r05\r");
        EXPECT_THAT(pc.Row(6), HasSubstr("G4BBB"));
        EXPECT_THAT(pc.Row(9), StartsWith("WARNING!! 1019, no backup"));
    }
    pc.Type("G4CCC\r05\r");
    EXPECT_THAT(pc.Text(), Not(HasSubstr("WARNING!! 10")));
    EXPECT_THAT(pc.TakeLaunches(), IsEmpty());
    const Lines backup = pc.drives.ReadLines(LogBackupName);
    // At least the three QSOs must be there, or the index below would point before the first line.
    ASSERT_GE(backup.size(), 3);
    for (int row = 2; row <= 4; ++row) {
        // Compares the last three lines with rows 2 to 4: row 2 gives size - 3 and row 4 gives
        // size - 1. With size 3 the subtraction wraps around, but adding the row brings it back to
        // 0, as the arithmetic is unsigned.
        EXPECT_EQ(backup[backup.size() - 5 + static_cast<std::size_t>(row)], pc.LogRowAt(row).Text());
    }
}

// Held until the run ends, the backup never takes the QSOs that waited for it: the closing screen and the copy log
// say so, since the warning line goes with the QSO screen. VESKODSP clears its screen for its farewell.
TEST(Warnings, ABackupHeldToTheEndOfTheRunIsToldAtTheEnd) {
    for (const TncType tnc : {TncType::PlainText, TncType::DualPort}) {
        SCOPED_TRACE(static_cast<char>(tnc));
        LoggerPc pc;
        pc.SetTncs(tnc);
        pc.Configure(config_line::BackupDrive, "C");
        pc.LoadInCqMode();
        pc.Type("G3AAA\r05\r");
        // Made after G3AAA, so that this QSO is in the backup, and kept to the end of the loop
        // body, so that the backup is still held when the logger quits.
        const HeldFile held{pc.drives.Resolve(LogBackupName)};
        pc.Type("G4BBB\r05\rG4CCC\r05\r");
        EXPECT_EQ(pc.QsoCount(), 3);
        pc.Quit();
        EXPECT_EQ(pc.Status(), ExitStatus::Done);
        // The two lines are those of G4BBB and G4CCC, which waited in vain.
        constexpr std::string_view Told = "WARNING!! 1019, the last 2 lines of the run are in no backup";
        EXPECT_THAT(pc.Text(), HasSubstr(Told));
        EXPECT_THAT(pc.CopyLog(), HasSubstr(Told));
        // The file can be read while it is held, because the locks bind just those who ask for
        // them.
        EXPECT_THAT(pc.drives.ReadLines(LogBackupName).back(), HasSubstr("G3AAA"));
    }
}

// The backup drive is gone, and a folder stands in the place of LOGI_BAK.BAK here: the operator is told so once,
// the warning line stands for as long as no backup is written, and the QSOs that waited go in once either place is
// mended, the drive as well as this folder.
TEST(Warnings, NoPlaceForTheBackupIsToldAsItIsAndItsLinesWait) {
    constexpr std::string_view Line = "WARNING!! 1019, no backup";
    const struct {
        std::string_view mend, backup;
    } cases[] = {{"this folder", LogBackupName}, {"the drive", "D:LOGI_BAK.BAK"}};
    for (const auto& [mend, backup_name] : cases) {
        SCOPED_TRACE(mend);
        LoggerPc pc;
        pc.Configure(config_line::BackupDrive, "D");
        // Both places fail from the start: drive D has no folder, and here a folder takes the name
        // of the backup.
        pc.drives.Remove(LogBackupName);
        pc.drives.MakeFolder(LogBackupName);
        pc.LoadInCqMode();
        EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE 1019/71/99"));
        EXPECT_THAT(pc.Row(9), StartsWith(Line));
        for (const std::string_view call : {"G3AAA", "G4BBB", "G4CCC"}) {
            pc.Type(Concat(call, "\r05\r"));
            // Twice the shortest time a line stands, so a warning that went by the clock alone
            // would have gone by now.
            pc.Wait(2 * logger::WarningLines::ShortestStand);
            EXPECT_THAT(pc.Row(9), StartsWith(Line)) << call;
        }
        // The screen at the start was the one telling. The three QSOs that followed open no other.
        EXPECT_THAT(pc.TakeLaunches(), IsEmpty());

        if (backup_name == LogBackupName) {
            // The folder is empty, so remove() takes it away, and the name is free for a file
            // again.
            std::filesystem::remove(pc.drives.Resolve(LogBackupName));
        } else {
            pc.drives.MakeFolder("D:\\");  // a drive that was held, or came back
        }
        // The next QSO makes the logger try again. It writes the three waiting lines before its
        // own, so rows 2 to 5 follow in order and no line is lost or doubled.
        pc.Type("G4DDD\r05\r");
        EXPECT_THAT(pc.Text(), Not(HasSubstr(Line)));
        const Lines backup = pc.drives.ReadLines(backup_name);
        ASSERT_EQ(backup.size(), 4);
        for (std::size_t index = 0; index < backup.size(); ++index) {
            EXPECT_EQ(backup[index], pc.LogRowAt(2 + static_cast<int>(index)).Text());
        }
    }
}

TEST(Warnings, AWarningLineStandsOverReceivedTextUntilTheNextQsoAndTenSeconds) {
    constexpr std::string_view Line = "WARNING!! 1016, LOGI_BAK.BAK over 600000 bytes";
    constexpr Duration Step{50};  // a line each time: 20 lines a second
    // The line goes when two things have happened: another QSO has been logged and ten seconds
    // have passed. With the QSO after 2 seconds it stands until 10, with the QSO after 15 until
    // 15.
    const struct {
        Duration next_qso;  ///< after the warning
        Duration gone;      ///< the line has gone by then
    } cases[] = {{Duration{2'000}, Duration{10'000}}, {Duration{15'000}, Duration{15'000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next_qso.count());
        LoggerPc pc;
        // Ten bytes under the limit, so the first QSO brings up the warning.
        pc.drives.Write(LogBackupName, Blanks(599'990));
        pc.LoadInCqMode();
        pc.Type("G3AAA\r05\r");
        int line_number = 0;
        // Feeds one received line per step and checks after each that the warning still stands.
        // The time is passed by reference, so the second call goes on where the first one stopped.
        const auto receive_until = [&](Duration end, Duration& now) {
            for (; now < end; now += Step) {
                pc.Receive("COM1", "CQ TEST DE OH2K " + std::to_string(++line_number) + "\r\n");
                pc.Wait(Step);
                ASSERT_THAT(pc.Row(9), StartsWith(Line)) << now.count();
            }
        };
        Duration now{0};
        receive_until(c.next_qso, now);
        pc.Type("G4ZZZ\r05\r");
        // In the first case the last check falls at 9950 ms, and the wait below then leads to
        // 10050. In the second the end lies before the present time, so the loop is not entered,
        // and the line must go right after the QSO.
        receive_until(c.gone - Step, now);
        pc.Receive("COM1", "CQ TEST DE OH2K LAST\r\n");
        pc.Wait(2 * Step);
        EXPECT_THAT(pc.Text(), Not(HasSubstr(Line)));
        // The received text takes the row back once the warning is gone.
        EXPECT_THAT(pc.Text(), HasSubstr("OH2K LAST"));
    }
}

// Each window keeps its newest lines in sight beside the warnings, also the two rows of the packet window that
// VESKODSP shows over the second TNC's window and the HF window.
TEST(Warnings, WarningLinesLeaveEachWindowItsNewestLines) {
    // A case gives the two TNC types, the text sent to each window with its channel prefix, and
    // the rows where the three warnings must stand. An empty text means that the window is not
    // there.
    const struct {
        TncType first, second;
        std::string_view hf, second_text, packet;
        std::vector<int> warning_rows;
    } cases[] = {
        {TncType::DualPort, TncType::PlainText, "|0: HF ", "SECOND ", "|A: PACKET ", {11, 12, 15}},
        {TncType::PlainText, TncType::PlainText, "HF ", "SECOND ", "", {9, 10, 13}},
        {TncType::PlainText, TncType::None, "HF ", "", "", {9, 10, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hf);
        LoggerPc pc{Everyday};
        pc.SetTncs(c.first, c.second);
        WriteNameFile(pc.drives, {8, {"W1AW", "HIRAM"}}, 10);
        pc.Configure(config_line::BackupDrive, "D");
        pc.drives.MakeFolder("D:\\");
        pc.drives.Write("D:LOGI_BAK.BAK", Blanks(599'990));
        pc.drives.Write(LogBackupName, Blanks(599'990));
        pc.Load();
        // Taking the drive away sets off two warnings with one QSO: the drive has failed, and its
        // line takes the backup here over 600000 bytes. The full names file adds the third when
        // ANNA is entered.
        std::filesystem::rename(pc.drives.Resolve("D:\\"), pc.drives.Resolve("D:\\").parent_path() / "AWAY");
        pc.Type("G3AAA\r\rANNA\r\r");
        // The windows are small, so twelve lines make them scroll, and the twelfth is visible only
        // if the warnings leave room at the end.
        for (int n = 1; n <= 12; ++n) {
            const std::string number = std::to_string(n) + "\r";
            pc.Receive("COM1", Concat(c.hf, number));
            if (!c.second_text.empty()) pc.Receive("COM2", Concat(c.second_text, number));
            if (!c.packet.empty()) pc.Receive("COM1", Concat(c.packet, number));
        }
        std::vector<int> rows;
        for (int row = 1; row <= 20; ++row) {
            if (pc.Row(row).starts_with("WARNING") || pc.Row(row).starts_with("ERROR")) rows.push_back(row);
        }
        // Comparing the complete list shows that the three warnings stand where they should and
        // that no other row has one.
        EXPECT_EQ(rows, c.warning_rows);
        EXPECT_THAT(pc.Text(), HasSubstr("HF 12"));
        if (!c.second_text.empty()) {
            EXPECT_THAT(pc.Text(), HasSubstr("SECOND 12"));
        }
        if (!c.packet.empty()) {
            EXPECT_THAT(pc.Text(), HasSubstr("PACKET 12"));
        }
    }
}

TEST(MessageFiles, AnotherCanBeChosenAndTheThirdBadOneEndsTheRun) {
    LoggerPc pc;
    // A second message file with a text of its own, so that a sent message tells which file is in
    // use.
    pc.drives.WriteLines("CW.RTT", SampleMessageRows(SampleFlagLine(Everyday, ""), {{Item::Qrl, "OTHER▀"}}));
    pc.Load();
    pc.PressAll({Scan::F2, Scan::ShiftF5});
    pc.Type("x\x1b.rtt\r");
    // A bad choice is reported and another may follow, so the run goes on.
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE 1014 00 0", "VESKSUB.EXE 1017"));
    // F7 now sends the text from CW.RTT, so the new file has really been loaded.
    pc.PressAll({Scan::F2, Scan::F7});
    EXPECT_EQ(pc.Sent(), "<1.2>OTHER<1.3>");
    pc.PressAll({Scan::F2, Scan::ShiftF5, 'x', 'y', 'z'});
    // Three bad choices in a row. The last launch has "0" where the one that let the run go on had
    // "00".
    EXPECT_EQ(pc.TakeLaunches().back(), "VESKSUB.EXE 1014 0 0");
}

TEST(DosMenu, RunsCommandsAndEndsTheRunWhenTheLogHasChanged) {
    // While the menu is open, a row is written into the log from outside: once a proper QSO, once
    // a damaged row. A case also gives the error and the next free row that the header must hold
    // afterwards.
    const struct {
        LogRow written;
        std::string error;
        std::string header;
    } cases[] = {{Qso("K1ABC"), "VESKSUB.EXE 1015 0 0", " 3    "},
                 {LogRow{"damaged"}, "VESKSUB.EXE 1002 0 2", " 2    "}};
    for (const auto& [written, error, header] : cases) {
        LoggerPc pc;
        pc.Load();
        pc.PressAll({Scan::F2, Scan::F8});
        pc.Type("4\r6\r" + Repeat('x', 41) + "\r9\r");
        // Two of the entries start a program. The 41 letters in between start none, and the menu
        // goes on to take the next entry.
        EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE CW.0", "VESKUTIL.EXE LST"));
        EXPECT_THAT(pc.Row(1), StartsWith("PAGE 1"));

        pc.Press(Scan::F8);
        pc.Type("1\r");
        // Written between choosing a command and the Enter that returns from it, where another
        // program could have changed the log.
        LogFile{pc.drives}.Write(2, written);
        pc.Type("\r");
        EXPECT_EQ(pc.TakeLaunches().back(), error);
        // The proper QSO is taken into the header, which moves on to row 3 and gets a save time.
        // With the damaged row the header is left as it was, without one.
        EXPECT_EQ(pc.LogRowAt(1)[header_row::NextFreeRow], header);
        EXPECT_EQ(IsBlank(pc.LogRowAt(1)[header_row::SaveTime]), header == " 2    ");
    }
}

TEST(DosMenu, AChangeOfFolderEndsWithTheMenu) {
    LoggerPc pc;
    Drives other = pc.drives;
    other.MakeFolder("\\OTHER");
    other.ChangeFolder("\\OTHER");
    WriteSampleFolder(other, CqWw);
    pc.LoadInCqMode();
    pc.PressAll({Scan::F2, Scan::F8});
    // The command changes the folder while the menu is open, and the second Enter leaves the menu.
    pc.Type("cd \\other\r\r");
    pc.Press(Scan::F2);
    pc.Type("K1ABC\r05\r");
    EXPECT_EQ(pc.QsoCount(), 1);
    // The QSO must be in the log the run began with. Had the change outlived the menu, it would
    // have gone into the log in \OTHER.
    EXPECT_EQ(LogFile{other}.QsoCount(), 0);
}

TEST(HangUp, StopsTheTransmitterAndSavesWhereverItComes) {
    using enum Scan;
    // The keys bring the logger into different states before the line is cut. Where a transmission
    // is under way, a command to stop it must still go out, such as <1.4>. Where none is, nothing
    // may be sent.
    const struct {
        std::vector<Key> keys;
        std::string_view sent;
    } cases[] = {
        {{F2, 'a', '\r'}, "<1.4>"},
        {{F2, 'a', '\r', F3}, "<1.4>"},
        {{F2, AltE, 'a'}, "<5.4>"},
        {{F2, F8, '6', '\r'}, ""},
        {{'K', '1', '\r'}, ""},
        {{AltX}, "|0"},
        {{AltQ}, ""},
        {{AltB}, ""},
    };
    for (const auto& [keys, sent] : cases) {
        LoggerPc pc;
        pc.SetTncs(TncType::DualPort, TncType::PlainText, "OH2K");
        pc.Load();
        for (const Key key : keys) pc.Press(key);
        // Drops what the keys sent, so that what is left comes from the hang-up.
        pc.Sent();
        pc.HangUpNow();
        EXPECT_EQ(pc.Status(), ExitStatus::Done);
        EXPECT_EQ(pc.Sent(), sent);
        // The log is saved with a valid checkpoint even when the cut comes at a prompt or with a
        // call half entered.
        EXPECT_TRUE(CheckpointHolds(pc));
    }
}

TEST(Ports, AnUnpluggedOneIsCountedAndStopsNothing) {
    LoggerPc pc;
    pc.LoadInCqMode();
    // Unplugged after the load, as a port that cannot be opened at the start ends the run instead.
    pc.Far("COM1").unplugged = true;
    pc.Type("K1ABC\r05\r");
    pc.Quit();
    EXPECT_EQ(pc.QsoCount(), 1);
    // The expected text stops before the number of errors, which depends on how many writes the
    // logger tried.
    EXPECT_THAT(pc.CopyLog(), HasSubstr("12:34:00 COM-OVERRUN= 0   COM-I/O ERROR= "));
}

}  // namespace
}  // namespace vesk::test

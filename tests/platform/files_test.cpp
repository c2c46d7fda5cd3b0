/*
 * Checks drives, record files and typed commands against real files below a Station's home folder,
 * so that std::filesystem and plain streams can prepare and inspect what the DOS names reach.
 * Expected failures arrive as PcError, and CodeOf turns them into codes to compare. Folder holds
 * and simultaneous appends need a second process, which the tests fork and wait for. The Typed
 * tests run command lines on a TestPc and look at its drives, its screen text and the programs it
 * launched.
 */
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <tuple>

#include "platform/linux/suite_lock.h"
#include "platform/record_file.h"
#include "tests/support/test_pc.h"

namespace vesk::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Gives None when the action returns. An exception other than PcError passes through and fails the
// test.
template <class Action>
ErrorCode CodeOf(Action action) {
    try {
        action();
        return ErrorCode::None;
    } catch (const PcError& error) {
        return error.Code();
    }
}

TEST(Drives, NamesMatchInAnyCaseAndAreCreatedInCapitals) {
    const Station station;
    const Drives& drives = station.drives;
    // The stream bypasses Drives, which would create the name in capitals. The Write below, with
    // other case and a trailing blank, must find this file and keep its small letters.
    std::ofstream{drives.CurrentFolder() / "cw.ea"} << "old";
    drives.Write("CW.EA ", "new");
    drives.Write("c:\\station\\logi.asc", "log");

    // Capitals sort before small letters here, as in byte order, so "LOGI.ASC" comes before
    // "cw.ea".
    EXPECT_THAT(drives.List("*.*"), ElementsAre("LOGI.ASC", "cw.ea"));
    EXPECT_EQ(drives.Read("C:Cw.Ea"), "new");
    EXPECT_EQ(drives.Read(Upper(drives.CurrentFolder().native()) + "/LOGI.ASC"), "log");
    // Asking for the length of a missing file creates it empty, which the next line confirms.
    EXPECT_EQ(drives.TestLength("gone.ham"), 0);
    EXPECT_TRUE(fs::exists(drives.CurrentFolder() / "GONE.HAM"));
}

TEST(Drives, EachDriveHasItsCurrentFolder) {
    Station station;
    Drives& drives = station.drives;
    drives.MakeFolder("D:\\TEST");
    drives.ChangeFolder("D:\\TEST");
    // Changing the folder of D: does not make D: the current drive. The new folder only shows once
    // ChangeDrive selects it, and C: then still remembers \STATION.
    EXPECT_EQ(drives.CurrentFolder().filename(), "STATION");
    drives.ChangeDrive('d');
    EXPECT_EQ(drives.Resolve("A"), drives.Home() / "D/TEST/A");
    EXPECT_EQ(drives.Resolve("C:A"), drives.Home() / "C/STATION/A");

    EXPECT_EQ(Drives::PlaceOf(drives.Home(), drives.Home() / "D/TEST").drive, 'D');
    // A start folder outside the home folder becomes the current folder of C:, so "C:A" is found
    // in /usr, while a name from the root still begins at the home folder's C.
    const Drives outside{drives.Home(), Drives::PlaceOf(drives.Home(), "/usr")};
    EXPECT_EQ(outside.Resolve("C:A"), "/usr/A");
    EXPECT_EQ(outside.Resolve("\\A"), drives.Home() / "C/A");
}

/// Whether a program of the suite that is no child of this one would be refused the folder.
bool IsHeldAgainstOthers(const fs::path& folder) {
    // The variable is cleared in the child only, so the child does not count as a helper of this
    // process. It leaves by _exit, which skips the exit handlers and buffered output it copied
    // from the test program.
    const pid_t child = ::fork();
    if (child == 0) {
        ::unsetenv("VESK_HELD_FOLDERS");
        try {
            const SuiteLock lock{folder, "it"};
            ::_exit(0);
        } catch (const PcError&) {
            ::_exit(1);
        }
    }
    int status = 0;
    // Only a normal exit with 1 counts as a refusal; a child that crashed or could not be started
    // gives false.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(Drives, AFolderStaysHeldWhenTheHoldMovesFromALinkIntoIt) {
    Station station;
    Drives& drives = station.drives;
    drives.Write("LOGI.ASC", "log");
    drives.MakeFolder("\\OTHER");
    // The link target is relative to \OTHER. Because the log really lives in \STATION, a hold on
    // \OTHER has to cover both folders.
    fs::create_symlink("../STATION/LOGI.ASC", drives.Resolve("\\OTHER\\LOGI.ASC"));
    const fs::path station_folder = drives.CurrentFolder();
    const fs::path other = drives.Resolve("\\OTHER");

    drives.ChangeFolder("\\OTHER");
    drives.HoldFolder();
    EXPECT_TRUE(IsHeldAgainstOthers(other));
    EXPECT_TRUE(IsHeldAgainstOthers(station_folder));
    { const Drives::Hold edited = drives.HoldFoldersOf("LOGI.ASC"); }
    // The short hold has ended with its block. It covered the same folders as the lasting one, and
    // its end must not let them go.
    EXPECT_TRUE(IsHeldAgainstOthers(station_folder));

    // A CD of the DOS menu from the folder of the link into the folder of the log.
    drives.ChangeFolder("\\STATION");
    // \STATION belongs to the old hold, through the link, and to the new one, so giving up the old
    // hold must not free it.
    EXPECT_TRUE(IsHeldAgainstOthers(station_folder));
    EXPECT_FALSE(IsHeldAgainstOthers(other));
    drives.ChangeFolder("\\OTHER");
    EXPECT_TRUE(IsHeldAgainstOthers(station_folder));
    EXPECT_TRUE(IsHeldAgainstOthers(other));
}

/// What a program of the suite that is no child of this one and starts in `folder` is told; empty when it may start.
std::string RefusalIn(const Drives& drives, const fs::path& folder) {
    // The child's exception cannot cross into this process, so its message comes back through a
    // pipe.
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::unsetenv("VESK_HELD_FOLDERS");
        try {
            // The temporary Drives starts in the given folder, as a newly started program would.
            // If the hold succeeds, nothing is written and the answer is empty.
            Drives{drives.Home(), Drives::PlaceOf(drives.Home(), folder)}.HoldFolder();
        } catch (const PcError& error) {
            std::ignore = ::write(pipe[1], error.what(), std::strlen(error.what()));
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string told;
    std::array<char, 200> bytes{};
    // Starting with 1 lets the loop read at least once. It ends when read returns 0, which happens
    // only after both processes have closed their writing ends; that is why the parent closes its
    // own first. The max turns the -1 of a failed read into 0 bytes instead of a huge size.
    for (ssize_t count = 1; count > 0; told.append(bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))))
        count = ::read(pipe[0], bytes.data(), bytes.size());
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return told;
}

TEST(Drives, AFileIsHeldByWhatItIsAlsoAfterItIsReplacedWhole) {
    Station station;
    Drives& drives = station.drives;
    drives.Write("LOGI.ASC", "log");
    drives.MakeFolder("\\COPY");
    drives.MakeFolder("\\DIST");
    drives.Write("\\DIST\\VESKO.EXE", "program");
    drives.Write("\\DIST\\LOGI.ASC", "demo");
    fs::permissions(drives.Resolve("\\DIST\\VESKO.EXE"), fs::perms::owner_exec, fs::perm_options::add);
    // This link leads out of the station just as the log's link did in the earlier test, and yet
    // \DIST must stay free.
    fs::create_symlink("../DIST/VESKO.EXE", drives.Resolve("VESKO.EXE"));
    const fs::path copy = drives.Resolve("\\COPY");
    // Gives the log a second name in \COPY for the very same file. After a save that makes a new
    // file, the old link still names the former one, so it has to be made again; the removal comes
    // first because a hard link cannot replace an existing name.
    const auto link_log = [&] {
        fs::remove(copy / "LOGI.ASC");
        fs::create_hard_link(drives.Resolve("LOGI.ASC"), copy / "LOGI.ASC");
    };
    // The text names the folder where the hold was taken, not \COPY, where the refused program
    // starts.
    const std::string refusal = "Another program of the suite is running in C:\\STATION. End it first.";
    drives.HoldFolder();
    link_log();
    EXPECT_EQ(RefusalIn(drives, copy), refusal);
    // The programs, which stations may share, are not held.
    EXPECT_EQ(RefusalIn(drives, drives.Resolve("\\DIST")), "");

    // Each of these makes a new file of the log.
    const std::function<void()> whole_saves[] = {
        [&] { drives.Write("LOGI.ASC", "new"); },
        [&] { drives.Copy("\\DIST\\LOGI.ASC", "LOGI.ASC"); },
        [&] {
            RecordFile{drives, "LOGI.ASC", 2}.Recreate(1);
        },
        [&] {
            // This replaces the file without going through Drives, which therefore has to be told
            // by RenewHold. The saves above need no such call.
            ReplaceFile(drives.Resolve("LOGI.ASC"), "by a child", false);
            drives.RenewHold();
        },
    };
    for (const auto& save : whole_saves) {
        save();
        link_log();
        EXPECT_EQ(RefusalIn(drives, copy), refusal) << drives.Read("LOGI.ASC");
    }
    // Without the link \COPY is free, so the refusals came from the shared file and not from the
    // folder.
    fs::remove(copy / "LOGI.ASC");
    EXPECT_EQ(RefusalIn(drives, copy), "");
}

TEST(Drives, ALongFileCanBeReadInPieces) {
    const Station station;
    station.drives.Write("LOG.ADI", "0123456789");
    // Of the ten bytes, a piece of 4 from offset 8 is cut to "89". An offset at the end (10) or
    // past it (12) gives an empty piece and no error.
    const struct {
        std::int64_t offset;
        std::size_t size;
        std::string_view piece;
    } cases[] = {{0, 4, "0123"}, {4, 4, "4567"}, {8, 4, "89"}, {10, 4, ""}, {12, 4, ""}, {3, 0, ""}};
    for (const auto& [offset, size, piece] : cases) EXPECT_EQ(station.drives.ReadPiece("log.adi", offset, size), piece);
}

TEST(Drives, FailuresCarryThePcsCodes) {
    const Station station;
    const Drives& drives = station.drives;
    EXPECT_EQ(CodeOf([&] { drives.Read("NONE"); }), ErrorCode::FileNotFound);
    EXPECT_EQ(CodeOf([&] { drives.ReadPiece("NONE", 0, 1); }), ErrorCode::FileNotFound);
    EXPECT_EQ(CodeOf([&] { drives.AppendLine("A:LOGI_BAK.BAK", ""); }), ErrorCode::DriveNotReady);
    // A missing folder on the way has a code of its own, apart from that of a missing file.
    // Writing to a name that is a folder is denied.
    EXPECT_EQ(CodeOf([&] { drives.Write("\\NONE\\X", ""); }), ErrorCode::PathNotFound);
    EXPECT_EQ(CodeOf([&] { drives.Write("\\STATION", ""); }), ErrorCode::PermissionDenied);
}

TEST(RecordFile, AFileThatCannotBeOpenedOrReplacedSaysWhy) {
    const Station station;
    const Drives& drives = station.drives;
    // The link points to itself, so following it never arrives at a file.
    fs::create_symlink("LOOP", drives.Resolve("LOOP"));
    fs::create_directory(drives.Resolve("RAM1.HAM"));
    const struct {
        std::string_view name, message;
    } cases[] = {{"LOOP", "LOOP: Too many levels of symbolic links"}, {"RAM1.HAM", "RAM1.HAM: Is a directory"}};
    for (const auto& [name, message] : cases) {
        try {
            RecordFile{drives, name, 2}.Recreate(1);
            // Reached only when Recreate did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << name;
        } catch (const PcError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    // Only the link and the folder may remain; a third entry would be a leftover of a failed
    // replacement.
    EXPECT_EQ(std::distance(fs::directory_iterator{drives.CurrentFolder()}, {}), 2);
}

TEST(Drives, AFullDiskLeavesTheOldFileWhole) {
    const Station station;
    station.drives.Write("LOG", "old");
    const auto before = station.Files();

    // The optional lets the shortage end before the results are looked at. Only the two writes
    // below run on the full disk, and their codes are kept until afterwards.
    std::optional<FullDisk> full_disk{std::in_place};
    const ErrorCode replaced = CodeOf([&] { station.drives.Write("LOG", Blanks(80)); });
    const ErrorCode appended = CodeOf([&] { station.drives.Append("LOG", Blanks(80)); });
    full_disk.reset();

    EXPECT_EQ(replaced, ErrorCode::DiskFull);
    EXPECT_EQ(appended, ErrorCode::DiskFull);
    EXPECT_EQ(station.Files(), before);
    // The count also sees host files that the station's own view might not show, so a half-written
    // new file would be noticed.
    EXPECT_EQ(std::distance(fs::directory_iterator{station.drives.CurrentFolder()}, {}), 1);
}

/// Two loggers append to one backup at once; the second one's disk is full for the second half of its lines, and
/// each failing append cuts the file back.
TEST(Drives, AppendsOfTwoProgramsAtOnceLeaveEveryLineWhole) {
    const Station station;
    const fs::path backup = station.drives.Resolve("LOGI_BAK.BAK");
    constexpr int Appends = 2000;
    const auto line = [](char writer, int number) {
        // Each line is 80 bytes long: the writer, four digits, 73 blanks and the line end. Number
        // 12 becomes "00012" and is cut to "0012".
        return Concat(writer, Right(Concat("000", std::to_string(number)), 4), Blanks(73), CrLf);
    };
    const pid_t second = ::fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        std::optional<FullDisk> full_disk;
        int failed = 0;
        for (int number = 0; number < Appends; ++number) {
            // From number 1000 on the child's disk is full, so exactly 1000 of its appends have to
            // fail. Its exit status reports whether they did, since expectations checked in the
            // child would not reach this process.
            if (number == Appends / 2) full_disk.emplace();
            try {
                AppendToFile(backup, line('B', number), false);
            } catch (const PcError&) {
                ++failed;
            }
        }
        ::_exit(failed == Appends / 2 ? 0 : 1);
    }
    for (int number = 0; number < Appends; ++number) AppendToFile(backup, line('A', number), false);
    int status = 0;
    // The file may be read only after the child has ended, or its last lines could be missing.
    ASSERT_EQ(::waitpid(second, &status, 0), second);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    std::vector<std::string> expected;
    for (int number = 0; number < Appends; ++number) expected.push_back(line('A', number));
    for (int number = 0; number < Appends / 2; ++number) expected.push_back(line('B', number));
    const std::string found = ReadFile(backup);
    std::vector<std::string> lines;
    // The file is cut at every 80 bytes, so a torn line or a leftover fragment would shift all
    // pieces after it and show up as a difference.
    for (std::size_t start = 0; start < found.size(); start += expected.front().size())
        lines.push_back(found.substr(start, expected.front().size()));
    // The order in which the two writers take turns is not predictable, so both lists are sorted.
    // What must remain is 2000 lines of A and the first 1000 of B, 240000 bytes.
    std::ranges::sort(lines);
    std::ranges::sort(expected);
    EXPECT_EQ(found.size(), expected.size() * expected.front().size());
    EXPECT_TRUE(lines == expected) << std::ranges::mismatch(lines, expected).in1 - lines.begin();
}

TEST(Drives, AReplacedFileKeepsItsAccessRights) {
    const Station station;
    const fs::path path = station.drives.Resolve("LOG");
    station.drives.Write("LOG", "old");
    // With a usual umask of 022 a newly created file could not get 0666 by itself, so this case
    // shows that the rights are set again after the replacement.
    for (const fs::perms rights : {fs::perms{0600}, fs::perms{0666}, fs::perms{0750}}) {
        fs::permissions(path, rights);
        station.drives.Write("LOG", "new");
        EXPECT_EQ(fs::status(path).permissions(), rights);
    }
}

TEST(Drives, Wildcards) {
    const Station station;
    const std::string long_name = Repeat('A', 200);
    // The plain stream keeps "LOG.ADI" and "log.adi" apart as two files.
    for (const std::string& name : Lines{"CW.0", "CW.CW", "CW", "LOG.ADI", "log.adi", long_name}) {
        std::ofstream{station.drives.CurrentFolder() / name} << name;
    }
    // "cw.*" also takes a name without an extension, and the exact spelling "./log.adi" wins over
    // "LOG.ADI" and keeps its path. The patterns with many stars meet 200 letters A; a matcher
    // that tried every split would hardly finish the one that ends in B.
    const std::pair<std::string_view, Lines> cases[] = {
        {"cw.*", {"CW", "CW.0", "CW.CW"}}, {"*W", {"CW", "CW.CW"}},      {"C?.?", {"CW.0"}},
        {"./log.adi", {"./log.adi"}},      {"*A*A*A*A*A*A*A*A*A*B", {}}, {"*A*A*A*A*A*A*A*A*A*", {long_name}},
    };
    for (const auto& [pattern, names] : cases) EXPECT_EQ(station.drives.List(pattern), names) << pattern;
}

TEST(RecordFile, SavesOnlyItsOwnChangesEvenIntoAReplacedFile) {
    const Station station;
    station.drives.Write("R", "aabbccdd");
    RecordFile file{station.drives, "R", 2};
    station.drives.Write("R", "AABBCCDD");
    file.Put(1, "11");
    file.Put(3, "33");
    file.Put(4, "4", 2);
    file.Save();
    // Records count from 1 and are saved as wholes. Record 2 was not touched and keeps the "BB" of
    // the newer file. Record 4 had only its second byte put, so its first is the "d" read when the
    // file was opened, not the "D" on the disk.
    EXPECT_EQ(station.drives.Read("R"), "11BB33d4");
    // Records 0 and 5 lie outside the four records and read as empty.
    EXPECT_EQ(Concat(file.Get(0), file.Get(5)), "");
}

TEST(RecordFile, AWholeSaveIsTheOldFileOrTheNewOne) {
    const Station station;
    station.drives.Write("R", "aabbccddeeffgghh");
    RecordFile file{station.drives, "R", 2};
    file.Put(1, "11");
    file.Put(8, "88");
    std::optional<FullDisk> full_disk{std::in_place};
    const ErrorCode failed = CodeOf([&] { file.SaveWhole(); });
    full_disk.reset();
    EXPECT_EQ(failed, ErrorCode::DiskFull);
    EXPECT_EQ(station.drives.Read("R"), "aabbccddeeffgghh");

    // The failed save has not dropped the changes, so the same object can save them now without
    // another Put.
    file.SaveWhole();
    EXPECT_EQ(station.drives.Read("R"), "11bbccddeeffgg88");
    EXPECT_EQ(station.drives.List("*"), Lines{"R"});
}

TEST(RecordFile, AWholeSaveReplacesTheFileThatALinkNamesAndTellsWhatStandsInTheWay) {
    const Station station;
    const Drives& drives = station.drives;
    drives.MakeFolder("\\KEPT");
    drives.Write("\\KEPT\\R", "aabb");
    fs::create_symlink("../KEPT/R", drives.Resolve("R"));
    RecordFile file{drives, "R", 2};
    file.Put(2, "22");
    file.SaveWhole();
    // The new contents go to the file behind the link. Renaming a new file over "R" itself would
    // have turned the link into a plain file.
    EXPECT_TRUE(fs::is_symlink(drives.Resolve("R")));
    EXPECT_EQ(drives.Read("\\KEPT\\R"), "aa22");

    // The new file is first written under this name beside the real one, so a folder of that name
    // blocks the save. The message gives the full path because the obstacle is not in the current
    // folder.
    fs::create_directory(drives.Resolve("\\KEPT") / ".R.new");
    file.Put(1, "11");
    try {
        file.SaveWhole();
        ADD_FAILURE() << "saved with a folder in the way";
    } catch (const PcError& error) {
        EXPECT_EQ(error.what(), (fs::canonical(drives.Resolve("\\KEPT")) / ".R.new").string() + ": File exists");
    }
    EXPECT_EQ(drives.Read("R"), "aa22");
}

class Typed : public testing::Test {
protected:
    // Runs one command line as a program of its own; true means that the command reported success.
    // The body refers to the caller's line, so the command has to finish before Run returns.
    bool Run(std::string_view line) {
        pc.Start([&](Pc& inner, const std::string&) {
            return inner.commands.RunTyped(line) ? ExitStatus::Done : ExitStatus::Failed;
        });
        return pc.Status() == ExitStatus::Done;
    }

    TestPc pc;
    // Must stay below pc, because members are initialised in the order of their declaration.
    const Drives& drives = pc.drives;
};

TEST_F(Typed, CopyTakesWildcardsAndKeepsTheRunBit) {
    drives.Write("A.EXE", "a");
    drives.Write("B.EXE", "b");
    fs::permissions(drives.Resolve("A.EXE"), fs::perms::owner_exec, fs::perm_options::add);
    EXPECT_TRUE(Run("md d:\\new"));
    EXPECT_TRUE(Run("copy *.exe d:\\new /b"));
    EXPECT_TRUE(IsRunnable(drives.Resolve("D:\\NEW\\A.EXE")));
    EXPECT_FALSE(IsRunnable(drives.Resolve("D:\\NEW\\B.EXE")));
    EXPECT_TRUE(Run("del ?.EXE"));
    // Without a target the copy goes to the current folder, which the deletion before has emptied.
    EXPECT_TRUE(Run("copy d:\\new\\b.exe"));
    EXPECT_THAT(drives.List("*"), ElementsAre("B.EXE"));
    EXPECT_FALSE(Run("copy b.exe e:"));
}

TEST_F(Typed, WildcardsInTheTargetStandForTheSourcesName) {
    drives.Write("LOGI.ASC", "log");
    drives.Write("PREFIX.ASC", "prefixes");
    for (const char* line : {"md old", "copy *.asc old\\*.bak", "copy logi.asc old\\??X.*", "cd\\station\\old"}) {
        EXPECT_TRUE(Run(line)) << line;
    }
    EXPECT_THAT(drives.List("\\STATION\\OLD\\*"),
                ElementsAre(EndsWith("LOGI.BAK"), EndsWith("LOX.ASC"), EndsWith("PREFIX.BAK")));
}

TEST_F(Typed, JoiningReportsAndSkipsAMissingSource) {
    drives.Write("SUM", "one\r\n\x1A");
    drives.Write("PUT", "two\r\n");
    // SUM is both the first source and the target, so it has to be read before it is overwritten.
    // Its end mark \x1A is dropped. The missing INI makes the command fail, yet the rest is still
    // joined.
    EXPECT_FALSE(Run("COPY SUM + INI+ PUT SUM"));
    EXPECT_EQ(drives.Read("SUM"), "one\r\ntwo\r\n");
    EXPECT_THAT(pc.Text(), HasSubstr("INI: file not found"));
}

TEST_F(Typed, SortTypeDirAndPrint) {
    drives.Write("IN.Z", "b\n\x8E\nA\t1\n");
    EXPECT_TRUE(Run("sort <in.z > out.a"));
    EXPECT_TRUE(Run("type out.a"));
    EXPECT_TRUE(Run("dir *.* /W/O:E"));
    // The tab after "A" runs to column 9, and \x8E is shown as "Ä". DIR sorts by extension, so
    // OUT.A comes before IN.Z.
    EXPECT_THAT(pc.Text(), testing::StartsWith("A       1\nb\nÄ\nOUT.A           IN.Z\n"));
    EXPECT_TRUE(Run("print out.a"));
    EXPECT_EQ(drives.Read("LPT1.PRN"), drives.Read("OUT.A"));
}

TEST_F(Typed, OnlyAnUnknownLineReachesTheShell) {
    Run("vesksub seek/$(x);y");
    Run("grep -c Ab LOGI.ASC");
    // A known program gets its arguments as typed, with "$(x);y" left unexpanded. The grep line is
    // handed over whole after the shell's own "-c".
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKSUB.EXE seek/$(x);y", EndsWith(" -c grep -c Ab LOGI.ASC")));
}

TEST_F(Typed, ZipTakesNamesAsPlainText) {
    drives.Write("-M;X", "kept");
    // Both names look like options, and the semicolon would end a command in a shell. A missing
    // file is passed over as long as another one was packed; with none the command fails.
    EXPECT_TRUE(Run("pkzip -T.zip -m;x missing"));
    EXPECT_THAT(drives.List("*"), ElementsAre("-M;X", "-T.ZIP"));
    EXPECT_FALSE(Run("pkzip empty.zip missing"));
}

TEST_F(Typed, TheEditorWorksOnAUtf8CopyThatComesBackOnlyWhenChanged) {
    drives.Write("NOTE", "Ä▀ \n"_cp);
    EXPECT_TRUE(Run("e note"));
    // The bare \n shows that nothing was written back, since the changed text below returns with
    // \r\n.
    EXPECT_EQ(drives.Read("NOTE"), "Ä▀ \n"_cp);

    pc.OnTerminalProgram([](const Lines& arguments) {
        EXPECT_EQ(ReadFile(arguments.back()), "Ä▀ \n");
        AppendToFile(arguments.back(), "ö\n", false);
    });
    EXPECT_TRUE(Run("e note"));
    EXPECT_EQ(drives.Read("NOTE"), "Ä▀ \r\nö\r\n"_cp);
}

TEST_F(Typed, TheEditorNeverWritesOverAFileThatChangedMeanwhile) {
    const struct {
        std::string_view before;
        std::optional<std::string_view> meanwhile;  ///< nothing: the file is removed
    } cases[] = {{"row 5\r\n", "row 5\r\nrow 6\r\n"}, {"row 5\r\n", std::nullopt}, {"", "row 5\r\n"}};
    // An empty "before" means that there is no file when the editor starts, so the third case is a
    // file that appears during the edit.
    for (const auto& [before, meanwhile] : cases) {
        SCOPED_TRACE(meanwhile.value_or("removed"));
        drives.Remove("LOGI.ASC");
        if (!before.empty()) drives.Write("LOGI.ASC", before);
        fs::path copy;
        pc.OnTerminalProgram([&](const Lines& arguments) {
            copy = arguments.back();
            AppendToFile(copy, "ANNE\n", false);
            if (meanwhile) drives.Write("LOGI.ASC", *meanwhile);
            if (!meanwhile) drives.Remove("LOGI.ASC");
        });
        EXPECT_FALSE(Run("e logi.asc"));
        EXPECT_THAT(pc.Text(), HasSubstr("LOGI.ASC: changed on the disk while it was edited"));
        // The disk must hold exactly what the other writer left, be it a text or no file at all.
        EXPECT_EQ(drives.Exists("LOGI.ASC") ? std::optional{drives.Read("LOGI.ASC")} : std::nullopt, meanwhile);
        EXPECT_THAT(ReadFile(copy), EndsWith("ANNE\n"));
        // The refused command leaves its copy behind for the user, so the test has to clear it
        // away.
        fs::remove_all(copy.parent_path());
    }
}

TEST_F(Typed, AnEditedTextThatCannotBeWrittenBackIsKept) {
    fs::path copy;
    pc.OnTerminalProgram([&](const Lines& arguments) {
        copy = arguments.back();
        AppendToFile(copy, "an hour's work", false);
        // A folder now occupies the name that the text should be written to.
        drives.MakeFolder("NOTE");
    });
    EXPECT_FALSE(Run("e note"));
    EXPECT_THAT(pc.Text(), HasSubstr("Your text is kept in"));
    EXPECT_EQ(ReadFile(copy), "an hour's work");
    fs::remove_all(copy.parent_path());
}

}  // namespace
}  // namespace vesk::test

// The real logger in a real terminal, and what may happen to it in 48 hours.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <map>
#include <span>
#include <thread>

#include "tests/suite/seeded_run.h"
#include "tests/support/pty.h"
#include "tests/support/samples.h"
#include "tests/support/station.h"

namespace vesk::test {
namespace {

using keys::Alt;
using keys::F;
using keys::ShiftF;

class Mishap : public testing::Test {
protected:
    void SetUp() override { WriteSampleFolder(drives, "20", "ZSD"); }

    /// In CQ mode, where a call, an exchange and two Enters make a QSO.
    void StartLogger() {
        window.emplace(Lines{DistFolder() / "VESKO.EXE"}, drives.CurrentFolder(), drives.Home());
        ASSERT_TRUE(window->Shows("LOAD-MENU")) << window->Text();
        // Enter leaves the load menu and F9 switches to CQ mode. The keys may be sent together,
        // since the logger takes them in order.
        window->Type("\r" + F(9));
        ASSERT_TRUE(window->Shows("Mo CQ")) << window->Text();
    }

    Lines LoggedCalls() const {
        // Opened anew at each call, so it shows what is in the file at that moment, whether the
        // logger runs or has been killed.
        const LogFile log = OpenLog(drives, LogFileName, LoggerDemands);
        // Covers the whole row up to the closing star, so a row that was written in part fails
        // here. It also demands a K at the start, which is why the calls logged in these tests
        // begin with one.
        const testing::Matcher<const std::string&> whole_row =
            testing::MatchesRegex("[0-9]{14}K[0-9A-Z ]{9}599    599   534.{33}[ 0-9]{4}\\*");
        Lines calls;
        for (int number = FirstQsoRow; number < log.NextFreeRow(); ++number) {
            const LogRow row = log.Row(number);
            EXPECT_THAT(std::string{row.Text()}, whole_row);
            calls.push_back(FullCall(row));
        }
        return calls;
    }

    /// Asks the logger by typing the call. With that, it has been seen to take keys.
    bool IsDuplicate(const std::string& call) {
        // A blank and not Enter follows the call, so that it is looked up without being logged.
        window->Type(call + ' ');
        EXPECT_TRUE(window->Shows("United States", 1) && window->Shows(call + " ▀", 21)) << window->Text();
        window->Type(F(10) + ShiftF(3));
        EXPECT_TRUE(window->Shows("D-ChNO")) << window->Text();
        // Read only after "D-ChNO" has appeared. That is the effect of the last key, so the answer
        // to the keys before it is on the screen by then.
        const bool duplicate = window->Row(8).starts_with("DUPLICATE");
        // Puts the setting back as StartLogger left it, so that the next question or QSO starts
        // from the same state.
        window->Type(ShiftF(1) + ShiftF(3));
        EXPECT_TRUE(window->Shows("D-Ch.Y")) << window->Text();
        return duplicate;
    }

    Station station;
    const Drives& drives = station.drives;
    std::optional<Window> window;
};

TEST_F(Mishap, AKillAtAnyMomentLosesNoQsoThatWasShown) {
    Dice dice;
    WriteLog(drives, "20", {}, 10'000);
    int landed = 0;
    int serial = 0;
    // The digit changes fastest, then the first letter, then the second: serial 1 gives K1AAX,
    // serial 10 gives K0BAX and serial 260 gives K0ABX. After 6760 calls they would repeat.
    const auto new_call = [&] {
        ++serial;
        return Concat('K', Chr('0' + serial % 10), Chr('A' + serial / 10 % 26), Chr('A' + serial / 260 % 26), 'X');
    };
    Lines in_doubt;
    for (int kill = 0; kill < 10 * Rounds() && !HasFailure(); ++kill) {
        ASSERT_NO_FATAL_FAILURE(StartLogger());
        // Whatever the last kill left in the log is the starting point, so a QSO that got in
        // unseen is expected from here on.
        Lines shown = LoggedCalls();
        // The log and the index of calls must agree after the restart, also for a QSO that was
        // under way at the kill. It may be in both or in neither.
        for (const std::string& call : in_doubt)
            EXPECT_EQ(IsDuplicate(call), std::ranges::count(shown, call) > 0) << call;

        in_doubt = {new_call(), new_call()};
        window->Type(in_doubt[0] + "\r05\r");
        ASSERT_TRUE(window->Shows(in_doubt[0], 6));
        // 0 leaves things as they are, 1 saves, and 2 saves and then takes the last QSO back, so
        // that the checkpoint knows of a QSO that the log no longer has.
        const int kind = dice.Below(3);
        if (kind > 0) window->Type(Alt('q') + '\r');  // saves, so that there is a checkpoint to go stale
        if (kind == 2) {
            window->Type(ShiftF(2) + '\033');
            // The QSO counts as gone when the log is again what it was at the start of the round.
            // Only then may the next one be typed.
            ASSERT_TRUE(Eventually([&] { return LoggedCalls() == shown; }));
        } else {
            shown.push_back(in_doubt[0]);
        }

        // From here to the kill nothing is awaited, so the signal can fall before, during or after
        // the write.
        window->Type(in_doubt[1] + "\r05\r");
        // The inner throw picks a limit between 1 and 16384 microseconds, doubling from step to
        // step, and the outer one a time below it. Short waits are therefore as well covered as
        // long ones.
        std::this_thread::sleep_for(std::chrono::microseconds{dice.Below(1 << dice.Below(15))});
        window->Signal(SIGKILL);
        window->WaitForEnd();
        // The screen as received up to the end decides. If the call was shown, it has to be in the
        // log. If not, both outcomes are accepted.
        if (Contains(window->Row(6), in_doubt[1])) shown.push_back(in_doubt[1]);

        const Lines logged = LoggedCalls();
        // True when the shown calls are the beginning of the logged ones. With A and B shown, a
        // log of A, B and C passes, and a log of A alone fails.
        EXPECT_TRUE(std::ranges::mismatch(shown, logged).in1 == shown.end()) << "kill " << kill;
        landed += static_cast<int>(std::ranges::count(logged, in_doubt[1]));
    }
    // Tells whether the waits fit the machine: a count of 0, or one equal to the number of kills,
    // means that the kills fell on one side of the write only.
    RecordProperty("kills_after_the_write", landed);
}

/// A re-score run over a full log that it changes throughout: unscored QSOs with five countries, every third a
/// station worked before.
class KilledRescore : public Mishap {
protected:
    // KillTheRun picks its target from this list by index, and Found, Restore and VersionsIn go
    // through the same list, so a file added here is covered by all of them.
    static constexpr std::array Files = {"LOGI.ASC", "PREFIX.ASC", "VESKWPX.WPX", "RAM1.HAM"};
    /// A full log: the longer a write, the likelier that a kill lands in it.
    static constexpr int QsoCount = 9'990;
    /// The record of the log, and of the prefix file.
    static constexpr std::size_t RecordBytes = LogRow::Width + CrLf.size();
    using Contents = std::map<std::string, std::string>;

    void SetUp() override {
        Mishap::SetUp();
        const struct {
            std::string_view prefix, zone;
        } countries[] = {{"K1", "05"}, {"DL1", "14"}, {"JA1", "25"}, {"VE3", "04"}, {"OH1", "15"}};
        std::vector<LogRow> qsos;
        for (int n = 0; n < QsoCount; ++n) {
            // Every third QSO goes back to the station with half its number: QSO 8 takes station
            // 4, which QSO 4 worked on another band.
            const int station = n % 3 == 2 ? n / 2 : n;
            const auto& country = countries[station % 5];
            // The station number is spelled out in the prefix and three letters, with steps of 5,
            // 5 x 26 = 130 and 130 x 26 = 3380. Different numbers thus give different calls over
            // the whole range used here.
            const std::string call = Concat(country.prefix, Chr('A' + station / 5 % 26), Chr('A' + station / 130 % 26),
                                            Chr('A' + station / 3380 % 26));
            qsos.push_back(Qso(call, ContestBands.at(1 + n % 5), country.zone));
        }
        WriteLog(drives, "20", qsos, 10'000);
        before = Found();
    }

    /// What the files are before the run and after it. Some rows of the log are re-scored already, and stay as they
    /// are, between the many that the run changes.
    void FindBothVersions() {
        ASSERT_NO_FATAL_FAILURE(RunToEnd());
        // The first complete run defines what re-scored means. All later results are compared with
        // it byte for byte.
        after = Found();
        std::string& log = before.at("LOGI.ASC");
        // Every tenth row is taken over from the finished log. Rows count from 1, so row n begins
        // at (n - 1) times the record length, line end included.
        for (int number = FirstQsoRow; number < FirstQsoRow + QsoCount; number += 10) {
            const std::size_t offset = static_cast<std::size_t>(number - 1) * RecordBytes;
            log.replace(offset, RecordBytes, after.at("LOGI.ASC").substr(offset, RecordBytes));
        }
        Restore();
        ASSERT_NO_FATAL_FAILURE(RunToEnd());
        // Starting from the mixed log must give the same files as starting from the unscored one.
        // Otherwise a kill could not be repaired by running again.
        ASSERT_EQ(Found(), after);
        // Of 9990 rows, 999 are re-scored beforehand, so the run has to change the other 8991. A
        // row that it left as it was would hide a write that never happened.
        ASSERT_EQ(ChangedRecords(log, after.at("LOGI.ASC")), QsoCount - QsoCount / 10);
    }

    Contents Found() const {
        Contents found;
        // A file that does not exist counts as an empty one, so the comparisons need no case of
        // their own for it.
        for (const char* const name : Files) found[name] = drives.Exists(name) ? drives.Read(name) : "";
        return found;
    }

    void Restore() const {
        // Leftovers beside the files go too. Otherwise AwaitFirstWrite would take one from the
        // last kill for the start of a write.
        for (const char* const name : Files) {
            drives.Write(name, before.at(name));
            std::filesystem::remove(Beside(name));
        }
    }

    /// Up to the key that starts the run.
    void StartRun() {
        window.emplace(Lines{DistFolder() / "VESKSUB.EXE", "POINTERS"}, drives.CurrentFolder(), drives.Home());
        ASSERT_TRUE(window->Shows("LOG FILE")) << window->Text();
        // The two Enters accept what the program offers, and the run then waits for its Y. Nothing
        // has been written up to here.
        window->Type("\r\r");
        ASSERT_TRUE(window->Shows("Y......Cont.")) << window->Text();
    }

    void RunToEnd() {
        ASSERT_NO_FATAL_FAILURE(StartRun());
        // The clock starts just before the key, so the time covers what KillTheRun goes through
        // after it has typed its own Y.
        const auto started = std::chrono::steady_clock::now();
        window->Type("Y");
        ASSERT_EQ(window->WaitForEnd(), 0) << window->Text();
        run = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    }

    /// As the run begins to write each of the files in turn, at once or soon after, and every fifth time at any moment.
    void KillTheRun(int kill, Dice& dice) {
        window->Type("Y");
        // There are five turns for four files. Kill 7 has turn 2 and aims at VESKWPX.WPX, kill 9
        // has turn 4 and strikes at a random moment.
        if (const std::size_t turn = static_cast<std::size_t>(kill) % (Files.size() + 1); turn < Files.size()) {
            // Twice the length of a run is the limit, so a file that is not written at all cannot
            // hold the test up for good.
            AwaitFirstWrite(Files.at(turn), 2 * run);
            // Half of the kills come at once. The others wait for less than a limit between 1 and
            // 2048 microseconds, to land further inside the write.
            if (dice.Below(2) == 0)
                std::this_thread::sleep_for(std::chrono::microseconds{dice.Below(1 << dice.Below(12))});
        } else {
            // Any moment from the key to the time that a whole run was seen to take.
            std::this_thread::sleep_for(std::chrono::microseconds{dice.Below(static_cast<int>(run.count()))});
        }
        window->Signal(SIGKILL);
        window->WaitForEnd();
    }

    /// Until the run begins to write the file, or has ended without it.
    void AwaitFirstWrite(std::string_view name, std::chrono::microseconds limit) const {
        // A file replaced by a new one gets another inode, one written in place another time. If
        // there is no file, all three values stay 0, so its appearance is a change as well.
        const auto identity = [path = drives.Resolve(name)] {
            struct stat status {};
            ::stat(path.c_str(), &status);
            return std::tuple{status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
        };
        const auto found = identity();
        const auto end = std::chrono::steady_clock::now() + limit;
        // Polls without a pause, since a write may be over in less time than a sleep would take.
        while (identity() == found && !std::filesystem::exists(Beside(name)) &&
               std::chrono::steady_clock::now() < end) {
        }
    }

    /// Which version of each file was found: "LOGI.ASC re-scored, PREFIX.ASC old, ..."
    std::string VersionsIn(const Contents& found) const {
        std::string versions;
        for (const char* const name : Files) {
            // Stands unless the content equals one of the known versions. Should a file be the
            // same before and after, the later test wins and it is called re-scored.
            std::string version = "half written";
            if (found.at(name) == before.at(name)) version = "old";
            if (found.at(name) == after.at(name)) version = "re-scored";
            // The run empties the index before it fills it.
            if (std::string_view{name} == "RAM1.HAM" && found.at(name) == std::string(after.at(name).size(), '\0'))
                version = "emptied";
            // Counts the changed records against those of a whole run, to show how far the write
            // had come. The failure is not fatal, so the other files are still looked at.
            EXPECT_NE(version, "half written") << name << ": " << ChangedRecords(before.at(name), found.at(name))
                                               << " records new of " << ChangedRecords(before.at(name), after.at(name));
            versions += Concat(versions.empty() ? "" : ", ", name, ' ', version);
        }
        return versions;
    }

    /// Where a file is written whole, a new one stands beside it first.
    std::filesystem::path Beside(std::string_view name) const {
        // For LOGI.ASC that is ".LOGI.ASC.new" in the same folder.
        return drives.CurrentFolder() / Concat('.', name, ".new");
    }
    int LeftBeside() const {
        return static_cast<int>(
            std::ranges::count_if(Files, [&](auto name) { return std::filesystem::exists(Beside(name)); }));
    }

    static int ChangedRecords(std::string_view old, std::string_view now) {
        int changed = 0;
        // Goes on to the end of the longer text. The offset is held at the size of the shorter
        // one, because substr throws beyond it, so a record that only one of them has counts as
        // changed.
        for (std::size_t offset = 0; offset < std::max(old.size(), now.size()); offset += RecordBytes) {
            changed += static_cast<int>(old.substr(std::min(offset, old.size()), RecordBytes) !=
                                        now.substr(std::min(offset, now.size()), RecordBytes));
        }
        return changed;
    }

    Contents before;
    Contents after;
    std::chrono::microseconds run{};  ///< how long a whole run takes
};

TEST_F(KilledRescore, EachFileIsAsItWasOrWhollyRescored) {
    ASSERT_NO_FATAL_FAILURE(FindBothVersions());
    Dice dice;
    std::map<std::string, int> outcomes;
    int left_beside = 0;
    for (int kill = 0; kill < 6 * Rounds() && !HasFailure(); ++kill) {
        SCOPED_TRACE(Concat("kill ", std::to_string(kill)));
        Restore();
        ASSERT_NO_FATAL_FAILURE(StartRun());
        KillTheRun(kill, dice);
        const Contents found = Found();
        left_beside += LeftBeside();
        // The outcome is counted before anything is skipped. Only the first of each kind is run to
        // its end, because a whole run over a full log takes time, and files that are still all as
        // before need none.
        if (++outcomes[VersionsIn(found)] > 1 || found == before) continue;

        // Whatever the kill has left, the next run finishes, and clears away what was left beside the files.
        ASSERT_NO_FATAL_FAILURE(RunToEnd());
        EXPECT_EQ(Found(), after);
        EXPECT_EQ(LeftBeside(), 0);
    }
    std::string tally;
    for (const auto& [outcome, count] : outcomes) tally += Concat(std::to_string(count), " times ", outcome, '\n');
    // The tally shows which states the kills have reached, such as how often the log was new while
    // the index was still old.
    RecordProperty("outcomes", tally);
    RecordProperty("files_left_beside", left_beside);
}

TEST_F(Mishap, NoProgramInAnotherFolderRewritesTheLogWhileTheLoggerLogs) {
    // A link elsewhere that has another name than the log's.
    drives.MakeFolder("\\LINKS");
    // The target is relative to the folder of the link, so it leads from LINKS to the log in
    // STATION.
    std::filesystem::create_symlink("../STATION/LOGI.ASC", drives.Resolve("\\LINKS\\IMPORT.ASC"));
    const std::string record = "<CALL:5>K9ZZZ <QSO_DATE:8>20240101 <TIME_ON:4>1200 <BAND:3>20m <MODE:4>RTTY <EOR>\n";
    // The same QSO twice, as an import file for the last of the programs below.
    drives.Write("\\LINKS\\IN.ADI", Concat("<EOH>\n", record, record));
    drives.MakeFolder("\\OTHER");
    // The folder gets a log of its own, so that its programs have one to offer and one that must
    // come out of this unchanged.
    WriteLog(drives, "20", {}, 600, "\\OTHER\\LOGI.ASC");
    const std::string other_log = drives.Read("\\OTHER\\LOGI.ASC");
    std::optional<Window> other;
    const auto start_in_other = [&](std::string_view program, std::string_view tail) {
        other.emplace(Lines{DistFolder() / program, std::string{tail}}, drives.Resolve("\\OTHER"), drives.Home());
    };
    const auto log_qso = [&](const std::string& call) {
        window->Type(call + "\r05\r");
        ASSERT_TRUE(window->Shows(call, 6)) << window->Text();
    };
    ASSERT_NO_FATAL_FAILURE(StartLogger());
    ASSERT_NO_FATAL_FAILURE(log_qso("K1AAA"));
    ASSERT_NO_FATAL_FAILURE(log_qso("K2BBB"));

    // The keys lead each program from its first question to the point where it would open the file
    // in STATION. Enter alone accepts a default, as in the third row, where only the prefix file
    // is the foreign one.
    const struct {
        std::string_view program, tail, keys;
    } rewriters[] = {
        {"VESKSUB.EXE", "QSL", "W\\STATION\\LOGI.ASC\r"},
        {"VESKSUB.EXE", "POINTERS", "\\STATION\\LOGI.ASC\r"},
        {"VESKSUB.EXE", "POINTERS", "\r\\STATION\\PREFIX.ASC\r"},
        {"VESKUTIL.EXE", "ADD", "\\STATION\\LOGI.ASC\r"},
        {"VESKUTIL.EXE", "LO", "\\STATION\\LOGI.ASC\r"},
        {"VESKHELP.EXE", "AD", "OH2XYZ\rI\r\\LINKS\\IN.ADI\r\\LINKS\\IMPORT.ASC\rY\r"},
    };
    for (const auto& [program, tail, keys] : rewriters) {
        start_in_other(program, tail);
        other->Type(keys);
        ASSERT_TRUE(other->Shows("Another program of the suite is running in")) << program << ' ' << tail;
        // The message waits for a key, and the program then ends with an error.
        other->Type(" ");
        EXPECT_NE(other->WaitForEnd(), 0) << program << ' ' << tail;
    }
    // No refused program may have left a work file behind, and the log of its own folder is as it
    // was.
    EXPECT_THAT(drives.List("\\OTHER\\*"), testing::ElementsAre("\\OTHER\\LOGI.ASC"));
    EXPECT_TRUE(drives.Read("\\OTHER\\LOGI.ASC") == other_log);

    // The logger must be able to write on after all the attempts, and its log holds nothing but
    // its own three QSOs.
    ASSERT_NO_FATAL_FAILURE(log_qso("K3CCC"));
    window->Type(Alt('q') + "Q");
    ASSERT_EQ(window->WaitForEnd(), 0);
    EXPECT_THAT(LoggedCalls(), testing::ElementsAre("K1AAA", "K2BBB", "K3CCC"));

    // Once the logger has ended, the QSL run marks its log.
    start_in_other("VESKSUB.EXE", "QSL");
    other->Type("W\\STATION\\LOGI.ASC\r \r\r");
    ASSERT_TRUE(other->Shows("SORTING")) << other->Text();
    other->Type("QQ");
    ASSERT_EQ(other->WaitForEnd(), 0) << other->Text();
    const LogFile log = OpenLog(drives, LogFileName, LoggerDemands);
    // The QSL flag in each row proves that the very path refused above now reaches the log.
    for (int number = FirstQsoRow; number < log.NextFreeRow(); ++number)
        EXPECT_EQ(log.Row(number).At(qso_row::QslFlag), 's') << number;
}

class HeldLog : public Mishap {
protected:
    /// \OTHER, a folder of its own made as a copy of the logger's.
    void SetUp() override {
        Mishap::SetUp();
        // Copied after the sample folder has been written, so both folders have the same settings
        // and an equal log, but separate files.
        std::filesystem::copy(drives.CurrentFolder(), Other(), std::filesystem::copy_options::recursive);
    }
    std::filesystem::path Other() const { return drives.Resolve("\\OTHER"); }

    void StartInOther(const Lines& command) { other.emplace(command, Other(), drives.Home()); }
    void LogQso(const std::string& call) {
        window->Type(call + "\r05\r");
        ASSERT_TRUE(window->Shows(call, 6)) << window->Text();
    }
    bool IsRefused(std::optional<Window>& program, std::string_view folder) {
        const bool refused =
            program->Shows(Concat("Another program of the suite is running in ", folder, ". End it first."));
        program->Type(" ");
        // If the message never came, the program may be running normally, so its end is not waited
        // for.
        return refused && program->WaitForEnd() != 0;
    }
    struct Start {
        std::string_view program, tail;
    };
    /// Each program, started in \OTHER, is refused, and told that the logger in C:\STATION has the log.
    void ExpectRefusedInOther(std::span<const Start> starts, std::string_view how_reached = "") {
        for (const auto& [program, tail] : starts) {
            StartInOther({DistFolder() / program, std::string{tail}});
            EXPECT_TRUE(IsRefused(other, "C:\\STATION")) << how_reached << ' ' << program << ' ' << tail << '\n'
                                                         << other->Text();
        }
    }

    /// \OTHER's log becomes a hard link of the logger's, as it is now.
    void LinkLogIntoOther() {
        // A link cannot be made under a name that is taken. It leads to the file that bears the
        // log's name now, so it has to be made again when the log has been replaced.
        std::filesystem::remove(Other() / LogFileName);
        std::filesystem::create_hard_link(drives.CurrentFolder() / LogFileName, Other() / LogFileName);
    }
    void OpenDosMenu() {
        window->Type(F(2) + F(8));
        ASSERT_TRUE(window->Shows("DOS Command")) << window->Text();
    }
    bool ShowsDosMenuPrompt() {
        // Takes in what the program has drawn lately, as the rows would otherwise stay as they
        // were at the last look. Made to be called again and again by Eventually.
        window->Update(std::chrono::milliseconds{10});
        return window->Row(25).ends_with("(Enter only = EXIT)");
    }
    void LeaveDosMenu() {
        window->Type("\r" + F(2));
        ASSERT_TRUE(window->Shows("Mo CQ")) << window->Text();
    }
    /// The logger quits, and the log holds these QSOs, each once.
    void QuitWithQsos(const Lines& calls) {
        window->Type(Alt('q') + "Q");
        ASSERT_EQ(window->WaitForEnd(), 0);
        EXPECT_EQ(LoggedCalls(), calls);
    }

    std::optional<Window> other;
};

TEST_F(HeldLog, TheDosMenusEditorLeavesALogThatALoggerHasAndHoldsItWhileItRuns) {
    // The editor tells that it runs, waits for the test, and changes nothing.
    const std::filesystem::path editor = drives.Home() / "editor";
    // The two files are the signals between test and editor: the editor makes the first to say
    // that it runs, and ends when the test makes the second.
    const std::filesystem::path editing = drives.Home() / "editing";
    const std::filesystem::path go_on = drives.Home() / "go-on";
    ReplaceFile(
        editor,
        Concat("#!/bin/sh\n: >", editing.native(), "\nwhile [ ! -e ", go_on.native(), " ]; do sleep 0.02; done\n"),
        true);
    ASSERT_NO_FATAL_FAILURE(StartLogger());
    ASSERT_NO_FATAL_FAILURE(LogQso("K1AAA"));

    // Only this logger gets the editor, through its environment.
    StartInOther({"/usr/bin/env", "VISUAL=" + editor.native(), DistFolder() / "VESKO.EXE"});
    ASSERT_TRUE(other->Shows("LOAD-MENU")) << other->Text();
    other->Type("\r" + F(2) + F(8));
    ASSERT_TRUE(other->Shows("DOS Command")) << other->Text();
    other->Type("E \\STATION\\LOGI.ASC\r");
    // The text is looked for in row 23, beneath the menu, because the program goes on after this
    // refusal and does not end.
    ASSERT_TRUE(other->Shows("Another program of the suite is running in C:\\STATION. End it first.", 23))
        << other->Text();
    ASSERT_NO_FATAL_FAILURE(LogQso("K2BBB"));
    window->Type(Alt('q') + "Q");
    ASSERT_EQ(window->WaitForEnd(), 0);

    // With the logger gone, the editor opens, and no logger starts while it runs.
    other->Type("E \\STATION\\LOGI.ASC\r");
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(editing); })) << other->Text();
    // The roles are changed now. The editor was started from OTHER, but the file it has open is
    // the one in STATION, and the new logger is refused there.
    window.emplace(Lines{DistFolder() / "VESKO.EXE"}, drives.CurrentFolder(), drives.Home());
    EXPECT_TRUE(IsRefused(window, "C:\\STATION")) << window->Text();
    ReplaceFile(go_on, "", false);
    // The prompt returns when the editor has ended, and with it the hold on the log is expected to
    // be gone.
    ASSERT_TRUE(Eventually([&] {
        other->Update(std::chrono::milliseconds{10});
        return other->Row(25).ends_with("(Enter only = EXIT)");
    })) << other->Text();
    other->Type("\r" + Alt('q') + "Q");
    EXPECT_EQ(other->WaitForEnd(), 0) << other->Text();

    ASSERT_NO_FATAL_FAILURE(StartLogger());
    ASSERT_NO_FATAL_FAILURE(LogQso("K3CCC"));
    // The QSOs from before, during and after the editor's turn are all there, once each.
    QuitWithQsos({"K1AAA", "K2BBB", "K3CCC"});
}

TEST_F(HeldLog, TheDosMenusCommandsLeaveALogThatALoggerHas) {
    ASSERT_NO_FATAL_FAILURE(StartLogger());
    ASSERT_NO_FATAL_FAILURE(LogQso("K1AAA"));
    // Taken after the QSO, as the reference that each refused command is compared with.
    const std::string log = drives.Read(LogFileName);

    StartInOther({DistFolder() / "VESKO.EXE"});
    ASSERT_TRUE(other->Shows("LOAD-MENU")) << other->Text();
    other->Type("\r" + F(2) + F(8));
    ASSERT_TRUE(other->Shows("DOS Command")) << other->Text();
    // The refusal is one of the last lines; a line that says something else comes between two.
    const auto last_lines_show = [&](std::string_view text) {
        return Eventually([&] {
            other->Update(std::chrono::milliseconds{10});
            return other->Row(22).starts_with(text) || other->Row(23).starts_with(text);
        });
    };
    // Four ways to write to a file: as a copy into its folder, as the target of a joined copy,
    // through a redirection, and by deleting it.
    for (const std::string_view command : {"COPY LOGI.ASC \\STATION", "COPY CW.0+CW.0 \\STATION\\LOGI.ASC",
                                           "SORT <LOGI.ASC >\\STATION\\LOGI.ASC", "DEL \\STATION\\LOGI.ASC"}) {
        other->Type(Concat(command, '\r'));
        EXPECT_TRUE(last_lines_show("Another program of the suite is running in C:\\STATION. End it first."))
            << command << '\n'
            << other->Text();
        EXPECT_EQ(drives.Read(LogFileName), log) << command;
        // Draws a different message. Without it the refusal of the last command would still be on
        // the screen and would satisfy the check for the next.
        other->Type("TYPE NOSUCH\r");
        ASSERT_TRUE(last_lines_show("NOSUCH: file not found")) << other->Text();
    }
    ASSERT_NO_FATAL_FAILURE(LogQso("K2BBB"));
    other->Type("\r" + Alt('q') + "Q");
    EXPECT_EQ(other->WaitForEnd(), 0) << other->Text();
    QuitWithQsos({"K1AAA", "K2BBB"});
}

TEST_F(HeldLog, NoProgramReachesTheLogThroughALinkWhileALoggerHasIt) {
    // The copied log gives way to a link, so the programs in OTHER reach the log of STATION by the
    // name of their own.
    std::filesystem::remove(Other() / "LOGI.ASC");
    std::filesystem::create_symlink("../STATION/LOGI.ASC", Other() / "LOGI.ASC");
    ASSERT_NO_FATAL_FAILURE(StartLogger());
    ASSERT_NO_FATAL_FAILURE(LogQso("K1AAA"));

    // No path to the other folder is typed here: each program meets the log under the name in its
    // own folder.
    const Start starts[] = {{"VESKO.EXE", ""},        {"VESKODSP.EXE", ""},
                            {"VESKUTIL.EXE", "LST"},  {"VESKUTIL.EXE", "LOGI.ASC"},
                            {"VESKSUB.EXE", "ENTER"}, {"VESKSUB.EXE", "SEEK/K1AAA"}};
    ExpectRefusedInOther(starts);
    ASSERT_NO_FATAL_FAILURE(LogQso("K2BBB"));
    window->Type(Alt('q') + "Q");
    ASSERT_EQ(window->WaitForEnd(), 0);

    // The other way round too, and the refusal names the folder where the logger runs, not the one it reaches.
    StartInOther({DistFolder() / "VESKO.EXE"});
    ASSERT_TRUE(other->Shows("LOAD-MENU")) << other->Text();
    window.emplace(Lines{DistFolder() / "VESKO.EXE"}, drives.CurrentFolder(), drives.Home());
    EXPECT_TRUE(IsRefused(window, "C:\\OTHER")) << window->Text();
    other->Type("Q");
    EXPECT_EQ(other->WaitForEnd(), 0) << other->Text();
    EXPECT_THAT(LoggedCalls(), testing::ElementsAre("K1AAA", "K2BBB"));
}

TEST_F(HeldLog, NoProgramReachesTheLogByANameThatNoPathShowsWhileALoggerHasIt) {
    namespace fs = std::filesystem;
    const fs::path station_folder = drives.CurrentFolder();
    // Each entry makes its links while the logger is running and already holds the log, and brings
    // a call that proves afterwards that it can still write.
    const struct {
        std::string_view name;
        std::function<void()> make;
        std::string next_call;  ///< logged meanwhile
    } names[] = {
        {"a hard link of the log in a copy of the folder", [&] { LinkLogIntoOther(); }, "K2BBB"},
        {"a copy of the folder made of hard links",
         [&] {
             // With the whole folder made of hard links, every file in OTHER is the same file as
             // its namesake in STATION, not the log alone.
             fs::remove_all(Other());
             fs::copy(station_folder, Other(), fs::copy_options::recursive | fs::copy_options::create_hard_links);
         },
         "K3CCC"},
    };
    const Start starts[] = {{"VESKO.EXE", ""},        {"VESKODSP.EXE", ""},
                            {"VESKSUB.EXE", "ENTER"}, {"VESKSUB.EXE", "SEEK/K1AAA"},
                            {"VESKUTIL.EXE", "ADD"},  {"VESKHELP.EXE", "AD"}};
    ASSERT_NO_FATAL_FAILURE(StartLogger());
    ASSERT_NO_FATAL_FAILURE(LogQso("K1AAA"));
    for (const auto& [name, make, next_call] : names) {
        make();
        // The name of the case goes into the failure text, because the programs are the same in
        // both rounds.
        ExpectRefusedInOther(starts, name);
        ASSERT_NO_FATAL_FAILURE(LogQso(next_call));
    }
    QuitWithQsos({"K1AAA", "K2BBB", "K3CCC"});
}

TEST_F(HeldLog, ALinkToALogWhoseRunBitIsSetIsHeldToo) {
    namespace fs = std::filesystem;
    // Adds the execute bits to the log and leaves its other permissions as they are. The symbolic
    // link must be refused as it is for an ordinary log.
    fs::permissions(drives.CurrentFolder() / LogFileName,
                    fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    fs::remove(Other() / LogFileName);
    fs::create_symlink(Concat("../STATION/", LogFileName), Other() / LogFileName);
    ASSERT_NO_FATAL_FAILURE(StartLogger());
    ASSERT_NO_FATAL_FAILURE(LogQso("K1AAA"));
    const Start starts[] = {{"VESKO.EXE", ""}, {"VESKSUB.EXE", "ENTER"}, {"VESKSUB.EXE", "SEEK/K1AAA"}};
    ExpectRefusedInOther(starts);
    ASSERT_NO_FATAL_FAILURE(LogQso("K2BBB"));
    QuitWithQsos({"K1AAA", "K2BBB"});
}

// A log that a program of the DOS menu saves whole, or that the menu's own commands put back, is a new file: it is
// held while the menu is open, and still once it is left.
TEST_F(HeldLog, ALogThatTheDosMenuPutsInPlaceOfTheOldOneIsHeldAsTheOldOneWas) {
    namespace fs = std::filesystem;
    // The first entry lets a program of the suite re-score the log, the second deletes the log and
    // copies it back. After either, the name stands for a file with another identity.
    const struct {
        std::string_view commands;
        std::string next_call;
    } cases[] = {
        {"VESKSUB POINTERS\r\r\rY", "K2BBB"},
        {"COPY LOGI.ASC LOGI.SAV\rDEL LOGI.ASC\rCOPY LOGI.SAV LOGI.ASC\r", "K3CCC"},
    };
    const fs::path log = drives.CurrentFolder() / LogFileName;
    const Start starts[] = {{"VESKO.EXE", ""}, {"VESKSUB.EXE", "ENTER"}};
    ASSERT_NO_FATAL_FAILURE(StartLogger());
    ASSERT_NO_FATAL_FAILURE(LogQso("K1AAA"));
    for (const auto& [commands, next_call] : cases) {
        const auto before = IdentityOf(log);
        ASSERT_NO_FATAL_FAILURE(OpenDosMenu());
        window->Type(std::string{commands});
        // The prompt alone is not enough, since it is also there before the first command runs.
        // Between DEL and the second COPY there is no log at all, so its existence is checked
        // before its identity is asked for.
        ASSERT_TRUE(Eventually([&] { return ShowsDosMenuPrompt() && fs::exists(log) && IdentityOf(log) != before; }))
            << commands << '\n'
            << window->Text();
        // The link from the round before still leads to the file that has been replaced.
        LinkLogIntoOther();
        ExpectRefusedInOther(starts, commands);
        ASSERT_NO_FATAL_FAILURE(LeaveDosMenu());
        // The same programs once more, as leaving the menu must not let go of the new file.
        ExpectRefusedInOther(starts, commands);
        ASSERT_NO_FATAL_FAILURE(LogQso(next_call));
    }
    QuitWithQsos({"K1AAA", "K2BBB", "K3CCC"});
}

TEST_F(HeldLog, TwoLoggersNeverWorkOnOneCopyOfTheCallIndexOnTheRamDrive) {
    const auto use_ram_drive = [&](std::string_view folder, char drive) {
        const std::string name = Concat(folder, '\\', StationConfigName);
        Lines lines = drives.ReadLines(name);
        // The column in config_line counts from 1, the string from 0. The drive letter is a single
        // character in the first line of the settings.
        lines.front().at(config_line::RamDrive.first - 1) = drive;
        drives.WriteLines(name, lines);
        drives.MakeFolder(Concat(drive, ":\\"));
    };
    use_ram_drive("\\STATION", 'R');
    // Both folders name the same RAM drive. Their logs are separate files, so here it is only the
    // shared index that stands in the way.
    use_ram_drive("\\OTHER", 'R');
    ASSERT_NO_FATAL_FAILURE(StartLogger());
    ASSERT_NO_FATAL_FAILURE(LogQso("K1AAA"));
    for (const char* const program : {"VESKO.EXE", "VESKODSP.EXE"}) {
        StartInOther({DistFolder() / program});
        // The refusal names the drive, not the folder of the other logger.
        EXPECT_TRUE(IsRefused(other, "R:\\")) << program << '\n' << other->Text();
    }

    // On a RAM drive of its own, the other logger logs beside this one.
    use_ram_drive("\\OTHER", 'S');
    StartInOther({DistFolder() / "VESKO.EXE"});
    ASSERT_TRUE(other->Shows("LOAD-MENU")) << other->Text();
    other->Type("\r" + F(9));
    ASSERT_TRUE(other->Shows("Mo CQ")) << other->Text();
    other->Type("K2BBB\r05\r");
    ASSERT_TRUE(other->Shows("K2BBB", 6)) << other->Text();
    other->Type(Alt('q') + "Q");
    EXPECT_EQ(other->WaitForEnd(), 0) << other->Text();
    // Logged by the other logger, so it must be unknown here. K1AAA in the next line shows that
    // the lookup does find what this logger has logged.
    EXPECT_FALSE(IsDuplicate("K2BBB"));
    EXPECT_TRUE(IsDuplicate("K1AAA"));
    QuitWithQsos({"K1AAA"});
}

TEST_F(Mishap, ATncThatIsPluggedInAgainIsHeardAndSpokenTo) {
    const auto device = drives.Home() / "tnc";
    // The name is taken from the station's home, where a link stands for the device. Changing the
    // link is how the test plugs in another one.
    ReplaceFile(drives.Home() / "host.conf", "COM1 = tnc", false);
    Pty before;
    Pty after;
    std::filesystem::create_symlink(before.Device(), device);
    ASSERT_NO_FATAL_FAILURE(StartLogger());

    // The link goes first, so that the logger finds no device under the name when it notices the
    // loss.
    std::filesystem::remove(device);
    before.Unplug();
    // A QSO is logged while there is no device, which shows that the loss does not stop the
    // logger.
    window->Type("K1AAA\r05\r");
    ASSERT_TRUE(window->Shows("K1AAA", 6));

    std::filesystem::create_symlink(after.Device(), device);
    // Sent before any sign that the logger has opened the new device, so the text has to wait in
    // the pseudo-terminal until it is read.
    after.Send("BACK AGAIN");
    ASSERT_TRUE(window->Shows("BACK AGAIN", 20));
    window->Type(F(6));
    // The F6 text must arrive at the second device in full, up to its closing mark. Hearing was
    // checked above, and this is the other direction.
    EXPECT_EQ(after.TakeUntil("<1.3>"), "<1.2>ITEM 4 OH2XYZ <1.3>");
}

}  // namespace
}  // namespace vesk::test

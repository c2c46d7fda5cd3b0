// The real logger in a real terminal, and what may happen to it in 48 hours.
#include <gmock/gmock.h>

#include <csignal>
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
        window->Type("\r" + F(9));
        ASSERT_TRUE(window->Shows("Mo CQ")) << window->Text();
    }

    Lines LoggedCalls() const {
        const LogFile log = OpenLog(drives, LogFileName, LoggerDemands);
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
        window->Type(call + ' ');
        EXPECT_TRUE(window->Shows("United States", 1) && window->Shows(call + " ▀", 21)) << window->Text();
        window->Type(F(10) + ShiftF(3));
        EXPECT_TRUE(window->Shows("D-ChNO")) << window->Text();
        const bool duplicate = window->Row(8).starts_with("DUPLICATE");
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
    const auto new_call = [&] {
        ++serial;
        return Concat('K', Chr('0' + serial % 10), Chr('A' + serial / 10 % 26), Chr('A' + serial / 260 % 26), 'X');
    };
    Lines in_doubt;
    for (int kill = 0; kill < 10 * Rounds() && !HasFailure(); ++kill) {
        ASSERT_NO_FATAL_FAILURE(StartLogger());
        Lines shown = LoggedCalls();
        for (const std::string& call : in_doubt)
            EXPECT_EQ(IsDuplicate(call), std::ranges::count(shown, call) > 0) << call;

        in_doubt = {new_call(), new_call()};
        window->Type(in_doubt[0] + "\r05\r");
        ASSERT_TRUE(window->Shows(in_doubt[0], 6));
        const int kind = dice.Below(3);
        if (kind > 0) window->Type(Alt('q') + '\r');  // saves, so that there is a checkpoint to go stale
        if (kind == 2) {
            window->Type(ShiftF(2) + '\033');
            ASSERT_TRUE(Eventually([&] { return LoggedCalls() == shown; }));
        } else {
            shown.push_back(in_doubt[0]);
        }

        window->Type(in_doubt[1] + "\r05\r");
        std::this_thread::sleep_for(std::chrono::microseconds{dice.Below(1 << dice.Below(15))});
        window->Signal(SIGKILL);
        window->WaitForEnd();
        if (Contains(window->Row(6), in_doubt[1])) shown.push_back(in_doubt[1]);

        const Lines logged = LoggedCalls();
        EXPECT_TRUE(std::ranges::mismatch(shown, logged).in1 == shown.end()) << "kill " << kill;
        landed += static_cast<int>(std::ranges::count(logged, in_doubt[1]));
    }
    RecordProperty("kills_after_the_write", landed);
}

TEST_F(Mishap, ATncThatIsPluggedInAgainIsHeardAndSpokenTo) {
    const auto device = drives.Home() / "tnc";
    ReplaceFile(drives.Home() / "host.conf", "COM1 = tnc", false);
    Pty before;
    Pty after;
    std::filesystem::create_symlink(before.Device(), device);
    ASSERT_NO_FATAL_FAILURE(StartLogger());

    std::filesystem::remove(device);
    before.Unplug();
    window->Type("K1AAA\r05\r");
    ASSERT_TRUE(window->Shows("K1AAA", 6));

    std::filesystem::create_symlink(after.Device(), device);
    after.Send("BACK AGAIN");
    ASSERT_TRUE(window->Shows("BACK AGAIN", 20));
    window->Type(F(6));
    EXPECT_EQ(after.TakeUntil("<1.3>"), "<1.2>ITEM 4 OH2XYZ <1.3>");
}

}  // namespace
}  // namespace vesk::test

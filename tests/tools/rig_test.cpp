/*
 * Sets rigs through their serial ports from a three-character command and checks the bytes that
 * arrive at the far end. Define writes which type of rig is on which port; the command then gives
 * a band for the first rig, a band for the second and a mode, where X leaves a rig alone.
 */
#include "tests/tools/tools_pc.h"
#include "tools/rig_definition.h"

namespace vesk::test {
namespace {

using namespace std::string_literals;

class Rigs : public testing::Test {
protected:
    Rigs() { pc.InstallData("VESKRIG.TAB"); }

    void Define(const std::vector<tools::Rig>& rigs) {
        tools::RigDefinition::Make(pc.drives, rigs).definition.Write(pc.drives);
    }

    ToolsPc pc;
};

TEST_F(Rigs, EachGetsItsModeAndFrequency) {
    const struct {
        int type;
        std::string_view line;
        std::string bytes;
    } cases[] = {
        {1, "3X4", "MD6;FA00014080000;"},
        {1, "3X6", "MD6;FA00014080000;"},
        {1, "2X2", "MD1;FA00007150000;"},
        {2, "3X4", "\0\0\0\x08\x0C\0\x80\x40\x01\x0A"s},
        {3, "3X4", "\xFE\xFE\x56\xE0\x06\x04\x01\xFD\xFE\xFE\x56\xE0\x05\0\0\x08\x14\0\xFD"s},
        {1, "X31", ""},
        {5, "3X1", ""},
    };
    for (const auto& c : cases) {
        Define({{c.type, 3}});
        pc.Vesksub(c.line);
        EXPECT_EQ(pc.Far("COM3").TakeSent(), c.bytes) << c.type << ' ' << c.line;
        EXPECT_EQ(pc.Status(), ExitStatus::Done);
    }
    EXPECT_EQ(pc.Far("COM3").settings, (SerialSettings{.speed = 4800, .data_bits = 8, .stop_bits = 2}));
}

TEST_F(Rigs, CommandForms) {
    // A leading blank sends text, with ░ as a pause and ▀ as a carriage return. A leading H, large
    // or small, sends pairs of hexadecimal digits up to a blank, so "H41 42" sends just A. The
    // commands with ░ take four pauses more than the others.
    const struct {
        std::string_view command, bytes;
        int pauses;
    } cases[] = {
        {" AB░C▀", "ABC\r", 5},
        {"hb0Df░4", "\xB0\xDF", 5},  // not the pause and CR glyphs, though they have their codes
        {"H41 42", "A", 1},
        {" ABC", "", 1},  // so short a line ends the section
    };
    for (const auto& c : cases) {
        Define({{8, 4}});
        pc.drives.Append(tools::RigDefinitionName, FromUtf8(Concat("#81 own rig\r\n", Blanks(18), c.command)));
        const Duration start = pc.Uptime();
        pc.Vesksub("0X1");
        EXPECT_EQ(pc.Far("COM4").TakeSent(), c.bytes) << c.command;
        EXPECT_EQ(pc.Uptime() - start, c.pauses * Duration{200}) << c.command;
    }
}

TEST_F(Rigs, TheSecondIsSetWhateverBecomesOfTheFirst) {
    // The empty entry keeps the first place, so the rig on COM4 is the second and takes its band
    // from the second digit of "331".
    Define({{}, {1, 4}});
    pc.Vesksub("331");
    EXPECT_EQ(pc.Far("COM4").TakeSent(), "MD3;FA00014025000;");

    Define({{1, 3}, {1, 4}});
    pc.Far("COM3").missing = true;
    pc.Vesksub("351");
    EXPECT_EQ(pc.Far("COM4").TakeSent(), "MD3;FA00021025000;");
    EXPECT_THAT(pc.Text(), HasSubstr("COM3 (/dev/missing)"));
}

TEST_F(Rigs, WithoutADefinitionItOnlyBeeps) {
    pc.Vesksub("3X1");
    EXPECT_TRUE(pc.HasEnded());
    EXPECT_EQ(pc.TakeBeeps(), 1);
}

}  // namespace
}  // namespace vesk::test

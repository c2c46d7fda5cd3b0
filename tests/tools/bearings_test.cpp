/*
 * Checks the great-circle calculation by itself, then runs the HE and BE tools on a station with a
 * bearing table and two prefix files and reads the results back from PREFIX.WAE. Longitudes are
 * positive to the west: from {60, -25} to {60, -24} the heading is 270 degrees.
 */
#include "logger/records/prefix_file.h"
#include "tests/tools/tools_pc.h"
#include "tools/great_circle.h"

namespace vesk::test {
namespace {

TEST(Bearings, GreatCircles) {
    const struct {
        tools::Location from, to;
        std::string_view field;
    } cases[] = {
        {{60, -25}, {40, 75}, "300-6732 "},  {{60, -25}, {-34, -151}, " 78-15175"}, {{60, -25}, {60, -24}, "270-55   "},
        {{60, -25}, {60, -25}, "  0-0    "}, {{60, -25}, {-90, -25}, "180-16650"},  {{90, 0}, {0, -90}, " 90-9990 "},
        {{90, 0}, {10, 30}, "210-8880 "},    {{-90, 0}, {10, 30}, "330-11100"},
    };
    for (const auto& c : cases) EXPECT_EQ(BearingField(GreatCircle(c.from, c.to)), c.field);

    // Towards the antipode all directions are equally short, so the bearing is just held to its
    // range. The distance is 180 degrees of arc at 111 km each.
    const tools::Heading antipode = tools::GreatCircle({60, -25}, {-60, 155});
    EXPECT_EQ(antipode.kilometres, 19'980);
    EXPECT_LE(antipode.degrees, 360);
}

class BearingsRun : public testing::Test {
protected:
    BearingsRun() {
        pc.InstallData("VESKBEAR.DEF");
        // Entry 1 gets the target of the first case above, so from 60, -25 record 1 must read
        // "300-6732 ".
        pc.ReplaceLine("VESKBEAR.DEF", 2, "001 A2           40.00      75.00");
        WritePrefixFile(pc.drives, "PREFIX.ARR");
        WritePrefixFile(pc.drives, "PREFIX.WAE");
    }
    std::string BearingOf(int record) {
        return PrefixFile{pc.drives, "PREFIX.WAE"}.Get(record)[prefix_record::Bearing];
    }

    ToolsPc pc;
};

// The fixture writes no PREFIX.ASC: HE passes over that in silence, while BE names it.
TEST_F(BearingsRun, OnlyBeMissesTheContestsPrefixFile) {
    pc.Vesksub("HE", "999\r90.5\r0\r60\r-25\r");
    EXPECT_THAT(pc.TakeLaunches(), ElementsAre("VESKHELP.EXE VESKBEAR.DEF"));
    EXPECT_EQ(pc.TakeBeeps(), 1);
    EXPECT_THAT(pc.Text(), Not(HasSubstr("not processed")));
    EXPECT_EQ(BearingOf(1), "300-6732 ");
    EXPECT_EQ(BearingOf(395), Blanks(9));
    pc.Type("\r");
    pc.Vesksub("BE", "60\r-25\r");
    EXPECT_THAT(pc.Text(), HasSubstr("File(s) not processed:   PREFIX.ASC\n"));
}

TEST_F(BearingsRun, ABadTableLineStopsEachFileThere) {
    pc.ReplaceLine("VESKBEAR.DEF", 3, "007 A3           40.00      75.00");
    pc.Vesksub("HE", "60\r-25\r");
    EXPECT_THAT(pc.Text(), HasSubstr("VESKBEAR.DEF Col= 2   VESKBEAR.DEF Col= 2"));
    EXPECT_EQ(BearingOf(1), "300-6732 ");
    EXPECT_EQ(BearingOf(3), Blanks(9));
}

TEST_F(BearingsRun, AShortTableChangesNothing) {
    pc.KeepLines("VESKBEAR.DEF", 50);
    // Taken after the table is cut, so that the comparison shows whether BE touched a prefix file.
    const auto before = pc.Files();
    pc.Vesksub("BE", "60\r-25\r");
    EXPECT_THAT(pc.Text(), HasSubstr("Missing file  'VESKBEAR.DEF'"));
    EXPECT_EQ(pc.Files(), before);
}

}  // namespace
}  // namespace vesk::test

/*
 * Checks how a table of named sections is expanded into files, and with which reason a faulty
 * table is refused.
 */
#include "data/builder/file_table.h"

#include <gmock/gmock.h>

namespace vesk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::ThrowsMessage;

TEST(FileTable, AFileIsItsBaseWithTheDifferences) {
    // A section inherits what it does not set, along the whole chain: B.TXT gets call from A.TXT
    // and file from [base]. {page:4} always gives four rows, so the one row "short" is followed by
    // three empty ones. {call|6} fills W1AW up to six places before the full stop, {call*2} gives
    // two rows, and {^C} becomes the character 3.
    constexpr std::string_view Table = R"(
# A comment
[base]
word = HELLO
page =
| one {word}
|
|   three
file =
| {word}{^C} DE {call}
| {page:4}
| {call*2}
| {call|6}.

[A.TXT : base]
call = W1AW

[B.TXT : A.TXT]
word =
page = short
)";
    EXPECT_THAT(ExpandFileTable(Table),
                ElementsAre(Pair("A.TXT", ElementsAre("HELLO\3 DE W1AW", "one HELLO", "", "  three", "", "W1AW", "W1AW",
                                                      "W1AW  .")),
                            Pair("B.TXT", ElementsAre("\3 DE W1AW", "short", "", "", "", "W1AW", "W1AW", "W1AW  ."))));
}

TEST(FileTable, AFaultyTableIsRefusedWithTheReason) {
    // The reason is looked for as a part of the message, so the text around it may change.
    const struct {
        std::string_view table, reason;
    } cases[] = {
        {"[A]\nfile = {call}", "A: no value for {call}"},
        {"[A]\nfile = {file}", "refers to itself"},
        {"[A]\nfile = {call", "no closing brace"},
        {"[A]\npage =\n| 1\n| 2\nfile = {page:1}", "too many rows"},
        {"[A : b]", "unknown base"},
        {"[a]\n[a]", "repeated name"},
        {"[A]\n| row", "stray line"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { ExpandFileTable(c.table); }, ThrowsMessage<std::runtime_error>(HasSubstr(c.reason)));
    }
}

}  // namespace
}  // namespace vesk

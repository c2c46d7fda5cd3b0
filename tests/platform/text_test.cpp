/*
 * Checks the text helpers through tables of inputs and expected results: conversion between UTF-8
 * and the one-byte code page, reduction to plain ASCII, reading and printing numbers, cutting
 * columns, and splitting and breaking lines. The last test does the same for a record of fixed
 * width. The cases share no state, and most of the interest is at the edges, such as empty texts,
 * columns outside a text and numbers too large.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/record.h"

namespace vesk {
namespace {

using testing::ElementsAre;

TEST(CodePage, ConvertsBothWays) {
    EXPECT_EQ("Ä└▀½"_cp, "\x8E\xC0\xDF\xAB");
    std::string all;
    for (int code = 0; code < 256; ++code) all += Chr(code);
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
    // The euro sign has no place in the code page, and each of the two broken sequences becomes a
    // single question mark, even the one of two bytes.
    EXPECT_EQ(FromUtf8("€a\xC3 \xE2\x95"), "?a? ?");
    EXPECT_EQ(ToGlyphs("\033[\r"), "←[♪");
}

TEST(CodePage, AsciiKeepsTheLettersWithoutTheirMarks) {
    EXPECT_EQ(ToAscii("Jörg Müller-Lüdenscheid, ÄÖÜ åÅ É ç Ñ ÿ ƒ"_cp), "Jorg Muller-Ludenscheid, AOU aA E c N y f");
    EXPECT_EQ(ToAscii("Straße Æbeltoft æ"_cp), "Strasse AEbeltoft ae");
    EXPECT_EQ(ToAscii("½°α²■\x01\x7f|"_cp), "       |");
    std::string all;
    for (int code = 0; code < 256; ++code) all += Chr(code);
    const std::string ascii = ToAscii(all);
    EXPECT_TRUE(std::ranges::all_of(ascii, [](char c) { return c >= ' ' && c <= '~'; })) << ascii;
    // The same offset fits both strings only because each of the 32 codes before the blank becomes
    // exactly one character.
    EXPECT_EQ(ascii.substr(' ', 95), all.substr(' ', 95));
}

TEST(CodePage, AsciiWritesSharpSAmongCapitalsAsSS) {
    const struct {
        // Neighbours decide: "STRAße" has a small letter after the ß and gets "ss", "GROß" has
        // only a capital before it and gets "SS". With no letter beside it, it is "ss".
        std::string_view text, ascii;
    } cases[] = {{"GROßE", "GROSSE"}, {"GROß", "GROSS"},     {"ßA", "SSA"},   {"MÜßE", "MUSSE"},
                 {"Große", "Grosse"}, {"STRAße", "STRAsse"}, {"ß 1", "ss 1"}, {"Weiß", "Weiss"}};
    for (const auto& [text, ascii] : cases) EXPECT_EQ(ToAscii(FromUtf8(text)), ascii) << text;
}

TEST(Text, ValReadsTheLeadingNumber) {
    const struct {
        std::string_view text;
        double value;
        bool whole_text;
    } cases[] = {{"  12 ", 12, true}, {"-60.5", -60.5, true}, {"+.5", 0.5, true}, {"12K", 12, false}, {"1 2", 1, false},
                 {"1E3", 1, false},   {"INF", 0, false},      {"-", 0, false},    {".", 0, false},    {"", 0, false}};
    for (const auto& [text, value, whole_text] : cases) {
        EXPECT_EQ(Val(text), value) << text;
        EXPECT_EQ(IsNumber(text), whole_text) << text;
    }
    // Too large a number stops at nine nines and does not overflow.
    EXPECT_EQ(WholeVal("99999999999999999999"), 999'999'999);
}

TEST(Text, NumberFormats) {
    // The parts are " 2", "-2", " 7 ", "  5", "1234" and "007". A number wider than its places is
    // not cut.
    EXPECT_EQ(NumText(2) + NumText(-2) + Printed(7) + InPlaces(5, 3) + InPlaces(1234, 3) + ZeroPadded(7, 3),
              " 2-2 7   51234007");
}

TEST(Text, ColumnsOutsideATextAreNoError) {
    EXPECT_EQ(Mid("ABC", 5, 2) + Mid("ABC", 2, -1) + Left("ABC", -1) + Right("ABC", 0), "");
    // The parts are "ABC", "C", a blank for column 0, and "C  ", since a field is filled up with
    // blanks to its width.
    EXPECT_EQ(Right("ABC", 9) + Mid("ABC", 3, 9) + CharAt("ABC", 0) + (Field{3, 5}.In("ABC")), "ABCC C  ");
}

TEST(Text, LinesEndInCrLfOrLfAndMayBeClosedByCtrlZ) {
    // A CR without an LF is part of the text and ends no line.
    EXPECT_THAT(SplitLines("A\r\n\nB\rC\nD\x1A"), ElementsAre("A", "", "B\rC", "D"));
    EXPECT_THAT(SplitLines("A\r\n\x1A"), ElementsAre("A"));
}

TEST(Text, ALongSentenceBreaksAtBlanksAndOnlyAWordTooLongIsCut) {
    // The width is 12, which "C:\\VESKRTTY." fills exactly. Blanks at a break are dropped, those
    // inside a line stay.
    const struct {
        std::string_view text;
        Lines lines;
    } cases[] = {
        {"running in C:\\VESKRTTY. End it first.", {"running in", "C:\\VESKRTTY.", "End it", "first."}},
        {"   1 file(s)", {"   1 file(s)"}},
        {"ab  cd      efgh", {"ab  cd", "efgh"}},
        {"abcdefghijklmnopqrst x", {"abcdefghijkl", "mnopqrst x"}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(BrokenAtBlanks(text, 12), lines) << text;
}

TEST(Record, AFieldNeverSpillsIntoItsNeighbours) {
    Record<8> record{"12345678"};
    // A field is given by its first and last column. Columns 2 to 3 take "AB" from the left of the
    // text, columns 5 to 6 take "23" from the right of the number.
    record.Set({2, 3}, "ABCD");
    record.SetNumber({5, 6}, 123);
    EXPECT_EQ(record.Text(), "1AB42378");
}

}  // namespace
}  // namespace vesk

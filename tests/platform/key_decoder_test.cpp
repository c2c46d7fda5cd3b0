/*
 * Feeds the byte sequences of various terminals to a KeyDecoder and compares the keys and clicks
 * that come out. Decode does the work for all tests: it feeds the bytes, plays the part of the
 * timeout through GiveUp, and collects what Take returns until nothing is left.
 */
#include "platform/linux/key_decoder.h"

#include <gmock/gmock.h>

#include "platform/text.h"

namespace vesk {
namespace {

using Inputs = std::vector<Input>;

/// A "|" stands for a pause in which the decoder's patience runs out.
Inputs Decode(std::string_view bytes, KeyDecoder::Dialect dialect = KeyDecoder::Dialect::Xterm) {
    KeyDecoder decoder{dialect};
    // The added "|" ends every string with a pause; without it a lone Esc would stay undecided, as
    // it may begin a longer sequence.
    for (const char byte : Concat(bytes, '|')) {
        if (byte != '|') {
            decoder.Feed(byte);
        } else if (decoder.Patience()) {
            decoder.GiveUp();
        }
    }
    Inputs inputs;
    while (const std::optional<Input> input = decoder.Take()) inputs.push_back(*input);
    return inputs;
}

TEST(KeyDecoder, KnowsTheTerminals) {
    const struct {
        std::string_view bytes;
        Key key;
    } cases[] = {
        // xterm, tmux, Konsole
        {"\033OP", Scan::F1},
        {"\033[1;2R", Scan::ShiftF3},
        {"\033O2P", Scan::ShiftF1},
        {"\033[24;5~", Scan::CtrlF12},
        {"\033[19;3~", Scan::AltF8},
        {"\033[23~", Scan::F11},
        {"\033OA", Scan::Up},
        {"\033[1;5D", Scan::Left},
        {"\033[H", Scan::Home},
        {"\033[Z", Scan::ShiftTab},
        // rxvt, PuTTY
        {"\033[11~", Scan::F1},
        {"\033[25~", Scan::ShiftF3},
        {"\033[34~", Scan::ShiftF10},
        {"\033[23$", Scan::ShiftF11},
        {"\033[15^", Scan::CtrlF5},
        {"\033\033[12~", Scan::AltF2},
        {"\033[7~", Scan::Home},
        // characters
        {"\033", ascii::Esc},
        {"\x7F", ascii::Backspace},
        {"\x03", ascii::CtrlC},
        {"ö", "ö"_ch},
        {"\033b", Scan::AltB},
        {"\033X", Scan::AltX},
        {"\033O", Scan::AltO},
        // Ctrl-] for Alt
        {"\x1D|q", Scan::AltQ},
        {"\x1D|\033[15~", Scan::AltF5},
        {"\x1D\x1D", '\x1D'},
    };
    for (const auto& [bytes, key] : cases) EXPECT_EQ(Decode(bytes), Inputs{key}) << ToGlyphs(bytes);

    // The same bytes "\033[25~" mean Shift-F3 in the table above, so the dialect has to decide.
    EXPECT_EQ(Decode("\033[[E\033[25~", KeyDecoder::Dialect::LinuxConsole), (Inputs{Scan::F5, Scan::ShiftF1}));
}

TEST(KeyDecoder, DropsWhatItDoesNotKnowAndKeepsTheNextKey) {
    for (const std::string_view bytes :
         {"\033[99~", "\033[1;|", "\033[?62;c", "\033[12;40R", "€", "\xC3", "\033[<64;1;1M", "\033[|"}) {
        EXPECT_EQ(Decode(Concat(bytes, 'k')), Inputs{'k'}) << ToGlyphs(bytes);
    }
    // A new Esc inside an unfinished sequence drops that sequence and starts the next one.
    EXPECT_EQ(Decode("\033[1\033OQ"), Inputs{Scan::F2});
}

TEST(KeyDecoder, AHastyEscIsNotLost) {
    // Two Escs may also begin an Alt key, as in "\033\033[12~", so only the pause shows that they
    // were two keys.
    EXPECT_EQ(Decode("\033\033"), (Inputs{ascii::Esc, ascii::Esc}));
    EXPECT_EQ(Decode("\033\r"), (Inputs{ascii::Esc, ascii::Enter}));
}

TEST(KeyDecoder, AClickIsAPressAndItsRelease) {
    EXPECT_EQ(Decode("\033[<0;78;23M"), Inputs{});
    // The sequence gives the column before the row, the Click the row before the column. "M" is
    // the press and "m" the release.
    EXPECT_EQ(Decode("\033[<2;78;23M\033[<2;78;23m"), (Inputs{Click{Button::Right, {23, 78}}}));
    // In this older form each value is a byte raised by 32: the blank is button 0, "!" column 1,
    // the quotation mark row 2, and "#", which is 3, the release.
    EXPECT_EQ(Decode("\033[M !\"\033[M#!\""), (Inputs{Click{Button::Left, {2, 1}}}));
    // Column 81 is off the 80-column screen.
    EXPECT_EQ(Decode("\033[<0;81;1M\033[<0;81;1m"), Inputs{});
}

}  // namespace
}  // namespace vesk

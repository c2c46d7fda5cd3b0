// The byte-level machines: bytes in, bytes out.
#include <gmock/gmock.h>

#include "logger/tnc/command_text.h"
#include "logger/tnc/receiver.h"
#include "tests/support/samples.h"

namespace vesk::logger {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CommandText, GlyphsBecomeBytes) {
    // Some glyphs are replaced by the calls and the number passed in, such as "┴" by the own call,
    // and "«" becomes a carriage return. Without host glyphs the frame characters vanish. Text
    // before "╧" is dropped, so a command that ends with it is not available.
    const struct {
        std::string_view command, bytes;
        bool host_glyphs = true;
    } cases[] = {
        {"äRTTY ═└"_cp, "└C1ARTTY 45 └"_cp},
        {"äRTTY└╥░"_cp, "RTTY░"_cp, false},
        {"MY ┴«C ╦«A ╠«"_cp, "MY OH2XYZ\rC !K1A\rA KABC\r"},
        {"╔╩┤"_cp, {"\x02\x1A\0", 3}},
        {"A░╥é\x7F█B"_cp, "A░╥B"_cp},
        {"A╧B"_cp, "╧B"_cp},
    };
    for (const auto& [command, bytes, host_glyphs] : cases) {
        EXPECT_EQ(TranslateCommand(command, {"OH2XYZ", "!K1A", "KABC", "45 ", 3, host_glyphs}).bytes, bytes)
            << ToGlyphs(command);
    }
    EXPECT_FALSE(TranslateCommand("X╧"_cp, {}).IsAvailable());
    EXPECT_EQ(TranslateCommand("╨\x01\x04"_cp, {}).dsp_toggles, 4);
    EXPECT_EQ(TranslateCommand("╨\x04X"_cp, {}).dsp_toggles, std::nullopt);
}

TEST(CommandText, ATableThatEndsTooSoonIsAnError) {
    // Thirteen empty commands fill the submode before Rtty, so "RTTY" is the first one of its own.
    // "»" ends the table, and a command beyond it is an error, not an empty text.
    const Lines table = SplitCommands(Concat(Repeat("│"_ch, 13), "RTTY││»ignored│"_cp));
    EXPECT_EQ(CommandIn(table, Submode::Rtty, TncCommand::SetMode), "RTTY");
    EXPECT_EQ(test::ErrorOf([&] { CommandIn(table, Submode::Rtty, TncCommand::Stop); }),
              (SuiteError{ErrorNumber::StationConfigDamaged, 9995}));
}

TEST(SpotFilter, KeepsTheLowEndsOfTheContestBands) {
    // A spot on 14129.0 passes only where the TNC is not dual port. The frequency is seven
    // characters wide, hence the leading blanks on the lower bands.
    const struct {
        std::string_view frequency;
        bool passes, passes_dual_port;
    } cases[] = {
        {" 3590.0", true, true},   {" 3790.0", false, false}, {" 7099.0", true, true},   {"14129.0", true, false},
        {"14130.0", false, false}, {"21200.0", false, false}, {"10005.0", false, false}, {"18080.0", false, false},
        {"24000.0", false, false}, {"50090.0", false, false},
    };
    for (const auto& [frequency, passes, passes_dual_port] : cases) {
        const std::string line = Concat("DX de OH2XYZ:    ", frequency, "  K1ABC");
        EXPECT_EQ(PassesSpotFilter(line, false), passes) << frequency;
        EXPECT_EQ(PassesSpotFilter(line, true), passes_dual_port) << frequency;
    }
}

// Builds a receiver for one or two TNC types and feeds it bytes. The receiver follows later
// changes to link and mode, so tests set them directly between calls; it is tied to this object's
// members, which must outlive it.
struct Listening {
    explicit Listening(TncType first, TncType second = TncType::None) {
        setup.config.tnc1.type = first;
        setup.config.tnc2.type = second;
        link = InitialLinkState(setup);
        receiver.emplace(setup, link, mode);
    }

    // The false says that the bytes are not packet text; the test that needs true calls Receive
    // itself.
    void Hear(std::string_view bytes, TncId from = TncId::Tnc1) { receiver->Receive(from, bytes, false); }

    /// The lines that are not blank, the current one included.
    static Lines LinesOf(const TextWindow& window) {
        Lines lines;
        for (const std::string& line : window.Finished()) lines.push_back(ToGlyphs(TrimRight(line)));
        lines.push_back(ToGlyphs(TrimRight(window.Current())));
        std::erase(lines, "");
        return lines;
    }
    Lines Hf() { return LinesOf(receiver->Hf()); }
    Lines Second() { return LinesOf(receiver->Second()); }
    Lines Packet() { return LinesOf(receiver->Packet().Text()); }

    TncSetup setup;
    LinkState link;
    OperatingMode mode;
    std::optional<Receiver> receiver;
};

TEST(Receiver, EndsAndWrapsLinesAndShowsControlCodesOnlyWhereTheModeHasThem) {
    Listening tnc{TncType::PlainText};
    // In this mode the bell shows as an apostrophe, and the pair \x01 and \b leaves no trace. The
    // 81st X wraps to a new line.
    tnc.Hear("ONE\r\n\r\nIT\aS\x01\b\x03\r" + Repeat('X', 81) + "\r");
    EXPECT_THAT(tnc.Hf(), ElementsAre("ONE", "IT'S♥", Repeat('X', 80), "X"));
    tnc.mode.submode = Submode::Pactor;
    // Pactor has the backspace: two of them take "teh" back to "t" before "he" follows.
    tnc.Hear("teh\b\bhe\x01");
    EXPECT_EQ(tnc.Hf().back(), "the☺");
}

TEST(Receiver, SortsHostFramesByPortAndTheOtherTncIntoItsOwnWindow) {
    Listening kam{TncType::KamHost, TncType::PlainText};
    kam.link.packet = PacketState::Cluster;
    // Port D20 feeds the HF window and D1A the packet window. The last frame is split inside its
    // header, so the receiver has to keep its state between calls. In packet text "{" stands for
    // "ä".
    kam.Hear("└D20CQ TE└└D1AHyv{{ p{iv{{\r└└D2"_cp);
    kam.Hear("0ST└"_cp);
    // The second window shows a carriage return as a dot and does not start a new line.
    kam.Hear("QRZ\rDE", TncId::Tnc2);
    EXPECT_THAT(kam.Hf(), ElementsAre("CQ TEST"));
    EXPECT_THAT(kam.Packet(), ElementsAre("Hyvää päivää"));
    EXPECT_THAT(kam.Second(), ElementsAre("QRZ·DE"));
}

TEST(Receiver, GivesTheClusterAWholeTncWhereThereIsNoPacketPort) {
    Listening two{TncType::PlainText, TncType::PlainText};
    two.link.packet = PacketState::Cluster;
    two.Hear("HF");
    two.Hear("VHF", TncId::Tnc2);
    EXPECT_THAT(two.Hf(), ElementsAre("HF"));
    EXPECT_THAT(two.Packet(), ElementsAre("VHF"));

    // With a single TNC, the flag given to Receive decides that the text is for the packet window.
    Listening one{TncType::PlainText};
    one.receiver->Receive(TncId::Tnc1, "cmd:", true);
    EXPECT_THAT(one.Packet(), ElementsAre("cmd:"));
    EXPECT_THAT(one.Hf(), IsEmpty());
}

TEST(Receiver, TakesTheStatusBytesOfASoundCardModemOutOfItsText) {
    Listening modem{TncType::SoundCard};
    // The literal is split because the E would otherwise be read as part of the escape \x1F. The X
    // after \x13 is taken out with it, and the \x0D here is tuning data, not the end of a line.
    modem.Hear(
        "C\x02\x0D\x9FQ \x13XD\x1F"
        "E\xA0");
    EXPECT_THAT(modem.Hf(), ElementsAre("CQ DE"));
    EXPECT_EQ(modem.receiver->TakeTuning(), "\x02\x0D\x9F\xA0");
}

TEST(Receiver, FollowsThePortsOfADualPortTnc) {
    // Both "|A: " and "p2 " turn to the packet port, and "|0: " and "p1 " turn back. The p2 must
    // follow a line end, and the "p" of "up" is plain text. In the last row the marker and the two
    // characters after it disappear, but the text stays in the HF window.
    const struct {
        std::string_view bytes;
        Lines hf, packet;
    } cases[] = {
        {"CQ\r\n|A: hello {\r|0: DE K1A", {"CQ", "DE K1A"}, {"hello {"}},
        {"CQ\rp2 spot\rp1 \rTU", {"CQ", "TU"}, {"spot"}},
        {"5 up\r\np2 spot\r", {"5 up"}, {"spot"}},
        {"a|B: xyz copy up\rok", {"az copy up", "ok"}, {}},
    };
    for (const auto& [bytes, hf, packet] : cases) {
        Listening tnc{TncType::DualPort};
        tnc.link.packet = PacketState::Cluster;
        tnc.Hear(bytes);
        EXPECT_EQ(tnc.Hf(), hf) << bytes;
        EXPECT_EQ(tnc.Packet(), packet) << bytes;
    }
}

TEST(Receiver, KeepsOnlyNewSpotsThatPassTheFilterInSpyMode) {
    const std::string first = "DX de OH2A:      14025.0  K1ABC";
    const std::string second = "DX de OH2C:       7010.0  JA1XYZ";
    Listening kam{TncType::KamHost};
    kam.receiver->Packet().Switches() = {.filter = true, .log = true};
    // The spot from OH2B repeats the frequency and call of the first one and is dropped despite
    // its other sender, and 14250.0 fails the filter. Ordinary lines go too, but the unfinished
    // ">" stays visible. The bell after the second spot shows as "║".
    kam.Hear(Concat("└D1AHello all\r"_cp, first,
                    "\rDX de OH2B:      14025.0  K1ABC\a\rDX de OH2B:      14250.0  W1AW\r", second,
                    "\a\rMail for you\r>"));
    EXPECT_THAT(kam.Packet(), ElementsAre(first, second + "║", ">"));
    const PacketWindow::Notices notices = kam.receiver->Packet().TakeNotices();
    EXPECT_EQ(notices.beeps, 2);
    EXPECT_THAT(notices.lines_to_log, testing::Contains(LeftJustified(first, 80)));
}

TEST(Receiver, TakesASpotWithoutFrequencyOrCallForOneSeenBefore) {
    const std::string spot = "DX de OH2A:      14025.0  K1ABC";
    const std::string spot_then_short_line = spot + "\rok\r";  // the short line is judged once spy mode is on
    // A line such as "DX de X" is dropped without a beep, whichever way the TNC marks packet text.
    // Lines that arrived in cluster mode stay in the window when spy mode begins.
    const struct {
        TncType tnc;
        std::string_view cluster_text, spy_text;
        Lines packet;
    } cases[] = {
        {TncType::PlainText, "", "DX de X\r>", {">"}},
        {TncType::PlainText, spot_then_short_line, ">", {spot, "ok", ">"}},
        {TncType::KamHost, "", "└D1ADX de X\r>└"_cp, {">"}},
        {TncType::DualPort, "", "|A: DX de X\r>", {">"}},
    };
    for (const auto& [tnc, cluster_text, spy_text, packet] : cases) {
        SCOPED_TRACE(spy_text);
        Listening listening{tnc};
        listening.link.packet = PacketState::Cluster;
        listening.Hear(cluster_text);
        listening.link.packet = PacketState::Spy;
        listening.Hear(spy_text);
        EXPECT_EQ(listening.Packet(), packet);
        EXPECT_EQ(listening.receiver->Packet().TakeNotices().beeps, 0);
    }
}

}  // namespace
}  // namespace vesk::logger

/*
 * Takes packet text a character at a time and decides which lines are kept. The start of a line
 * shows whether it is a spot, and its bell or, in spy mode, its end has it checked against the
 * filter and the spots remembered. The verdict waits in hidden_ until the first character of the
 * next line, when the finished line is stored or dropped. Beeps and lines to log gather in
 * notices_ until they are taken.
 */
#include "logger/tnc/packet_window.h"

#include <algorithm>

namespace vesk::logger {
namespace {

constexpr std::string_view SpotStart = "DX DE";
constexpr Field Frequency{18, 21};  ///< megahertz in two columns, then hundreds and tens of kilohertz

/// Which part of a spot makes it a repeat, and how many spots are remembered.
struct SpotMemory {
    Field text;
    int spots;
};

constexpr SpotMemory UsualMemory{{16, 35}, 20};
constexpr SpotMemory DualPortMemory{{16, 50}, 9};

const SpotMemory& MemoryOf(bool dual_port) { return dual_port ? DualPortMemory : UsualMemory; }

// Translate uses a place in one string as an index into the other, so both need the same order and
// length.
constexpr std::string_view SevenBitLetters = "[\\{|";
constexpr std::string_view NationalLetters = "ÄÖäö"_cp;

char Translate(char character, std::string_view from, std::string_view to) {
    const std::size_t place = from.find(character);
    return place == std::string_view::npos ? character : to[place];
}

}  // namespace

char ToNationalLetter(char seven_bit) { return Translate(seven_bit, SevenBitLetters, NationalLetters); }
char ToSevenBit(char letter) { return Translate(letter, NationalLetters, SevenBitLetters); }

bool PassesSpotFilter(std::string_view spot_line, bool dual_port) {
    const std::string frequency = Frequency.In(spot_line);
    const std::string megahertz = Left(frequency, 2);
    // 3.5 MHz would fail the test of the hundreds below, its digit being 5.
    if (frequency.starts_with(" 35")) return true;
    if (megahertz == "10" || megahertz == "18" || megahertz == "24" || megahertz.front() > '2') return false;
    const char hundreds = CharAt(frequency, 3);
    // 14.025 MHz reads "1402" and passes by its 0. 14.120 reads "1412" and passes without a dual
    // port only; 14.130 fails. A blank sorts before "0" and passes too.
    return hundreds <= '0' || (!dual_port && hundreds == '1' && frequency.back() <= '2');
}

// A spot without a frequency or a call is no news: it counts as one seen before.
PacketWindow::PacketWindow(const TncSetup& setup, const LinkState& link) : dual_port_(setup.IsDualPort()), link_(link) {
    const SpotMemory& memory = MemoryOf(dual_port_);
    spot_history_.assign(static_cast<std::size_t>(memory.spots), Blanks(memory.text.Width()));
}

void PacketWindow::Append(char character) {
    if (ShowsTncAnswers()) hidden_ = false;  // however short they are
    if (link_.packet == PacketState::Hf) {
        hidden_ = false;
    } else {
        // Column 6 means that the five characters of the spot start are in place and the sixth is
        // about to be put.
        if (text_.Column() == Length(SpotStart) + 1) JudgeLineStart();
        if (character == BellGlyph) CheckSpot();
        // Catches a spot that ended without a bell, while its text is still the current line.
        // After a bell the flag is already cleared, so no spot is checked twice.
        if (text_.AtLineStart() && link_.packet == PacketState::Spy && spot_line_seen_) CheckSpot();
        if (!dual_port_) character = ToNationalLetter(character);
    }
    // This is the first character of the next line, so the verdict on the finished one is due.
    // Dropping the text also matters for a hidden line, whose tail would otherwise show behind a
    // shorter one.
    if (text_.AtLineStart()) {
        if (!hidden_) StorePacketLine();
        text_.DropLine();
    }
    text_.Put(character);
}

void PacketWindow::Echo(std::string_view line) {
    StorePacketLine();
    text_.EndLine();
    for (const char character : line) text_.Put(character);
    text_.EndLine();
}

void PacketWindow::JudgeLineStart() {
    if (Upper(text_.Current()).starts_with(SpotStart)) {
        spot_line_seen_ = true;
    } else {
        hidden_ = false;
    }
    // In spy mode a line counts as hidden until CheckSpot finds it to be a new spot.
    if (link_.packet == PacketState::Spy && !ShowsTncAnswers()) hidden_ = true;
}

void PacketWindow::CheckSpot() {
    const SpotMemory& memory = MemoryOf(dual_port_);
    const std::string spot = memory.text.In(text_.Current());
    const bool is_spot = std::exchange(spot_line_seen_, false);
    const bool repeated = std::ranges::find(spot_history_, spot) != spot_history_.end();
    // Leaves hidden_ as it was set at the line's start.
    if (link_.packet == PacketState::Spy && (repeated || !is_spot)) return;

    // While no cluster is connected, the filter also judges lines that do not begin as spots.
    const bool filtered = switches_.filter && (is_spot || !link_.cluster_connected);
    hidden_ = filtered && !PassesSpotFilter(text_.Current(), dual_port_);
    // A filtered spot neither beeps nor enters the memory.
    if (hidden_) return;
    if (switches_.beep) ++notices_.beeps;
    spot_history_.push_back(spot);
    if (Length(spot_history_) > memory.spots) spot_history_.pop_front();
}

void PacketWindow::StorePacketLine() {
    // Has to come before Scroll, which blanks the current line.
    if (switches_.log) notices_.lines_to_log.push_back(text_.Current());
    text_.Scroll();
}

}  // namespace vesk::logger

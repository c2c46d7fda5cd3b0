/*
 * Turns QSL lines into the bytes that print them as cards. `GroupIntoCards` splits the lines into
 * cards, and `CardBytes` then sets one card: a heading with greeting and large call, below it the
 * title and the table of QSOs side by side. A card must hold at least one line, because the call
 * and the status are read from its first.
 */
#include "tools/qsl_card.h"

namespace vesk::tools {
namespace {

using namespace std::string_view_literals;

namespace printer {
constexpr auto Normal = "\x12"sv;
constexpr auto Condensed = "\x0F"sv;
constexpr auto Wide = "\x0E"sv;
constexpr auto Select = "\x11"sv;
constexpr auto BoldOn = "\033E"sv;
constexpr auto BoldOff = "\033F"sv;
constexpr auto DoubleStrikeOn = "\033G"sv;
constexpr auto DoubleStrikeOff = "\033H"sv;
constexpr auto LetterQuality = "\033I\x02"sv;
constexpr auto CondensedDraft = "\033I\x10"sv;
// The `sv` suffix keeps the zero bytes; as a plain C string the sequence would end at the first of
// them.
constexpr auto DoubleSize = "\033[@\x04\0\0\0\x22\x02"sv;
constexpr auto SingleSize = "\033[@\x04\0\0\0\x11\x01"sv;
}  // namespace printer

std::string Greeting(const std::optional<std::string>& name) {
    constexpr int Width = 31;
    return LeftJustified(name ? " Hello " + *name : "", Width);
}

/// In the middle of twice its field.
std::string BigCall(const std::string& call, bool double_high) {
    using namespace printer;
    // A field of ten characters with a call of six gets four blanks in front, matching the four
    // behind it.
    const std::string field = Blanks(Length(call) - Length(LeadingRun(call))) + call;
    return double_high
               ? Concat(LetterQuality, BoldOn, DoubleSize, Select, field, SingleSize, Select, BoldOff, CondensedDraft,
                        Normal, Condensed)
               : Concat(Wide, Normal, DoubleStrikeOn, BoldOn, field, DoubleStrikeOff, BoldOff, Normal, Condensed);
}

Lines LeftHalf(const QslCard& card, const QslTitle& title) {
    const char status = card.front().At(qsl_line::Status);
    Lines lines;
    for (const auto& line : title) lines.emplace_back(line.Text());
    lines.emplace_back(status == qsl_flag::Received || status == qsl_flag::Both ? " Thanks for QSL card" : "");
    lines.emplace_back();
    return lines;
}

Lines RightHalf(const QslCard& card, int qsos_per_card) {
    Lines lines;
    lines.emplace_back("     date        UTC   Band  Mode  RS(T)");
    lines.emplace_back("┌─────────────┬───────┬────┬──────┬─────┐"_cp);
    for (const QslLine& qso : card) lines.push_back(": " + QsoFields(qso) + " :");
    // With three QSOs at five per card, places 4 and 5 are filled and the imprint stands at 5. A
    // full card or a smaller `qsos_per_card` has no imprint.
    for (int place = Length(card) + 1; place <= qsos_per_card; ++place) {
        lines.emplace_back(place == MostQsosPerCard ? "    Printed by the QZ7RX-HAM SYSTEM" : " ");
    }
    return lines;
}

}  // namespace

QslTitle DefaultQslTitle(std::string_view own_call) {
    using Line = QslTitle::value_type;
    return {Line{Concat(' ', LeftJustified(own_call, header_row::OwnCall.Width()), "  Confirms")},
            Line{" the following 2-way"}, Line{" contact(s)"}, Line{" With many thanks:"}, Line{}};
}

// Compares only with the last card, so a station's lines must follow each other to share one.
// Seven such lines at five per card make cards of five and two.
std::vector<QslCard> GroupIntoCards(const std::vector<QslLine>& lines, int qsos_per_card) {
    std::vector<QslCard> cards;
    for (const QslLine& line : lines) {
        if (cards.empty() || Length(cards.back()) == qsos_per_card ||
            cards.back().front()[qsl_line::Call] != line[qsl_line::Call]) {
            cards.emplace_back();
        }
        cards.back().push_back(line);
    }
    return cards;
}

std::string QsoFields(const QslLine& line) {
    using namespace qsl_line;
    return Concat(line[Day], '/', line[Month], '/', line[Year], " : ", line[Hour], '.', line[Minute], " :",
                  line[BandMhz], " :", line[ModeName], ": ", line[Rst]);
}

std::string CardBytes(const QslCard& card, const std::optional<std::string>& name, const QslTitle& title,
                      CardLayout layout) {
    Lines lines = {Concat(printer::Normal, printer::Condensed, Greeting(name),
                          BigCall(card.front()[qsl_line::Call], layout.double_high))};
    const Lines left = LeftHalf(card, title);
    const Lines right = RightHalf(card, layout.qsos_per_card);
    // The left half has seven lines, five of title and two more; the right half has two of heading
    // and one per place. Five places match exactly, while with six `left.at` would throw.
    for (std::size_t n = 0; n < right.size(); ++n) lines.push_back(LeftJustified(left.at(n), TitleWidth) + right[n]);
    lines.emplace_back(" ");
    return JoinLines(lines);
}

}  // namespace vesk::tools

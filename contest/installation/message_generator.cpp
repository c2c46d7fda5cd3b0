/*
 * Turns the rows of a template into the rows that a station sends. The flag row and the own-call
 * row are rewritten for every file, and the name row for an unknown contest; the message rows
 * follow only when the generator was chosen. For those, PatternsOf picks a table, WordsOf works
 * out the words for its braces, Filled puts them in, and Fitted tries again with fewer repeats
 * when a row is too long. SetRow is the one place where rows are changed. The tables are constant,
 * so a result depends on the arguments alone.
 */
#include "contest/installation/message_generator.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "logger/records/message_file.h"

namespace vesk::contest {
namespace {

/// A row of a message file, in which the words in braces have yet to be filled in.
struct Pattern {
    // Counted from 1, as in a message file without its comment rows; SetRow takes off the 1.
    int row;
    // Each word in braces must be a key of the map that WordsOf returns. What stands behind ▀ is a
    // note that may be cut off at the right edge, so a long message costs the note first.
    std::string_view text;
};

// Row 25 is left out and keeps the template's text, here as in the table for CW.
constexpr Pattern DigitalExchange[] = {
    {19, "└599/{short}╔└KN ▀         CQ mode MSG sh."_cp},
    {20, "└599/{medium}╔└KN ▀       CQ mode MSG med."_cp},
    {21, "└599/{long}╔└KN ▀     CQ mode MSG long"_cp},
    {22, "╞TU 599/{short}╔KN▀          CALL mode sh."_cp},
    {23, "╞TU─599/{medium}╔KN▀        CALL mode med."_cp},
    {24, "╞TU─599/{long}╔KN▀     CALL mode long"_cp},
    {26, "╞599/{long} ▀             F6"_cp},
    {50, "╞599/{long} ▀"_cp},
};

// In CW "(" is the prosign KN.
constexpr Pattern CwExchange[] = {
    {19, "└5NN{short}▀          CQ mode MSG sh."_cp},
    {20, "└5NN{medium}▀       CQ mode MSG med."_cp},
    {21, "└5NN{long}(▀     CQ mode MSG long"_cp},
    {22, "TU 5NN{short}▀          CALL mode sh."_cp},
    {23, "TU 5NN{medium}▀        CALL mode med."_cp},
    {24, "R TU 5NN{long}(▀     CALL mode long"_cp},
    {26, "5NN{long}▐▀            F6"_cp},
    {50, "5NN{long}▐▀"_cp},
};

// Like the other greetings, these cover rows 19 to 24 only, so the template's rows 26 and 50 stay
// as they are.
constexpr Pattern RttyGreetings[] = {
    {19, "╞HELLO ╟TU FOR CALL RST ┼├╔QTH {qth} NAME {name twice} HW?─╞K▀ CQ mode RST sh."_cp},
    {20, "╞HELLO ╟TNX FOR CALL RST ┼┼├╔QTH {qth twice} ├NAME {name twice} HW?─╞K▀ RST med"_cp},
    {21, "╞HELLO ╟TNX FOR CALL RST ┼┼├╔QTH {qth twice} ├NAME {name twice} HW?─╞K▀ long"_cp},
    {22, "╞HELLO ╟TNX FOR REPLY ├RST ┼┼├╔QTH {qth twice} ├NAME {name twice} HW?─╞K▀CALL RST sh."_cp},
    {23, "╞HELLO ╟TNX FOR REPLY ├RST ┼┼├╔QTH {qth twice} ├NAME {name twice} HW?─╞K▀   Med"_cp},
    {24, "╞HELLO ╟TNX FOR REPLY ├RST ┼┼├╔QTH {qth twice} ├NAME {name twice} HW?─╞K▀   long"_cp},
};

// Shared by AMTOR and PACTOR, which both reach it through the default branch of PatternsOf.
constexpr Pattern ArqGreetings[] = {
    {19, "╞╟Thanks for call ├report is ┼╔├QTH {qth} ├Name {name} HW?─ ▀ CQ mode RST sh."_cp},
    {20, "╞╟Thanks for call ├report is ┼╔├QTH {qth} ├Name {name} HW?─ ▀ RST med"_cp},
    {21, "╞╟Thanks for call ├report is ┼╔├QTH {qth} ├Name {name} HW?─ ▀ RST med"_cp},
    {22, "╞╟Thanks for reply ├report is ┼╔┼QTH {qth} ├Name {name} HW?─ ▀CALL RST sh."_cp},
    {23, "╞╟Thanks for reply ├report is ┼╔┼QTH {qth} ├Name {name} HW?─ ▀CALL RST sh."_cp},
    {24, "╞╟Thanks for reply ├report is ┼╔┼QTH {qth} ├Name {name} HW?─ ▀CALL RST sh."_cp},
};

// Written in addition to the greetings, for AMTOR alone. These are the only patterns with
// {selcal}, and their rows 3 to 8 do not overlap those of the greetings.
constexpr Pattern AmtorCalls[] = {
    {3, "CQ CQ CQ CQ CQ CQ CQ DE ┐┐┐┐├SELCAL {selcal} PLEASE ARQ K▀"_cp},
    {4, "CQ CQ CQ CQ CQ CQ CQ DE ┐┐┐┐├SELCAL {selcal} PLEASE ARQ K▀"_cp},
    {5, "CQDX CQDX CQDX DE ┐┐┐├CQDX CQDX CQDX DE ┐┐┐├SELCAL {selcal} PLEASE ARQ K▀"_cp},
    {6, "QRZ QRZ DE ┐┐├SELCAL {selcal} PLEASE ARQ K▀  F8 QRZ sh."_cp},
    {7, "QRZ QRZ DE ┐┐┐├SELCAL {selcal} PLEASE ARQ K▀ F8 QRZ med"_cp},
    {8, "QRZ QRZ DE ┐┐┐┐├SELCAL {selcal} PLEASE ARQ K▀    long "_cp},
};

constexpr Pattern CwGreetings[] = {
    {19, "╞TU RST ┼KN▀                                                 CQ mode RST sh."_cp},
    {20, "╞HELLO─TU FER CALL RST ┼OP {name twice} HW?─╞K▀          CQ mode RST med"_cp},
    {21, "╞HELLO ╟TU FER CALL UR RST ┼┼├QTH {qth twice} OP {name twice} HW?─╞K▀ RST long"_cp},
    {22, "R TU 5NN▀                                                     CALL mode RST sh."_cp},
    {23, "╞HELLO─TU ┼┼OP {name twice} BK▀                                   CALL mode RST med"_cp},
    {24, "╞HELLO ╟TNX FOR RPRT UR RST ┼┼├QTH {qth twice} OP {name twice} HW?─╞▀ RST long"_cp},
};

// Fitted starts from this limit. It is also how often the selcal is asked for, so each step down
// takes one selcal out of the row.
constexpr int MostRepeats = 5;
/// Two items of this length, said once, still fit into any row.
constexpr int LongestItem = 32;

using Words = std::map<std::string_view, std::string>;

// The mode matters only for a contest exchange, where each mode other than Digital gets the CW
// table.
std::span<const Pattern> PatternsOf(MessageSet set, ContestMode mode) {
    switch (set) {
        case MessageSet::ContestExchange: return mode == ContestMode::Digital ? DigitalExchange : CwExchange;
        case MessageSet::CwGreetings: return CwGreetings;
        case MessageSet::RttyGreetings: return RttyGreetings;
        default: return ArqGreetings;
    }
}

// Number, zone or age, and time go in as macros, while power, state and name go in as text, cut to
// LongestItem. An item without a case of its own, such as None, gives an empty string, which
// WordsOf takes as nothing to send.
std::string ExchangeItemMacro(const Exchange& exchange, ExchangeItem item) {
    switch (item) {
        case ExchangeItem::QsoNumber: return {macro::QsoNumber};
        // One macro serves both, as Exchange keeps zone and age in a single field.
        case ExchangeItem::Zone:
        case ExchangeItem::Age: return {macro::ZoneOrAge};
        case ExchangeItem::Time: return {macro::Time};
        case ExchangeItem::Power: return Left(exchange.power, LongestItem);
        case ExchangeItem::State: return Left(exchange.state, LongestItem);
        case ExchangeItem::Name: return Left(exchange.operator_name, LongestItem);
        default: return {};
    }
}

/// In these contests a station that has a state or province sends it in place of the number or zone.
bool SecondItemReplacesFirst(const Setup& setup) {
    using enum Contest;
    constexpr Contest Contests[] = {Tara, ArrlRoundup, XeRtty, EaRtty, SpDx, Ari, RussianRtty, Ukrainian};
    // With the template CW.BAP the list does not count, and a second item is sent behind the
    // first.
    return std::ranges::count(Contests, setup.contest) > 0 && !setup.IsTaraPsk();
}

// Gives the text for each word in braces, and is called anew for each limit that Fitted tries. The
// limit applies to the exchange, the name, the QTH and the selcal alike.
Words WordsOf(const Setup& setup, std::string_view selcal, int most_repeats) {
    const Exchange& exchange = setup.exchange;
    std::string first = ExchangeItemMacro(exchange, exchange.first);
    std::string second = ExchangeItemMacro(exchange, exchange.second);
    // The second item moves into first and leaves an empty string, so that no separator is
    // written: a number with the state OH is sent as OH alone. Without a second item the number
    // stays.
    if (!second.empty() && SecondItemReplacesFirst(setup)) first = std::exchange(second, {});

    const bool digital = setup.mode == ContestMode::Digital;
    // The word is there once to begin with, so even a limit of 1 says it. Three times under a
    // limit of 2 gives two.
    const auto repeated = [most_repeats](std::string_view word, int times) {
        std::string text{word};
        for (int said = 1; said < std::min(times, most_repeats); ++said) text += Concat(' ', word);
        return text;
    };
    // With N for the number macro and OH as the second item, both(3, 2) gives N N N/OH OH in
    // Digital, and both(1, 1) gives N OH in the other modes. An empty second item drops the
    // separator too.
    const auto both = [&](int first_times, int second_times) {
        return repeated(first, first_times) +
               (second.empty() ? "" : Concat(digital ? '/' : ' ', repeated(second, second_times)));
    };
    // The keys are string literals, so the map's views of them stay valid after the return.
    return {
        {"short", digital ? both(2, 2) : both(1, 1)},
        {"medium", digital ? both(3, 2) : both(2, 2)},
        {"long", digital ? both(3, 3) : both(2, 2)},
        {"name", exchange.operator_name},
        {"name twice", repeated(exchange.operator_name, 2)},
        {"qth", exchange.qth},
        {"qth twice", repeated(exchange.qth, 2)},
        {"selcal", repeated(selcal, MostRepeats)},
    };
}

// Copies the pattern piece by piece, up to the next brace each time, and cuts off what is done.
// Words go into the result and are not scanned again, so a brace in the operator's own text stays
// as typed. A pattern without braces comes back unchanged.
std::string Filled(std::string_view pattern, const Words& words) {
    std::string text;
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{')) {
        const std::size_t close = pattern.find('}');
        // For a word that WordsOf does not know, at() throws std::out_of_range, so a misspelt
        // pattern cannot pass as an empty word.
        text += Concat(pattern.substr(0, open), words.at(pattern.substr(open + 1, close - open - 1)));
        pattern.remove_prefix(close + 1);
    }
    return Concat(text, pattern);
}

/// A message that would be too long for its row repeats its words less often.
std::string Fitted(std::string_view pattern, const Setup& setup, std::string_view selcal) {
    // The loop has no end condition of its own: a limit of 1 is the last try, as no word can be
    // said less than once.
    for (int repeats = MostRepeats;; --repeats) {
        std::string text = Filled(pattern, WordsOf(setup, selcal, repeats));
        // The marker has to lie within the row; the note behind it need not. AMTOR row 5 takes 65
        // columns besides the selcal. Four letters said five times need 24 more and four times 19,
        // both too many for 80, while three times need 14 and end at column 79.
        if (repeats == 1 || Contains(Left(text, MessageColumns), macro::EndOfInput)) return text;
    }
}

// The row counts from 1, and one beyond the end throws through at(). The text is brought to
// MessageColumns, so that the file keeps its fixed row length.
void SetRow(Lines& rows, int row, std::string_view text) {
    // The readers would pass over a row that begins like a comment, and then miscount all further items.
    rows.at(static_cast<std::size_t>(row - 1)) =
        LeftJustified(Concat(IsCommentRow(text) ? " " : "", text), MessageColumns);
}

}  // namespace

// Works on its own copy of the rows, which must be long enough for each row set here.
Lines GenerateMessages(Lines rows, const Setup& setup, MessageSet set, std::string_view selcal) {
    constexpr int ShownNameLength = 15;
    // Taken out before the row is overwritten: the values behind the flags come from the template
    // and must survive, while contest and mode are set anew in front of them.
    const std::string rules = Mid(rows.at(RowOf(Item::Flags) - 1), flag_line::Values.first);
    SetRow(rows, RowOf(Item::Flags), Concat(ContestChar(setup.contest), static_cast<char>(setup.mode), "-/", rules));
    SetRow(rows, RowOf(Item::OwnCallRow), Concat(setup.call, " ▀   CALL"_cp));
    // The name is cut before the marker is added, so the cut cannot take the marker off.
    if (setup.unknown) {
        SetRow(rows, RowOf(Item::BufferName), Left(setup.contest_name, ShownNameLength) + macro::EndOfInput);
    }
    // The rows set so far change even when the template's messages are kept.
    if (!setup.use_generator) return rows;

    const auto write = [&](std::span<const Pattern> patterns) {
        for (const auto& [row, text] : patterns) SetRow(rows, row, Fitted(text, setup, selcal));
    };
    write(PatternsOf(set, setup.mode));
    if (set == MessageSet::AmtorGreetings) write(AmtorCalls);
    return rows;
}

}  // namespace vesk::contest

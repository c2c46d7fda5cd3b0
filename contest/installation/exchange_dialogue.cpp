/*
 * Settles what the station sends in a contest and lets the operator confirm it. The items come
 * from a fixed choice for each known contest or from two menus for an unknown one, and they decide
 * which texts are asked for. The steps pass their results through `Setup`: `AskExchange` reads
 * `use_generator`, and `ConfirmSetup` reads `exchange`, so the caller must store each answer
 * before the next step.
 */
#include "contest/installation/exchange_dialogue.h"

#include "contest/console.h"
#include "logger/records/flag_line.h"
#include "logger/records/log.h"

namespace vesk::contest {
namespace {

Exchange Sending(ExchangeItem first, ExchangeItem second = ExchangeItem::None) {
    Exchange exchange;
    exchange.first = first;
    exchange.second = second;
    return exchange;
}

Exchange UsualExchange(const Setup& setup) {
    using enum Contest;
    using enum ExchangeItem;
    // These two are recognised from the whole setup, so they must be tested before the switch,
    // which looks at the contest alone.
    if (setup.IsTaraPsk()) return Sending(Name, State);
    if (setup.IsMillenniumPsk()) return Sending(Zone, State);
    // clang-format off
    switch (setup.contest) {
        case Tara: case ArrlRoundup: case XeRtty: case SpDx: case Ari: case Ukrainian: case Nrau: case Ref:
            return Sending(QsoNumber, State);
        case CqRjWw: case EaRtty: case RussianRtty: return Sending(Zone, State);
        case OkDx: case CqWw:                       return Sending(Zone);
        case Volta:                                 return Sending(Zone, QsoNumber);
        case Anarts:                                return Sending(Zone, Time);
        case Jarts: case AllAsia:                   return Sending(Age);
        case Scc:                                   return Sending(State);
        case NaQsoParty:                            return Sending(State, Name);
        case ArrlDx:                                return Sending(State, Power);
        case BartgSpring:                           return Sending(QsoNumber, Time);
        case OhTest:                                return Sending(QsoNumber, Name);
        // Normal QSOs end up here too, with the number as their only item.
        default:                                    return Sending(QsoNumber);
    }
    // clang-format on
}

ExchangeItem ShowExchangeItemMenu(Pc& pc, int row, std::string_view heading) {
    ClearScreen(pc);
    pc.screen.MoveTo(row, 1);
    pc.screen.PrintLine(heading);
    pc.screen.PrintLines({"-----------------------", "A....QSO number", "B....ZONE", "C....AGE", "D....POWER",
                          "E....STATE/PROVINCE/COUNTRY", "F....TIME", "G....NAME", "-----------------------", ""});
    const char key = PromptOneKey(pc);
    // The items have the menu letters as their values, so the key is converted without a table.
    // Enter is the one key treated apart.
    return key == ascii::Enter ? ExchangeItem::None : static_cast<ExchangeItem>(key);
}

Exchange AskItems(Pc& pc) {
    for (;; pc.screen.Beep()) {
        const ExchangeItem first = ShowExchangeItemMenu(pc, 10, "Unknown contest selected, select first message");
        // Enter is no answer for the first item: `continue` runs the loop's step, which beeps, and
        // the menu returns. For the second item it means none.
        if (first == ExchangeItem::None) continue;
        return Sending(
            first, ShowExchangeItemMenu(pc, 12, "Unknown contest selected, select second message (Enter only = none)"));
    }
}

std::string AskZone(Pc& pc) {
    for (;; pc.screen.Beep()) {
        const int zone = WholeVal(Ask(pc, "CQ-ZONE  01 to 40  ???"));
        // One digit is enough, as 5 becomes "05".
        if (zone >= 1 && zone <= ZoneCount) return ZeroPadded(zone, 2);
    }
}

std::string AskAge(Pc& pc) {
    for (;; pc.screen.Beep()) {
        std::string age = Ask(pc, "AGE  00 to 99  ???");
        // Kept as typed and not padded, unlike the zone: the answer must fill its header field
        // exactly, so an age of 7 is typed as 07.
        if (Length(age) == header_row::ZoneOrAge.Width()) return age;
    }
}

void AskItemTexts(Pc& pc, Contest contest, Exchange& exchange) {
    if (exchange.Has(ExchangeItem::Power)) exchange.power = Ask(pc, "POWER ???");
    // Here the state item carries digits of the first licence, so the same field is filled by a
    // different question.
    if (contest == Contest::Scc && exchange.first == ExchangeItem::State) {
        exchange.state = Ask(pc, "Four digits of first license ???");
    } else if (exchange.Has(ExchangeItem::State)) {
        exchange.state = Upper(Ask(pc, "STATE or PROVINCE  (or Enter only) ???"));
    }
    if (exchange.Has(ExchangeItem::Name)) exchange.operator_name = Upper(Ask(pc, "NAME ???"));
}

/// Nothing when the items chosen make no exchange.
std::optional<Exchange> AskItemsAndData(Pc& pc, const Setup& setup) {
    pc.screen.PrintLines({"",
                          setup.use_generator ? "-------- Auto-Messages  selected ---------"
                                              : "-------- Messages from " + setup.template_name + " selected --------",
                          ""});
    Exchange exchange = setup.unknown ? AskItems(pc) : UsualExchange(setup);
    // Anything that is no contest gets a fixed zone and leaves before the other questions.
    if (!IsContest(setup.contest)) {
        exchange.zone_or_age = "15";
        return exchange;
    }
    exchange.zone_or_age = AskZone(pc);
    // Zone and age share one field, and the zone is asked in either case. For Jarts, a zone of 15
    // followed by an age of 42 leaves "42".
    if (exchange.Has(ExchangeItem::Age)) exchange.zone_or_age = AskAge(pc);
    // Messages from a file need none of the item texts, and the check for equal items is passed
    // over as well.
    if (!setup.use_generator) return exchange;

    AskItemTexts(pc, setup.contest, exchange);
    // Only a choice from the menus can name one item twice, such as G and G, because the usual
    // exchanges pair different items or have no second one.
    return exchange.first != exchange.second ? std::optional{exchange} : std::nullopt;
}

std::string AskTwoLettersOrMore(Pc& pc, std::string_view prompt) {
    for (;; pc.screen.Beep()) {
        StartRow(pc, AnswerRow);
        std::string answer = Ask(pc, prompt);
        if (Length(answer) >= 2) return answer;
    }
}

void AskNameAndQth(Pc& pc, Exchange& exchange) {
    constexpr int LongestTogether = 16;
    for (;;) {
        exchange.operator_name = AskTwoLettersOrMore(pc, "Name ???");
        exchange.qth = Upper(AskTwoLettersOrMore(pc, "QTH ???"));
        // The limit is on the sum: 8 and 8 characters pass, while 8 and 9 bring both questions
        // back. As each answer has at least two, neither can be longer than 14.
        if (Length(exchange.operator_name) + Length(exchange.qth) <= LongestTogether) return;
        pc.screen.PrintLine();
        Warn(pc, "Length of name and QTH > 16");
        pc.screen.SetColour(colour::Bright);
        pc.screen.PrintLine();
    }
}

std::string SummaryHeading(ContestMode mode) {
    switch (mode) {
        case ContestMode::Cw: return "---------CW Contest-----------";
        case ContestMode::Ssb: return "--------SSB Contest-----------";
        default: return "-------Digital Contest--------";
    }
}

Lines SummaryLines(const Setup& setup) {
    const Exchange& exchange = setup.exchange;
    Lines lines = {"", SummaryHeading(setup.mode), Concat("Contest select....... ", ContestChar(setup.contest)),
                   "Contest name......... " + setup.contest_name,
                   "Call................. " + Left(setup.call, header_row::OwnCall.Width())};
    // Contests show the zone or age, and normal QSOs the name and QTH if the messages are
    // generated. Normal QSOs with messages from a file stop after the call, without the closing
    // line.
    if (setup.contest != Contest::Everyday) {
        lines.push_back("CQ ZONE or AGE....... " + exchange.zone_or_age);
        if (setup.use_generator) lines.push_back("State/province/other. " + exchange.state);
    } else if (setup.use_generator) {
        lines.push_back("Name................. " + exchange.operator_name);
        lines.push_back("QTH.................. " + exchange.qth);
    } else {
        return lines;
    }
    lines.insert(lines.end(), {"-----------------------------", ""});
    return lines;
}

// Advice only: the operator can go on in spite of a note. For `NaQsoParty` both notes can appear,
// one straight after the other, as with no state and a name of one letter.
std::string SummaryNotes(Contest contest, const Exchange& exchange) {
    const bool has_state = !exchange.state.empty();
    const int name_length = Length(exchange.operator_name);
    switch (contest) {
        case Contest::CqWw: return has_state ? "Note!!!  do not select  'STATE'  in CW contest" : "";
        case Contest::EaRtty:
        case Contest::SpDx:
        case Contest::Ari:
        case Contest::RussianRtty:
        case Contest::Ukrainian: return has_state ? "Note!!!  province is for EA, SP, UA, UB or I " : "";
        case Contest::NaQsoParty:
            return Concat(has_state ? "" : "Note!!!  State or Province or Prefix needed",
                          name_length >= 2 && name_length <= 6 ? "" : "Note!!!  Name  2 to 6 letters needed");
        default: return "";
    }
}

}  // namespace

bool AskForGenerator(Pc& pc, const Setup& setup) {
    // The generator cannot express these exchanges.
    for (const Contest contest : {Contest::SartgNewYear, Contest::Ref, Contest::PileUp, Contest::OhTest}) {
        if (setup.contest == contest) return false;
    }
    Screen& screen = pc.screen;
    screen.PrintLines({"", "", "------------------------- MENU-5 -----------------------------",
                       "Y.....Use automatic  MESSAGE GENERATOR   (suggested / default)",
                       "N.....Use all messages from file  " + setup.template_name, ""});
    // Every key but N takes the generator, Enter included, which makes it the default.
    if (PromptOneKey(pc) != 'N') return true;

    screen.PrintLine();
    Warn(pc, Concat("Messages from file ", setup.template_name, " selected.", Blanks(44)));
    screen.PrintLine(Concat("Do you have personal data in the file ", setup.template_name, "     (Y/N) ??"),
                     colour::Warning);
    screen.PrintLine();
    screen.PrintLine("!!!!  If not sure answer   N  !!!!", colour::Warning);
    screen.PrintLines({"", "", ""});
    const bool has_personal_data = PromptOneKey(pc) != 'N';
    screen.PrintLine();
    // N to the second question means that the file holds nothing personal, so the generator is
    // used after all, although it was declined above. Any other key keeps the file's messages.
    return !has_personal_data;
}

Exchange AskExchange(Pc& pc, const Setup& setup) {
    // Stays empty while the items are refused; each new round repeats all the questions, the zone
    // included.
    std::optional<Exchange> exchange;
    while (!(exchange = AskItemsAndData(pc, setup))) WarnUntilEnter(pc, "----WRONG SELECT----", colour::Normal);

    // `AskForGenerator` gives false for this contest, and without the generator `AskItemTexts` is
    // not reached, so the name has to be asked for here.
    if (setup.contest == Contest::OhTest) {
        exchange->operator_name = Upper(Ask(pc, "NAME FOR FIRST EXCHANGE OF OH- CONTEST (five characters) ???"));
    }
    // Normal QSOs left `AskItemsAndData` before its questions about texts, so theirs follow here.
    if (setup.contest == Contest::Everyday && setup.use_generator) AskNameAndQth(pc, *exchange);
    return *exchange;
}

bool ConfirmSetup(Pc& pc, const Setup& setup) {
    pc.screen.PrintLines(SummaryLines(setup));
    pc.screen.Print(SummaryNotes(setup.contest, setup.exchange), colour::Warning);
    pc.screen.SetColour(colour::Normal);
    pc.screen.PrintLines({"", ""});
    return PromptContinueOrExit(pc);
}

}  // namespace vesk::contest

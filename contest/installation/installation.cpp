/*
 * Leads the operator through setting up a folder, then writes the new log and the message files.
 * Install gathers the answers into one Setup that the later steps read, so the questions must run
 * in the order contest, name, call, template, exchange. The template is checked and loaded while
 * the old files are still in place, and the header row is built from the finished Setup. Everyday
 * use writes five message files from five templates; a contest writes one. What was installed then
 * goes to FinishInstall for the remaining files and the report.
 */
#include "contest/installation/installation.h"

#include <algorithm>

#include "contest/console.h"
#include "contest/data_files.h"
#include "contest/installation/exchange_dialogue.h"
#include "contest/installation/message_generator.h"
#include "contest/installation/report.h"
#include "contest/installation/templates.h"
#include "logger/records/message_file.h"
#include "logger/records/station_config.h"

namespace vesk::contest {
namespace {

constexpr int FewestFreeRows = 500;

void ShowTitle(Screen& screen) {
    screen.MoveTo(17, 1);
    screen.PrintLines({"           QZ7RX-HAM System V6.4f  VESKUTIL CONFIG program", "",
                       "    Updating the following files for Contest  LOGI.ASC, CW.0 and PREFIX.ASC"});
    screen.PrintLine(" Note!!!  Use this only if you are starting a new Contest. OR INSTALL.BAT run", colour::Bright);
    screen.PrintLine();
}

/// Tells the operator what is about to be replaced. The everyday log never is.
void ShowExistingLog(Pc& pc) {
    const LogFile log{pc.drives};
    // The band digits are checked before the header and the QSO count are used. A header for
    // everyday QSOs ends the run here, while a log without QSOs passes without a word.
    CheckBandDigits(pc, log);
    if (log.HeaderContest() == Contest::Everyday) {
        Warn(pc, "ERROR !!.. There is a LOGI.ASC file for normal QSO (5 in Column 9).");
        pc.screen.PrintLine("Verify director,  \\VESKTEST for contest   \\VESKRTTY for normal QSO", colour::Warning);
        pc.screen.PrintLine();
        throw EndOfRun{FailAfter([&] { PromptOneKey(pc); })};
    }
    if (log.QsoCount() == 0) return;
    const std::string rule = Repeat('-', ScreenColumns - 1);
    pc.screen.PrintLines({"", rule, std::string{log.Header().Text()}, rule});
    Warn(pc, Concat(LogFileName, "  ALREADY EXIST  ", Printed(log.QsoCount()), " QSO(s) logged"),
         Blinking(colour::Bright));
}

// Shows an existing log before the menus, so that the operator knows what is at stake when
// choosing. For EverydayOnly no menu appears and the selection stays as it was constructed.
ContestSelection SelectContest(Pc& pc, Offer offer) {
    // A file shorter than one row cannot hold a header, so it counts as no log.
    const bool has_log = pc.drives.TestLength(LogFileName) >= LogRow::Width;
    if (has_log) ShowExistingLog(pc);

    pc.screen.SetColour(colour::Bright);
    ContestSelection selection;
    if (offer == Offer::AllContests) {
        pc.screen.PrintLines({"", ""});
        selection = AskContest(pc, AskMode(pc), OnUnknown::AskWhoseRules);
    } else {
        pc.screen.Clear();
    }
    // An everyday log may start only where there is no log yet. A contest may replace an older
    // contest's log, since ShowExistingLog has already stopped the run for an everyday one.
    if (selection.contest == Contest::Everyday && has_log) {
        throw FinalWarning{"Cannot do this !!!,  file 'LOGI.ASC' found  ", colour::Warning};
    }
    return selection;
}

Setup AskContestAndCall(Pc& pc, Offer offer) {
    Setup setup;
    // The cast assigns only the base part, so the other members of Setup keep their defaults.
    static_cast<ContestSelection&>(setup) = SelectContest(pc, offer);
    setup.contest_name = AskContestName(pc, setup.contest);
    while (setup.call.empty()) setup.call = AskCall(pc).value_or("");
    // AskVariant gets the Setup with contest, name and call filled in. A code of BAP gives CW.BAP,
    // the name that IsTaraPsk looks for later.
    setup.template_name = Concat("CW.", AskVariant(pc, setup).code);
    return setup;
}

/// The cut numbers of CW: 1, 9 and 0 are sent as A, N and T.
std::string WithCutNumbers(std::string digits) {
    // A letter put in by one pass is not a digit that a later pass looks for, so the order does
    // not matter: 19 becomes AN and 40 becomes 4T.
    for (const auto& [digit, letter] : {std::pair{'1', 'A'}, {'9', 'N'}, {'0', 'T'}}) {
        std::ranges::replace(digits, digit, letter);
    }
    return digits;
}

// Needs the finished exchange, because the zone or age and, for OhTest, the operator's name go
// into the header.
LogRow HeaderOf(const Setup& setup) {
    const std::string& zone_or_age = setup.exchange.zone_or_age;
    LogRow header;
    header.Set(header_row::NextFreeRow, NumText(FirstQsoRow));
    header.Set(header_row::ContestChar, ContestChar(setup.contest));
    header.Set(header_row::ModeChar, static_cast<char>(setup.mode));
    header.Set(header_row::OwnCall, setup.call);
    // Only Digital keeps the digits. Each other mode gets cut numbers, so zone 09 is stored as TN.
    header.Set(header_row::ZoneOrAge, setup.mode == ContestMode::Digital ? zone_or_age : WithCutNumbers(zone_or_age));
    header.Set(header_row::ContestName, setup.contest_name);
    if (setup.contest == Contest::OhTest) header.Set(header_row::FirstExchange, setup.exchange.operator_name);
    header.Set(header_row::Marker, UsedMarker);
    return header;
}

// Own data that cannot be parsed gives an empty selcal instead of stopping the installation.
std::string OwnSelcal(const Drives& drives) {
    const std::optional<OwnData> own = ParseOwnData(ReadConfigurationLine(drives).value_or(""));
    return own ? own->selcal : "";
}

/// Everyday QSOs have a message file for each mode besides CW.0.
void WriteEverydayMessageFiles(Pc& pc, const Setup& setup) {
    // The first entry takes the variant that the operator chose; the other four templates are
    // fixed.
    const struct {
        std::string_view name, template_name;
        MessageSet set;
    } files[] = {
        {CurrentMessageFileName, setup.template_name, MessageSet::CwGreetings},
        {"CW.C", "CW.CW", MessageSet::CwGreetings},
        {"CW.A", "CW.AMT", MessageSet::AmtorGreetings},
        {"CW.P", "CW.PAC", MessageSet::PactorGreetings},
        {"CW.R", "CW.RTT", MessageSet::RttyGreetings},
    };
    const std::string selcal = OwnSelcal(pc.drives);
    // The selcal goes along with each file, though only the AMTOR calls use it.
    for (const auto& [name, template_name, set] : files) {
        pc.drives.WriteLines(name, GenerateMessages(LoadMessageFile(pc, template_name), setup, set, selcal));
        pc.screen.PrintLine(Concat("---- ", name, " updated----------"));
    }
}

}  // namespace

void Install(Pc& pc, Offer offer) {
    ShowTitle(pc.screen);
    Setup setup = AskContestAndCall(pc, offer);
    // An unusable template ends the program here, before the operator is asked about the exchange.
    CheckTemplate(pc, setup.template_name);
    Lines messages = LoadMessageFile(pc, setup.template_name);
    setup.use_generator = AskForGenerator(pc, setup);
    setup.exchange = AskExchange(pc, setup);
    if (!ConfirmSetup(pc, setup)) return ClearScreen(pc);

    pc.screen.SetColour(colour::Bright);
    const int free_rows = AskFreeRowCount(pc, FewestFreeRows - HeaderRowNumber, FewestFreeRows);
    // Done ahead of WriteNewLog, because ZonePointsLine ends the program for a bad zone and the
    // old log must outlive that. Items are numbered from 1 and the vector from 0, hence the 1
    // taken off.
    if (ScoresByZone(setup.contest)) {
        messages[RowOf(Item::ZonePoints) - 1] = ZonePointsLine(pc, WholeVal(setup.exchange.zone_or_age));
    }

    const LogRow header = HeaderOf(setup);
    WriteNewLog(pc.drives, LogFileName, header, free_rows);
    if (setup.contest == Contest::Everyday) {
        WriteEverydayMessageFiles(pc, setup);
    } else {
        // The rows are moved in and come back changed, so that the report shows what CW.0 holds.
        // In the everyday branch they stay as loaded, and the report leaves out its message page.
        messages = GenerateMessages(std::move(messages), setup, MessageSet::ContestExchange);
        pc.drives.WriteLines(CurrentMessageFileName, messages);
    }
    FinishInstall(pc, setup, {header[header_row::Title], free_rows, std::move(messages)});
}

}  // namespace vesk::contest

/*
 * Leads the operator from the mode to the contest and on to its variant, one key at a time. The
 * mode comes first because it chooses both the menu shown and the meaning of the contest key.
 * Wrong keys beep and repeat the question, while leaving the program is done by throwing
 * `EndOfRun`.
 */
#include "contest/installation/contest_menu.h"

#include "contest/console.h"
#include "logger/records/log.h"

namespace vesk::contest {
namespace {

constexpr char UnknownKey = 'N';

void ShowChoices(Screen& screen, std::span<const ContestChoice> menu) {
    for (const ContestChoice& choice : menu) {
        if (!choice.menu_text.empty()) screen.PrintLine(choice.menu_text);
    }
}

/// The contests in the order of the calendar, with the two kinds of log that are no contest beside them.
void ShowDigitalMenu(Screen& screen) {
    constexpr int SecondColumn = 35;
    // Each key used below must stand in the digital table, since the entry found is read without a
    // test.
    const auto text_of = [](char key) { return FindContestChoice(ContestTable(ContestMode::Digital), key)->menu_text; };
    screen.PrintLine("--MENU-2.1 DIGITAL CONTESTS--     --MENU-2.2 PILEUP QSO DIGITAL--");
    // This string sets the order on the screen. A contest added to the table appears in this
    // column only when its key is added here too.
    for (const char key : std::string_view{"I689H7FGLABJMC42DOE13N"}) screen.PrintLine(text_of(key));
    screen.PrintAt(2, SecondColumn, text_of(ContestChar(Contest::PileUp)));
    screen.PrintAt(7, SecondColumn, "---MENU-2.3  \\VESKRTTY ---");
    screen.PrintAt(8, SecondColumn, "--------NORMAL QSO--------");
    screen.PrintAt(9, SecondColumn, text_of(ContestChar(Contest::Everyday)));
}

void ShowCwSsbMenu(Screen& screen) {
    screen.PrintLines({"--MENU-2,4------\\VESKTEST", "      CW / SSB CONTESTS"});
    // SSB shows this list as well, but `AskContest` looks the key up under the mode really chosen.
    ShowChoices(screen, ContestTable(ContestMode::Cw));
    screen.PrintLine("-------------------------");
}

void ShowSubMenu(Screen& screen, Contest contest, std::span<const ContestChoice> menu) {
    const bool oh = contest == Contest::OhTest;
    screen.PrintLine(oh ? "----MENU FOR OH CONTEST----" : "-----MENU------");
    ShowChoices(screen, menu);
    screen.PrintLines(oh ? Lines{"---------------------------", ""} : Lines{"---------------"});
}

}  // namespace

ContestMode AskMode(Pc& pc, std::optional<ContestMode> mode_of_log) {
    pc.screen.PrintLines({"---------- MENU-1 ----------", "0..... Digital Contest or normal QSO",
                          "1..... CW      Contest", "2..... SSB     Contest", "9..... EXIT TO DOS",
                          "----------------------------"});
    char key = PromptOneKey(pc);
    for (; !IsDigit(key); key = PromptOneKey(pc)) pc.screen.Beep();

    const ContestMode mode = ContestModeOf(key);
    // A digit whose mode has another character, such as 9, is no mode and ends the run.
    if (static_cast<char>(mode) != key) {
        StartRow(pc, AnswerRow);
        pc.screen.PrintLine("--------Bye--------     ");
        throw EndOfRun{};
    }
    // Without a mode from a log there is no warning. Going on keeps the mode just chosen, not that
    // of the log.
    if (mode_of_log && mode != mode_of_log) {
        Warn(pc, Concat("WARNING-ERROR.. LOGI.ASC ROW-1 Column 10 is ", static_cast<char>(*mode_of_log)));
        if (!PromptContinueOrExit(pc)) throw EndOfRun{};
    }
    return mode;
}

ContestSelection AskContest(Pc& pc, ContestMode mode, OnUnknown on_unknown) {
    const bool digital = mode == ContestMode::Digital;
    // The beep is the loop's step, so it sounds before a repeat but not before the first menu.
    for (;; pc.screen.Beep()) {
        ClearScreen(pc);
        (digital ? ShowDigitalMenu : ShowCwSsbMenu)(pc.screen);
        char key = PromptOneKey(pc);
        // Noted before a second key replaces this one, so that the result can carry the borrowed
        // contest together with the mark. Under `Accept` no second key is asked, and 'N' itself is
        // looked up.
        const bool unknown = key == UnknownKey;
        if (unknown && on_unknown == OnUnknown::AskWhoseRules) {
            Warn(pc, "UNKNOWN Contest selected. Select contest from list for points formula,  (or N)");
            pc.screen.PrintLine();
            key = PromptOneKey(pc);
        }
        pc.screen.SetColour(colour::Bright);
        const std::optional<Contest> contest = ContestOf(key, mode);
        // Normal QSOs are taken only in the digital mode; under CW or SSB their key brings the
        // menu back.
        if (contest && (digital || contest != Contest::Everyday)) return {*contest, mode, unknown};
    }
}

std::string AskContestName(Pc& pc, Contest contest) {
    constexpr int Shortest = 2;
    constexpr int Longest = 15;
    const int width = header_row::ContestName.Width();
    if (contest == Contest::Everyday) return LeftJustified("NORMAL QSO", width);
    for (;; pc.screen.Beep()) {
        StartRow(pc, pc.screen.Cursor().row);
        const std::string name = Upper(Ask(pc, "Contest name (2 to 15 characters) ???"));
        if (Length(name) >= Shortest && Length(name) <= Longest) return LeftJustified(name, width);
    }
}

const ContestChoice& AskVariant(Pc& pc, const ContestSelection& selection) {
    // The selection must name a contest of its mode's table, as one from `AskContest` does.
    const ContestChoice& choice = *FindContestChoice(ContestTable(selection.mode), ContestChar(selection.contest));
    if (choice.sub_menu.empty()) return choice;
    for (;; pc.screen.Beep()) {
        ShowSubMenu(pc.screen, selection.contest, choice.sub_menu);
        if (const ContestChoice* variant = FindContestChoice(choice.sub_menu, PromptOneKey(pc))) return *variant;
    }
}

std::optional<std::string> AskCall(Pc& pc) {
    constexpr int Shortest = 3;
    constexpr int Longest = 14;
    pc.screen.PrintLine();
    const std::string call = Upper(Ask(pc, "Call  ???"));
    // Both limits are allowed. Unlike the other questions this one is not repeated here, so the
    // caller decides what follows a refusal.
    if (Length(call) >= Shortest && Length(call) <= Longest) return call;
    pc.screen.Beep();
    return std::nullopt;
}

}  // namespace vesk::contest

/*
 * Runs the menu from which the operator writes, edits, packs and deletes the paperwork. The home
 * call is asked first, since it names the e-mail files; the log and rules are then checked, and
 * after that each round reads the contest, draws the menu and obeys one key. The chosen files are
 * shared state: writing the lists notes in them which ones were wanted, and the menu, the editor
 * keys and the archive go by that. Messages wait in `result_` for the next drawing.
 */
#include "contest/paperwork/paperwork_menu.h"

#include <algorithm>

#include "contest/console.h"
#include "contest/paperwork/contest_lists.h"
#include "contest/paperwork/country_list.h"
#include "contest/paperwork/email_archive.h"
#include "contest/upkeep/log_editor.h"

namespace vesk::contest {
namespace {

/// The files behind the keys 1 to 9.
constexpr std::array EditableLists = {
    list_file::AllBands, list_file::Bands[0], list_file::Bands[1], list_file::Bands[2],  list_file::Bands[3],
    list_file::Bands[4], list_file::Bands[5], list_file::Summary,  list_file::DupeSheet,
};

void ShowHelp(Pc& pc) {
    ClearScreen(pc, colour::Bright);
    pc.commands.Type("PAPERW.HLP");
}

std::string AskHomeCall(Pc& pc) {
    constexpr int Shortest = 3;
    constexpr int Longest = 8;
    // Each refused answer beeps and asks again. The call becomes the name part of files, so
    // "SM5/P" is refused for its slash, and an empty answer fails on its length.
    for (;; pc.screen.Beep()) {
        ShowHelp(pc);
        StartRow(pc, AnswerRow);
        std::string call = Upper(Ask(pc, "type:  Homecall, 3 to 8 letters.   (use letters not /)"));
        const bool plain = std::ranges::all_of(call, [](char c) { return IsLetter(c) || IsDigit(c); });
        if (plain && Length(call) >= Shortest && Length(call) <= Longest) return call;
    }
}

class PaperworkMenu {
public:
    PaperworkMenu(Pc& pc, std::string home_call) : pc_(pc), files_{std::move(home_call)} {}

    void Run();

private:
    void Show();
    void Obey(char key);
    void Refuse(std::string_view message);
    void ChooseFiles(bool for_email);
    void DeleteLists();
    void WriteAll();
    void WriteOneList();

    Pc& pc_;
    FileSet files_;
    Contest contest_ = Contest::Everyday;
    std::string result_;  ///< of the last action, whose own screen the menu replaces at once
};

void PaperworkMenu::Run() {
    ClearScreen(pc_);
    // The rules themselves are dropped; the call is made because it ends the program when the log
    // or the rules are unusable.
    ReadRules(pc_, ReadContestLog(pc_).contest);  // what would stop the paperwork is told before the first question
    for (;;) {
        // Read again in each round, because the log can be changed from this menu and the contest
        // decides what is offered.
        contest_ = LogFile{pc_.drives}.HeaderContest().value_or(Contest::Everyday);
        Show();
        const char key = PromptMenuKey(pc_);
        // Zero has to be caught here, as `Obey` takes any digit for a list and has none for 0.
        if (key == 'Q' || key == '0') return ClearScreen(pc_);
        // Cleared before the action, so that a message is shown for one round only.
        result_.clear();
        Obey(key);
    }
}

/// What suits this log and the files chosen stands out in white.
void PaperworkMenu::Show() {
    const auto item = [this](std::string_view text, bool suits) {
        pc_.screen.PrintLine(text, suits ? colour::Bright : colour::Normal);
    };
    const std::string& call = files_.home_call;
    const bool is_contest = IsContest(contest_);
    ClearScreen(pc_);
    item("--- PAPERWORK MENU V6.4f  Homecall = " + call + " ---", false);
    if (contest_ == Contest::Waedc) item("A.....Edit QTC list", true);
    item("B.....Edit LOGI.ASC", is_contest);
    item("C.....Run  VESKSUB POINTERS", is_contest);
    item("D.....Edit  SUMMARY.INI", is_contest);
    item("E.....Write  Contest list(s)", is_contest);
    item("F.....Write  " + call + ".ZIP for E-MAIL", is_contest);
    item("G.....Write  Single list (normal QSO or pile-up only)", !is_contest);
    item("H.....Use  E-MAIL files (" + call + ".*)", false);
    item("I.....Use  list files (*.LST)", false);
    char key = '1';
    for (const ListFile& file : EditableLists) {
        // Key 1 stands out without band lists, keys 2 to 7 with them, and keys 8 and 9 in either
        // case.
        const bool suits = key == '1' ? !files_.band_lists : key >= '8' || files_.band_lists;
        item(Concat(key++, ".....Edit ", files_.NameOf(file)), suits);
    }
    item("Pref..Prefix utility", files_.country_list);
    item("X.....HELP!!! (TYPE PAPERW.HLP)", false);
    item("Kill..DELETE *.LST and " + call + ".* Files", false);
    item("Q/0...EXIT", true);
    pc_.screen.PrintAt(LastTextRow, 1, result_, colour::Warning);
}

void PaperworkMenu::Obey(char key) {
    if (IsDigit(key)) return Edit(pc_, files_.NameOf(EditableLists.at(static_cast<std::size_t>(key - '1'))));
    switch (key) {
        case 'A': return Edit(pc_, list_file::Qtcs.name);
        case 'B': return EditLogFile(pc_, LogFileName);
        case 'C':
            // Waits for a key only if the program did not run properly; otherwise the menu returns
            // at once.
            if (!pc_.commands.Run(SuiteProgram::Vesksub, "POI")) PromptOneKey(pc_);
            return;
        case 'D': return Edit(pc_, OwnSummaryTextName);
        case 'E': return WriteAll();
        case 'F': return WriteEmailZip(pc_, files_, contest_);
        case 'G': return WriteOneList();
        case 'H': return ChooseFiles(true);
        case 'I': return ChooseFiles(false);
        case 'K': return DeleteLists();
        case 'P': return RunPrefixUtility(pc_, files_);
        case 'X':
            ShowHelp(pc_);
            PromptOneKey(pc_);
            return;
        default: return;
    }
}

void PaperworkMenu::Refuse(std::string_view message) {
    Warn(pc_, message);
    PromptOneKey(pc_);
}

// Changes just the names used from now on; lists already written keep theirs. Any key but Y leaves
// the choice as it was.
void PaperworkMenu::ChooseFiles(bool for_email) {
    Warn(pc_, "Are you sure Y/N");
    if (PromptOneKey(pc_) == 'Y') files_.for_email = for_email;
}

void PaperworkMenu::DeleteLists() {
    DeleteListFiles(pc_.drives, files_);
    result_ = "Deleted files:  *.LST and " + files_.home_call + ".*";
}

void PaperworkMenu::WriteAll() {
    if (!IsContest(contest_)) return Refuse("For normal QSO select:  G.....SINGLE LIST");
    ClearScreen(pc_);
    DeleteLists();
    // Old lists go before new ones are written, so that a run that breaks off leaves none from an
    // earlier log. The message is printed here as well, because `result_` is replaced below before
    // the menu can show it.
    pc_.screen.PrintLine();
    pc_.screen.PrintLine(result_, colour::Warning);
    result_ = WriteContestLists(pc_, files_) && !files_.for_email ? "--DONE TU--" : "";
}

void PaperworkMenu::WriteOneList() {
    if (IsContest(contest_)) return Refuse("For Contest select:  E.....CONTEST list(s)");
    // A single list has no e-mail form, so the menu goes back to the printing names and stays with
    // them afterwards.
    files_.for_email = false;
    WriteSingleList(pc_);
}

}  // namespace

void RunPaperwork(Pc& pc) { PaperworkMenu{pc, AskHomeCall(pc)}.Run(); }

}  // namespace vesk::contest

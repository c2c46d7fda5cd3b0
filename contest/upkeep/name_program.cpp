/*
 * Runs a menu over the name file, which is verified anew on each turn. RunNameFileProgram keeps
 * one state between turns, the result of the last sort, and C copies the sorted file over the name
 * file only while that is Sorted. A copy, tried or refused, resets it, and so does an action after
 * which the filed names differ. The loop ends when a sort finds nothing to sort, or at a key that
 * the menu does not have.
 */
#include "contest/upkeep/name_program.h"

#include "contest/console.h"
#include "contest/data_files.h"
#include "contest/installation/contest_menu.h"
#include "contest/upkeep/name_sort.h"

namespace vesk::contest {
namespace {

void ShowVerification(Pc& pc) {
    constexpr int LittleRoom = 50;
    constexpr int RoomNotShown = 22;
    ClearScreen(pc);
    pc.screen.PrintLines({"NAME- SORT AND EDIT PROGRAM. INPUT FILE: NAME7.HAM, OUTPUT FILE: NAMEOUT.HAM ", "",
                          "       ----- Verify NAME7.HAM ------"});
    const NameFile names{pc.drives};
    if (names.IsMissing()) Warn(pc, "NAME7.HAM MISSIN", colour::Normal);
    if (HasBadMarker(names)) {
        pc.screen.PrintLine();
        Warn(pc, "Error in row " + Printed(names.FirstFreeName()) + " column 26 (* or / missing)");
    }
    // The warning goes by this value, while the screen shows 22 less: 1000 records with 931 as
    // first free name give a room of 69, shown as 47, and no warning.
    const int room = names.NameRecordCount() - names.FirstFreeName();
    pc.screen.PrintLine(Concat(" File  NAME7.HAM  ", Printed(names.FirstFreeName() - 1),
                               "LINES,  FREE SPACE =", Printed(room - RoomNotShown)));
    if (room < LittleRoom) Warn(pc, "  Select ADD (A)", Blinking(colour::Bright));
    pc.screen.PrintLine();
}

char AskAction(Pc& pc, bool sorted) {
    if (sorted) {
        Warn(pc, "Note !!  after SORT (S)  select  (X) and then (C)   tu", Blinking(colour::Bright));
        pc.screen.SetColour(colour::Bright);
    }
    pc.screen.PrintLines({"", "---- M E N U ----", "S...SORT MAME7.HAM FILE", "X...EDIT NAME7OUT.HAM",
                          "Y...EDIT NAME7.HAM", "E...EDIT / SEEK NAME7.HAM", "C...COPY NAME7OUT.HAM  NAME7.HAM",
                          "A...ADD 100 LINES TO THE END OF NAME7.HAM", "Q...EXIT", "-----------------"});
    return PromptOneKey(pc);
}

/// Shows the name that is filed for a call, and returns the call as it is filed. Nothing for one of the wrong length.
std::optional<std::string> SeekName(Pc& pc, const NameFile& names) {
    const auto start_afresh = [&pc] {
        ClearScreen(pc);
        pc.screen.MoveTo(LastTextRow, 1);
    };
    start_afresh();
    const std::optional<std::string> call = AskCall(pc);
    start_afresh();
    // The length is tested on the call as typed, before BaseCall is applied.
    if (!call || Length(*call) > name_record::Call.Width()) return std::nullopt;

    const std::string filed_call = BaseCall(*call);
    // A call that is not on file is shown with an empty name and still returned, so that
    // EditNameRecords can store a name for it.
    const std::optional<int> found = names.Find(filed_call);
    pc.screen.PrintLines({"", filed_call + "   " + (found ? names.Get(*found)[name_record::Name] : ""), ""});
    return filed_call;
}

void EditNameRecords(Pc& pc) {
    constexpr int Reserve = 10;
    NameFile names = OpenNameFile(pc);
    for (;;) {
        const std::optional<std::string> call = SeekName(pc, names);
        pc.screen.PrintLines({"-----MENU----", "0....NEW CALL", "1....NEW NAME", "Q....EXIT", ""});
        const char key = PromptOneKey(pc);
        if (key == '0' || key == ascii::Enter) continue;
        if (key != '1') return;
        // With 1000 records 990 is the last first free name that still allows an update; 991 ends
        // the editing.
        if (names.FirstFreeName() > names.NameRecordCount() - Reserve) {
            Warn(pc, "NO ROOM FOR UPDATE  RUN ADD (A)", colour::Normal);
            PromptOneKey(pc);
            return;
        }
        // Without a call the test stops at its first half, so no name is asked for and the beep is
        // the only answer.
        if (!call || !names.Store(*call, Ask(pc, "NAME ???"))) pc.screen.Beep();
    }
}

/// The new records begin on a record boundary, even behind an editor's end-of-file mark or a line without its end.
void AddNameRecords(const Drives& drives) {
    constexpr int AddedRecords = 100;
    RecordFile file{drives, NameFileName, NameRecord::Width + Length(CrLf)};
    const std::string rest{file.Get(file.RecordCount() + 1)};
    // What lies behind the last whole record is kept as a record of its own if it is longer than
    // one character. A single character, such as an end-of-file mark, is written over by the first
    // new record.
    if (Length(rest) > 1) file.PutLine(file.RecordCount() + 1, rest);
    for (int added = 0; added < AddedRecords; ++added) file.PutLine(file.RecordCount() + 1, FreeNameRecord);
    file.SaveWhole();
}

void CopySortedFile(Pc& pc) {
    if (pc.commands.Copy(SortedNameFile, NameFileName)) return;
    Warn(pc, "ERROR!!!  COPY failed, NAME7.HAM is unchanged");
    PromptOneKey(pc);
}

// The texts are listed in file order, so a comparison of two such lists also notices names that
// have only changed places.
Lines FiledNames(const Drives& drives) {
    const NameFile names{drives};
    Lines records;
    for (int number = 1; number < names.FirstFreeName(); ++number) records.emplace_back(names.Get(number).Text());
    return records;
}

}  // namespace

void RunNameFileProgram(Pc& pc) {
    // Only the result of a sort in this very run may replace the name file, and only while it lacks no name.
    SortResult sort = SortResult::Unsorted;
    while (sort != SortResult::NothingToSort) {
        const Lines names_before = FiledNames(pc.drives);
        DeleteSortWorkFiles(pc.drives);
        ShowVerification(pc);
        switch (AskAction(pc, sort == SortResult::Sorted)) {
            case 'S': sort = SortNameFile(pc); break;
            case 'X': Edit(pc, SortedNameFile); break;
            case 'Y': Edit(pc, NameFileName); break;
            case 'E': EditNameRecords(pc); break;
            case 'A': AddNameRecords(pc.drives); break;
            case 'C':
                sort == SortResult::Sorted ? CopySortedFile(pc) : pc.screen.Beep();
                // Holds after a failed copy too: another sort is needed before C works again.
                sort = SortResult::Unsorted;
                break;
            default: return ClearScreen(pc);
        }
        // Compares the name file only. Edits made to the sorted file with X therefore leave the
        // sort valid and go along with the copy, while a name added or changed in the name file
        // itself calls for a new sort, as the copy would lose it.
        if (FiledNames(pc.drives) != names_before) sort = SortResult::Unsorted;
    }
    ClearScreen(pc);
}

}  // namespace vesk::contest

/*
 * Sorts the name file in pieces with a sort command, joins the results and writes them back as one
 * record per call, followed by free records. SortOrThrow runs the steps in a fixed order:
 * SplitNameFile fills the pieces in memory, SortAndJoin passes them through numbered work files,
 * and OnePerCall checks and thins the joined lines. A SortFailure thrown in any step is caught in
 * SortNameFile, which shows the error screen and returns Unsorted. Sorting leaves its work files
 * on the drive; DeleteSortWorkFiles removes them in a separate call.
 */
#include "contest/upkeep/name_sort.h"

#include <algorithm>
#include <array>

#include "contest/console.h"

namespace vesk::contest {
namespace {

/// By the numbers of the error screen.
enum class SortError { BadLine = 1, OutOfOrder = 3, BadMarker = 11, FileMissing = 12 };

struct SortFailure {
    SortError error;
};

/// The file is sorted in pieces. Each but the first begins with the calls of one of these letters.
constexpr std::string_view PieceLetters = "FKMPV";
using Pieces = std::array<Lines, PieceLetters.size() + 1>;

constexpr std::string_view JoinedFile = "NAME7IN0.SEQ";
constexpr int ShortestJoinedFile = 50;
constexpr std::size_t FreeRecordsAfterSort = 200;

Pieces SplitNameFile(const NameFile& names) {
    if (names.IsMissing()) throw SortFailure{SortError::FileMissing};
    if (HasBadMarker(names)) throw SortFailure{SortError::BadMarker};
    Pieces pieces;
    // Record numbers start at 1 and FirstFreeName is the exclusive end, so free records never
    // enter a piece.
    for (int number = 1; number < names.FirstFreeName(); ++number) {
        const NameRecord record = names.Get(number);
        // The index is the number of piece letters up to and including the first letter of the
        // call: A gives 0, F and G give 1, V to Z give 5. Every call in a piece therefore sorts
        // before those of the next piece, and joining the sorted pieces needs no merge.
        const auto piece = std::ranges::upper_bound(PieceLetters, record.At(name_record::Call)) - PieceLetters.begin();
        pieces.at(static_cast<std::size_t>(piece)).emplace_back(record.Text());
    }
    return pieces;
}

void SortAndJoin(Pc& pc, const Pieces& pieces) {
    Lines sorted_files;
    for (const Lines& piece : pieces) {
        // Taken before the push, so the pieces get the digits 1 to 6. The 0 is left for the joined
        // file.
        const std::string digit = std::to_string(sorted_files.size() + 1);
        const std::string work_file = "NAME7WK" + digit + ".WRK";
        sorted_files.push_back("NAME7IN" + digit + ".SEQ");
        pc.drives.WriteLines(work_file, piece);
        pc.screen.PrintLine("SORT  < NAME7.HAM > " + sorted_files.back() + "      ---WAIT PLEASE---");
        if (!pc.commands.Sort(work_file, sorted_files.back())) throw SortFailure{SortError::OutOfOrder};
    }
    // The names were collected in piece order, which the joined file needs to be in sequence as a
    // whole.
    if (!pc.commands.Join(sorted_files, JoinedFile)) throw SortFailure{SortError::OutOfOrder};
}

// Keeps the first line of each call and drops the repeats, which stand next to each other after
// sorting. It also proves the order: a call lower than the one before it ends the run, so the kept
// calls rise strictly.
Lines OnePerCall(const Lines& sorted) {
    Lines kept;
    std::string previous_call;
    for (const std::string& line : sorted) {
        const std::string call = name_record::Call.In(line);
        if (Length(line) != NameRecord::Width) throw SortFailure{SortError::BadLine};
        if (call < previous_call) throw SortFailure{SortError::OutOfOrder};
        if (call != previous_call) kept.push_back(line);
        previous_call = call;
    }
    return kept;
}

void ShowNameFileError(Pc& pc, SortError error) {
    pc.screen.PrintLines({"", ""});
    pc.screen.Beep();
    Warn(pc, "ERROR Number = " + Printed(static_cast<int>(error)));
    pc.screen.SetColour(colour::Bright);
    pc.screen.PrintLines({"", "Wrong lenght or file is not in sequency, discard the file NAME7OUT.HAM",
                          "or error in SORT routin, check PATH for SORT.EXE in AUTOEXEC.BAT",
                          " -----Error numbers-----", " 1...ERROR in  NAME7.HAM", " 3...Wrong sequence NAME7IN1.SEQ",
                          " 11..Wrong record in input file  (( NAME7.HAM ))", " 12..File   NAME7.HAM  missing"});
    PromptOneKey(pc);
}

SortResult SortOrThrow(Pc& pc) {
    const NameFile names{pc.drives};
    const Pieces pieces = SplitNameFile(names);
    pc.screen.PrintLine("FILE #1 = " + Printed(names.FirstFreeName() - 1));
    SortAndJoin(pc, pieces);
    pc.screen.PrintLine("MERGE < NAME7IN*.SEQ > NAME7OUT.HAM    ---WAIT PLEASE---");
    // With too few bytes in the joined file the run ends here, before NAME7OUT.HAM is written.
    if (pc.drives.TestLength(JoinedFile) < ShortestJoinedFile) {
        Ask(pc, "NAME7IN0.SEQ  file is empty");
        return SortResult::NothingToSort;
    }

    Lines records = OnePerCall(pc.drives.ReadLines(JoinedFile));
    // Counted before the free records are added, so the size on the screen is that of the calls
    // alone.
    const int calls = Length(records);
    records.insert(records.end(), FreeRecordsAfterSort, std::string{FreeNameRecord});
    pc.drives.WriteLines(SortedNameFile, records);
    pc.screen.PrintLines({"SIZE of  NAME7OUT.HAM = " + Printed(calls), ""});
    Ask(pc, "--DONE THANKS--   [Enter] key please");
    return SortResult::Sorted;
}

}  // namespace

SortResult SortNameFile(Pc& pc) {
    try {
        return SortOrThrow(pc);
    } catch (const SortFailure& failure) {
        ShowNameFileError(pc, failure.error);
        return SortResult::Unsorted;
    }
}

bool HasBadMarker(const NameFile& names) {
    // Damage counts as a bad marker only if a record really stands at the first free number. In a
    // file used to its last record there is none.
    return names.IsDamaged() && names.FirstFreeName() <= names.NameRecordCount();
}

void DeleteSortWorkFiles(const Drives& drives) {
    // The first pattern takes in the joined NAME7IN0.SEQ too; NAME7OUT.HAM matches neither and
    // stays.
    for (const std::string_view pattern : {"NAME7IN*.SEQ", "NAME7WK*.WRK"}) {
        for (const std::string& name : drives.List(pattern)) drives.Remove(name);
    }
}

}  // namespace vesk::contest

/*
 * Prints the log sorted by call, so that repeated calls stand next to each other. Each QSO becomes
 * a fixed-width work line, the external sort orders these lines through files, and the sorted
 * result is read back and laid out in pages. The work line is both the sort key and the source of
 * the printed cell, so its writer and the field positions must change together.
 */
#include "contest/paperwork/dupe_sheet.h"

#include "contest/paperwork/file_set.h"

namespace vesk::contest {
namespace {

/// A QSO in the work files, where the order of the fields is that of the sort.
namespace work_line {
constexpr Field Call{1, 10};
constexpr Field Day{11, 12};
constexpr Field Time{13, 16};
constexpr Field BandDigit{17, 17};
constexpr Field Duplicate{18, 18};
}  // namespace work_line

constexpr std::size_t LinesPerPage = 50;
constexpr std::size_t QsosPerPage = 3 * LinesPerPage;
constexpr int LastRowOfShortLog = 3000;

// The parts must fill exactly the columns of `work_line`. With the call in front, followed by day,
// time and band, a plain sort of the text puts the QSOs of one call in order of time within the
// month.
std::string WorkLine(const LogRow& qso) {
    return Concat(qso[qso_row::Call], qso[qso_row::Day], qso[qso_row::StartTime], qso[qso_row::BandDigit],
                  IsDuplicate(qso) ? 'D' : ' ');
}

/// A long log is sorted in three pieces, by the first character of the calls.
Lines SortedWorkLines(Pc& pc, const std::vector<LogRow>& qsos) {
    const bool long_log = FirstQsoRow + Length(qsos) > LastRowOfShortLog;
    Lines below_i;
    Lines below_o;
    Lines rest;
    for (const LogRow& qso : qsos) {
        const char initial = qso.At(qso_row::Call);
        (!long_log || initial >= 'O' ? rest : initial >= 'I' ? below_o : below_i).push_back(WorkLine(qso));
    }

    const auto sort = [&pc](const Lines& lines, std::string_view work_file, std::string_view sorted_file) {
        pc.screen.PrintLines({Concat("SORT < ", work_file, " > ", sorted_file), ""});
        SortThroughFiles(pc, lines, work_file, sorted_file);
    };
    sort(rest, "DUPE.WRK", "DUPE1.SEQ");
    if (long_log) {
        sort(below_i, "DUPE1.WRK", "DUPE2.SEQ");
        sort(below_o, "DUPE2.WRK", "DUPE3.SEQ");
    }
    JoinFiles(pc, long_log ? Lines{"DUPE2.SEQ", "DUPE3.SEQ", "DUPE1.SEQ"} : Lines{"DUPE1.SEQ"}, "DUPE.SEQ");
    return pc.drives.ReadLines("DUPE.SEQ");
}

// A cell is 24 characters wide, like a column of the heading with its colon. A missing band or
// duplicate flag is therefore replaced by three blanks.
std::string MakeDupeCell(std::string_view line, Contest contest) {
    const std::optional<Band> band = BandOfDigit(work_line::BandDigit.In(line).front());
    return Concat(':', work_line::Day.In(line), ' ', work_line::Time.In(line), band ? BandLabel(*band, contest) : "   ",
                  IsBlank(work_line::Duplicate.In(line)) ? "   " : "D**", work_line::Call.In(line));
}

Lines DupeSheetLines(const ContestLog& log, const Lines& sorted, std::string_view date) {
    const std::string rule = "      -----------------------:-----------------------:-----------------------";
    Lines lines = {Concat("      DUPE SHEET:  ", log.OwnCall(), ' ', log.name, "  ", date), rule,
                   "      DD Time  B   Call      :DD Time  B   Call      :DD Time  B   Call", rule};
    for (std::size_t page = 0; page < sorted.size(); page += QsosPerPage) {
        const std::size_t page_end = std::min(page + QsosPerPage, sorted.size());
        for (std::size_t first = page; first < std::min(page + LinesPerPage, page_end); ++first) {
            std::string line = Blanks(5);
            for (std::size_t cell = first; cell < page_end; cell += LinesPerPage) {
                line += MakeDupeCell(sorted[cell], log.contest);
            }
            lines.push_back(line);
        }
        // A page gets its form feed once its first column is full. Of 160 QSOs, the last 10 make a
        // short page without one.
        if (page_end - page >= LinesPerPage) lines.push_back(Chr(ascii::FormFeed));
    }
    return lines;
}

}  // namespace

void WriteDupeSheet(Pc& pc, const ContestLog& log, std::string_view file) {
    pc.screen.PrintLine("---WAIT---");
    pc.drives.WriteLines(file, DupeSheetLines(log, SortedWorkLines(pc, log.qsos), pc.clock.ClockDate()));
}

}  // namespace vesk::contest

/*
 * Appends the QSOs of a second log to the first one and saves once, after the last row. MergeLogs
 * has CheckMergeFile accept the second file before it opens the first, then compares the number of
 * QSOs with the room. Each refusal returns before a row is put. A first log that is too short or
 * has a marker fault ends the merge without a message here, since RunLogUtility checks the log
 * again on its next turn.
 */
#include "contest/upkeep/log_merge.h"

#include <algorithm>

#include "contest/console.h"
#include "contest/data_files.h"
#include "contest/upkeep/log_check.h"

namespace vesk::contest {
namespace {

constexpr int FewestSecondRecords = 20;

std::string TooShort(std::string_view name) { return Concat("ERROR#   FILE-2  (", name, ")  < 20 line(s) "); }

/// Why a log cannot be merged; empty when it can.
std::string ObjectionTo(const LogFile& second, std::string_view name) {
    if (second.RecordCount() < FewestSecondRecords) return TooShort(name);
    // With 100 records a next free row of 97 is accepted and 98 is refused.
    if (second.NextFreeRow() >= second.RecordCount() - 2) return Concat("ERROR#  FILE-2  (", name, ")  is FULL !!!!");
    const std::optional<MarkerFault> fault = FindMarkerFault(second);
    if (!fault) return {};
    return Concat("ERROR IN QSO Nr ", Printed(fault->row), "   COLUMN 78  (", fault->expected, " EXCEPTED)");
}

// Returns nullopt, so that CheckMergeFile can show the objection and give its empty result in one
// statement.
std::nullopt_t Refuse(Pc& pc, std::string_view objection) {
    constexpr std::string_view Closing = " ERROR!!!  ----The program terminated by ERROR-----";
    pc.screen.MoveTo(LastTextRow, 1);
    pc.screen.PrintLine(objection, colour::Warning);
    pc.screen.PrintLines({"", std::string{Closing}});
    WarnUntilEnter(pc, Closing);
    return std::nullopt;
}

std::optional<LogFile> CheckMergeFile(Pc& pc, std::string_view name, std::string_view first_name) {
    ClearScreen(pc, colour::Bright);
    if (pc.drives.SameFile(name, first_name)) {
        return Refuse(pc, Concat("ERROR#   FILE-2  (", name, ")  SAME AS  FILE-1  (", first_name, ')'));
    }
    pc.screen.MoveTo(20, 1);
    pc.screen.PrintLine(Concat("---------------File #2 ", name, " verify--------------"));
    // A missing file gets the message of a short one, and is caught before a LogFile is made for
    // it.
    if (!pc.drives.Exists(name)) return Refuse(pc, TooShort(name));

    LogFile second{pc.drives, name};
    if (const std::string objection = ObjectionTo(second, name); !objection.empty()) return Refuse(pc, objection);
    pc.screen.PrintLines({"----- WAIT -----", "QSO Nr of FILE-2  " + Printed(second.NextFreeRow() - 1),
                          "SIZE  of  FILE-2  " + Printed(second.RecordCount())});
    return second;
}

/// A log with too little room for the second one: how many rows A must add, or, where LOGI.ASC cannot grow as long as
/// that, how many QSOs it takes at most.
void RefuseForRoom(Pc& pc, const LogFile& log, std::string_view name, int qsos) {
    // Can be negative, which is shown as 0 but still counts in the rows to add: 120 QSOs and a
    // room of -3 give \"room for 0\" and \"add at least 123\".
    const int room = MergeRoom(log.RecordCount(), log.NextFreeRow());
    // The room there would be if the log were already at its greatest length.
    const int most_room = MergeRoom(MostLogRecords, log.NextFreeRow());
    // Only LOGI.ASC ends where its four-digit QSO numbers do.
    const bool rows_help = name != LogFileName || qsos <= most_room;
    StartRow(pc, LastTextRow);
    if (rows_help) {
        pc.screen.Print(Concat(" FILE-2 has ", std::to_string(qsos), " QSO(s), room for ",
                               std::to_string(std::max(room, 0)), ": add at least ", std::to_string(qsos - room),
                               " line(s) with A"));
    } else {
        pc.screen.Print(Concat(" FILE-2 has ", std::to_string(qsos), " QSO(s), but ", name, " takes at most ",
                               std::to_string(most_room), " more, even with A"));
    }
    StartRow(pc, AnswerRow);
    WarnUntilEnter(pc, rows_help ? " ERROR,  SELECT ADD FUNCTION  (A)" : " ERROR,  TOO MANY QSOs IN FILE-2");
}

}  // namespace

void MergeLogs(Pc& pc, std::string_view name) {
    StartRow(pc, LastTextRow);
    const std::string second_name =
        Upper(AskOr(pc, "Select Input file (Enter  only = \\VESKTEST\\LOGI.ASC) ??", "\\VESKTEST\\LOGI.ASC"));
    pc.screen.PrintLine(" OPEN " + second_name);
    const std::optional<LogFile> second = CheckMergeFile(pc, second_name, name);
    if (!second) return;

    LogFile log = OpenUtilityLog(pc.drives, name);
    if (second->QsoCount() > MergeRoom(log.RecordCount(), log.NextFreeRow())) {
        return RefuseForRoom(pc, log, name, second->QsoCount());
    }
    // A QSO that stands among the free rows would be written over. The check that follows reports either fault.
    if (log.RecordCount() < LoggerDemands.fewest_records || FindMarkerFault(log)) return;

    // Starts behind the second log's header, which is not copied. The target row is asked anew for
    // each QSO: CheckMergeFile has made sure that these rows have the used marker, so each one put
    // moves the next free row on, say from 40 to 41.
    for (int row = FirstQsoRow; row < second->NextFreeRow(); ++row) log.Put(log.NextFreeRow(), second->Row(row));
    log.SaveWhole();
}

}  // namespace vesk::contest

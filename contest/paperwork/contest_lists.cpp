/*
 * Writes the lists that go with a contest log, or one plain list for other logs. WriteContestLists
 * keeps two versions of the log: one as read apart from its name, for the score, the countries and
 * the statistics, and one with the operator's mode, contest and name, for the log lists and the
 * dupe sheet. The options go into the caller's FileSet, which settles the file names and which
 * lists are made. For a contest, writing begins only after the summary is confirmed, and a wrong
 * mode digit breaks it off.
 */
#include "contest/paperwork/contest_lists.h"

#include "contest/console.h"
#include "contest/installation/contest_menu.h"
#include "contest/paperwork/country_list.h"
#include "contest/paperwork/dupe_sheet.h"
#include "contest/paperwork/log_list.h"
#include "contest/paperwork/score_file.h"
#include "contest/paperwork/statistics.h"
#include "logger/records/message_file.h"

namespace vesk::contest {
namespace {

// The options

bool AskYesNo(Pc& pc, std::string_view question) {
    StartRow(pc, AnswerRow);
    pc.screen.Print(question, colour::Bright);
    // Any key other than Y counts as no.
    return PromptOneKey(pc) == 'Y';
}

/// The log under the contest, mode and name that the operator wants on its lists.
ContestLog AskHowToList(Pc& pc, ContestLog log) {
    ClearScreen(pc, colour::Bright);
    pc.screen.PrintLine();
    // The parameter is a copy, so the caller's log stays as read. The mode is asked first because
    // AskContest needs it, and the name last because it depends on the contest.
    log.mode = AskMode(pc, log.mode);
    log.contest = AskContest(pc, log.mode, OnUnknown::Accept).contest;
    log.name = AskContestName(pc, log.contest);
    return log;
}

/// As a reminder of what the station sent.
void ShowMessageFile(Pc& pc) {
    ClearScreen(pc);
    Lines rows = pc.drives.ReadLines(CurrentMessageFileName);
    // A file with too few rows is still shown as far as it goes before the error is thrown; a
    // longer one is cut to the rows of its pages.
    const bool complete = Length(rows) >= LastPageRow;
    if (complete) rows.resize(LastPageRow);
    pc.screen.PrintLines(rows);
    if (!complete) throw FinalWarning{"ERROR in CW.0", colour::Normal};
}

/// Nothing after a wrong answer.
std::optional<SentMessages> AskMessagesOnce(Pc& pc) {
    constexpr int LongestMessage = 7;
    const std::string or_text = "       or type:  ZONE 01-40, AGE 00-99, STATE/PROVINCE or OTHER.";
    const std::string rule = "-----------------------------";
    SentMessages sent;
    pc.screen.SetColour(colour::Bright);
    pc.screen.PrintLines({"TYPE EXCHANGE SENT", "(1st MSG is always RST 599)", "", "-------2nd MSG SENT----------",
                          "1......QSO Nr", or_text, rule, ""});
    // Capitals make the comparison of the two messages independent of how they were typed.
    sent.second = Upper(Ask(pc, "SELECT 2nd MSG   1 to 7 characters   ?????"));
    if (sent.second.empty() || Length(sent.second) > LongestMessage) return std::nullopt;

    pc.screen.PrintLines({"", "", "-------3rd MSG SENT----------", "1......QSO Nr     ", "2......TIME (utc) ", or_text,
                          "       (Enter only = none)", rule, ""});
    sent.third = Upper(Ask(pc, "SELECT 3rd MSG   1 to 7 characters or Enter only  ?????"));
    // The third message may be empty. That cannot clash with the second, which is known to have
    // text by now, so only a real repetition is refused.
    if (sent.third == sent.second || Length(sent.third) > LongestMessage) return std::nullopt;
    return sent;
}

// Asks until both answers are accepted, and shows CW.0 again before each try, so that the operator
// can read off what the station sends.
SentMessages AskSentMessages(Pc& pc) {
    for (;;) {
        ShowMessageFile(pc);
        if (const std::optional<SentMessages> sent = AskMessagesOnce(pc)) return *sent;
        pc.screen.PrintLine();
        Warn(pc, "Wrong select MSG2 or MSG3 ");
        pc.screen.PrintLine();
        PromptOneKey(pc);
    }
}

// Gives an example for what changes from QSO to QSO: 123 for the number and 1030 for the time. A
// fixed text such as OH is shown as typed, and an empty third message leaves just a blank.
std::string SampleOf(std::string_view message) {
    if (message == SentMessages::QsoNumberKey) return "123 ";
    return message == SentMessages::TimeKey ? "1030" : Concat(message, ' ');
}

void ShowPaperworkSummary(Screen& screen, const ContestLog& log, const SentMessages& sent, const FileSet& files) {
    // A mode other than Digital or Cw is shown as SSB.
    const std::string_view kind = log.mode == ContestMode::Digital ? "Digital Contest....... "
                                  : log.mode == ContestMode::Cw    ? "CW Contest............ "
                                                                   : "SSB Contest........... ";
    screen.PrintLines({
        "",
        "",
        "------------S U M M A R Y------------------",
        Concat(kind, log.name),
        Concat("Contest Select........ ", ContestChar(log.contest)),
        "Call.................. " + log.OwnCall(),
        "Home-call............. " + files.home_call,
        "MESSAGE SENT.......... 599 " + SampleOf(sent.second) + SampleOf(sent.third),
        files.for_email ? "Files for E-MAIL...... " + files.home_call + ".*" : "Files for printer..... *.LST",
        files.band_lists ? "Log Files for all bands" : "Only one log file (no band multi)",
        "-------------------------------------------",
    });
}

// The files

/// False when the list has broken off at a wrong mode digit.
bool WriteLogList(Pc& pc, const ContestLog& log, const SentMessages& sent, std::optional<Band> band,
                  std::string_view file) {
    const Lines lines = LogListLines(log, sent, band, Right(pc.clock.ClockDate(), 4));
    // Written even when there are no lines, so that an older list of the same name does not
    // remain.
    pc.drives.WriteLines(file, lines);
    // An empty list counts as success and leaves the mode digits unchecked, which is why
    // WriteLogLists checks them once more at its end.
    if (lines.empty()) return true;
    ClearScreen(pc);
    pc.screen.MoveTo(LastTextRow, 1);
    // The file keeps its form feeds; only the screen goes without them.
    for (const std::string& line : lines) pc.screen.PrintLine(Without(line, ascii::FormFeed));
    return CheckModeDigits(pc, log);
}

bool WriteLogLists(Pc& pc, const ContestLog& log, const SentMessages& sent, const FileSet& files) {
    if (!files.band_lists) return WriteLogList(pc, log, sent, std::nullopt, files.NameOf(list_file::AllBands));
    // ContestBands and list_file::Bands belong together by index, so both must keep the same
    // order. The first list that breaks off ends the loop, and the lists of the later bands are
    // not written.
    for (std::size_t index = 0; index < ContestBands.size(); ++index) {
        if (!WriteLogList(pc, log, sent, ContestBands[index], files.NameOf(list_file::Bands[index]))) return false;
    }
    return CheckModeDigits(pc, log);  // all six lists may have been empty
}

// No exchange is asked for a plain list, so empty SentMessages go in. The closing message is left
// out when the list has broken off.
void WriteNormalList(Pc& pc, const ContestLog& log, std::string_view file) {
    if (!WriteLogList(pc, log, {}, std::nullopt, file)) return;
    pc.screen.PrintLine();
    pc.screen.PrintLine("LOGI.LST file updated, ", colour::Warning);
    PromptOneKey(pc);
}

// This is only text for the closing screen. It follows the same flags by which WriteContestLists
// and WriteLogLists choose their files, so a new list has to be added in both places.
std::string OutputFiles(const FileSet& files) {
    return Concat("SUMMARY.LST, DUPI.LST, ",
                  files.band_lists ? "1.LST, 3.LST, 7.LST, 14,LST, 21.LST, 28.LST" : "LOGI.LST",
                  files.country_list ? ", COUNTRY.LST" : "");
}

}  // namespace

// The caller must have set home_call in files; the three options are filled in here. True means
// that the whole set for a contest was written, false that there was only a plain list or that a
// log list broke off.
bool WriteContestLists(Pc& pc, FileSet& files) {
    ContestLog log = ReadContestLog(pc);
    // Taken from the contest in the log's header, before the operator can pick another one for the
    // lists.
    const ContestRules rules = ReadRules(pc, log.contest);
    files.for_email = AskYesNo(pc, "Files for E-MAIL   Y/N");
    files.country_list = AskYesNo(pc, "Country list       Y/N");
    files.band_lists = AskYesNo(pc, "Log lists for all bands  Y/N");
    const ContestLog as_listed = AskHowToList(pc, log);
    if (!IsContest(as_listed.contest)) {
        WriteNormalList(pc, as_listed, files.NameOf(list_file::AllBands));
        return false;
    }
    const SentMessages sent = AskSentMessages(pc);
    ShowPaperworkSummary(pc.screen, as_listed, sent, files);
    // An operator who leaves here finds the earlier lists unchanged, as none has been written yet.
    if (!PromptContinueOrExit(pc)) throw EndOfRun{};

    // The operator's choice shapes the lists. The score always follows the contest in the log's header.
    log.name = as_listed.name;
    if (!WriteLogLists(pc, as_listed, sent, files)) return false;
    if (files.country_list) WriteWorkedCountries(pc, log, files);
    // The summary needs the score from these totals, so the statistics must come before
    // WriteSummary.
    const Totals totals = WritePutStatistics(pc, log, rules, Readers::Paperwork);
    WriteDupeSheet(pc, as_listed, files.NameOf(list_file::DupeSheet));
    WriteScoreTable(pc, log, rules);
    WriteSummary(pc, log, rules, totals.score);
    if (files.for_email) {
        // Reads the summary list that WriteSummary has just made, so it has to follow that call.
        JoinFiles(pc, {std::string{list_file::Summary.name}}, files.EmailName(list_file::Summary));
    } else {
        ShowDone(pc, log, OutputFiles(files));
    }
    return true;
}

// Unlike WriteContestLists, this asks nothing beforehand: the log is listed with the mode, contest
// and name it was read with, under the plain file name.
void WriteSingleList(Pc& pc) { WriteNormalList(pc, ReadContestLog(pc), list_file::AllBands.name); }

}  // namespace vesk::contest

/*
 * Finishes an installation once the log and the message files have been written. FinishInstall
 * shows a contest's messages and rules from the rows in Installed, makes PREFIX.ASC from one of
 * two templates, and then looks at the name file and the log backup. Trouble with the name file's
 * size or the backup only prints a note and lets the run go on, whereas a message row without its
 * end marker or a failed prefix copy stops it. The closing report comes after all of these, so it
 * appears only when they have passed.
 */
#include "contest/installation/report.h"

#include "contest/console.h"
#include "contest/data_files.h"
#include "logger/records/message_file.h"
#include "logger/records/prefix_file.h"
#include "logger/records/station_config.h"
#include "logger/records/suite_error.h"

namespace vesk::contest {
namespace {

// Rows count from 1 here, as in Item. The reference points into installed and must not outlive it.
const std::string& MessageRow(const Installed& installed, int row) {
    return installed.messages.at(static_cast<std::size_t>(row - 1));
}

void HoldPage(Pc& pc) {
    pc.screen.PrintLine("--- <Any key> ---", colour::Bright);
    pc.keyboard.WaitForKey();
}

void ShowMessages(Pc& pc, const Setup& setup, const Installed& installed) {
    pc.screen.PrintLine("--------- MESSAGES from file " + setup.template_name + " -----------");
    pc.screen.SetColour(colour::Normal);
    for (int row = RowOf(Item::CqShort); row <= RowOf(Item::AnswerLong); ++row) {
        // These rows are neither checked nor shown.
        if (row >= RowOf(Item::CallModeThanksShort) && row <= RowOf(Item::CallModeThanksLong)) continue;
        // The check covers rows behind Msg1 as well, though only those up to Msg1 are shown. A row
        // without the marker ends the program, with the new log and CW.0 already written.
        if (!Contains(MessageRow(installed, row), macro::EndOfInput)) {
            EndWithWarning(pc, Concat("ERROR in file ", setup.template_name, " and CW.0, ROW ", Printed(row),
                                      " Missing end of line  ASC 223 (▀)"_cp));
        }
        if (row <= RowOf(Item::Msg1)) pc.screen.PrintLine(MessageRow(installed, row));
    }
    pc.screen.PrintLine(MessageRow(installed, RowOf(Item::Flags)));
    HoldPage(pc);
}

// The rules are rows of the message file itself, from FirstRowOfPage2 to LastPageRow, so they come
// from the same Installed as the messages.
void ShowRules(Pc& pc, const Installed& installed) {
    ClearScreen(pc);
    pc.screen.PrintLine(" Rules for " + installed.title + " You can get this online in VESKO.EXE (F2 and F6)",
                        colour::Bright);
    pc.screen.PrintLine(Repeat('-', LogRow::Width), colour::Bright);
    for (int row = FirstRowOfPage2; row <= LastPageRow; ++row) pc.screen.PrintLine(MessageRow(installed, row));
    HoldPage(pc);
}

std::string PrefixTemplateOf(Contest contest) {
    // Going to the contest's key character and back in Digital mode brings contests that share a
    // key down to one, so three comparisons are enough. For a key without a digital contest
    // value() throws.
    const Contest same_key = ContestOf(ContestChar(contest), ContestMode::Digital).value();
    const bool wae_list = same_key == Contest::CqRjWw || same_key == Contest::Waedc || same_key == Contest::Wpx;
    return wae_list ? "PREFIX.WAE" : "PREFIX.ARR";
}

void MakePrefixFile(Pc& pc, Contest contest) {
    constexpr int ClosingRecord = 400;
    const std::string source = PrefixTemplateOf(contest);
    pc.screen.PrintLine("COPY " + source + " PREFIX.ASC");
    const PrefixFile checked{pc.drives, source};  // a damaged template must not replace a sound file
    // A failed copy is reported as a damaged prefix file. Nothing here catches the error, so the
    // steps after MakePrefixFile do not run.
    if (!pc.commands.Copy(source, DefaultPrefixFileName)) throw SuiteError{ErrorNumber::PrefixFileDamaged};
    pc.screen.PrintLine();
    pc.screen.PrintLine("----Statistics for VESKUTIL INstall-----   <<-WAIT->>  <<-WAIT->>", colour::Bright);

    // Opened only now, so that it reads the fresh copy and not the file that was replaced.
    PrefixFile prefixes{pc.drives};
    prefixes.ClearWorkedMarks();
    // This is a copy, so the two cleared fields count only after Put. SaveWhole has to come last
    // to take in both this record and the cleared marks.
    PrefixRecord closing = prefixes.Get(ClosingRecord);
    closing.Clear(prefix_record::PrefixList);
    closing.Clear(prefix_record::CountryName);
    prefixes.Put(ClosingRecord, closing);
    prefixes.SaveWhole();
}

void ShowNote(Screen& screen, std::string_view note) {
    screen.PrintLine(note, colour::Warning);
    screen.PrintLine();
}

void ReportNameFile(Pc& pc) {
    // The last ten records are held in reserve and do not count as free space.
    constexpr int Reserve = 10;
    const NameFile names = OpenNameFile(pc);
    const int records = names.NameRecordCount();
    if (records < Reserve) ShowNote(pc.screen, "Warning error!!!!   NAME7.HAM is empty=");
    // With 1000 records the warning starts at a first free record of 991, just where the free
    // space printed below reaches 1000 - 991 - 10 + 1 = 0. At 990 one record is left and no
    // warning appears.
    if (names.FirstFreeName() > records - Reserve) {
        ShowNote(pc.screen,
                 "Warning error!  No room in name file,   run  VESKUTIL NAME  (select A),         "
                 "or use DOS command:   COPY VESKNAME.HAM NAME7.HAM ");
    }
    pc.screen.PrintLine(Concat(" Size of NAME7.HAM = ", Printed(records),
                               "   Free space = ", Printed(records - names.FirstFreeName() - Reserve + 1)));
}

/// A line in the log backup shows where the QSOs of the new contest begin.
void SeparateBackup(Pc& pc, std::string_view backup, Contest contest, std::string_view title) {
    constexpr int LongBackup = 200'000;
    constexpr int EmptyBackup = 100;
    // Measured before the separator is added, so the number printed at the end covers earlier rows
    // only.
    const std::int64_t length = pc.drives.TestLength(backup);
    // A long backup brings no more than a warning; the separator is still added.
    if (length > LongBackup) {
        pc.screen.PrintLine("Warning: Length of Backup file is > 200000, save LOGI_BAK.BAK and then delete",
                            colour::Warning);
    }
    // In so small a file there is nothing to separate, so it is left as it is.
    if (length <= EmptyBackup) return pc.screen.PrintLine("Backup file  (LOKI_BAK.BAK)  is empty");
    AppendLogBackup(pc.drives, backup,
                    Concat("--------------------- BACKUP FILE FOR (", ContestChar(contest), ") --------",
                           Left(title, header_row::ContestName.Width()), "   0000*"));
    // Each row is taken as LogRow::Width plus its line end, so dividing the length gives the
    // number of rows. The whole-number division drops an incomplete last row.
    pc.screen.PrintLine(Printed(length / (LogRow::Width + Length(CrLf))) +
                        " Logs (QSOs) earlier in Backup file  (LOKI_BAK.BAK)");
}

void ReportBackup(Pc& pc, Contest contest, std::string_view title) {
    // The backup's path stands in the configuration line, so without that line the backup is not
    // touched.
    const std::optional<std::string> configuration = ReadConfigurationLine(pc.drives);
    if (!configuration) return ShowNote(pc.screen, "VESKTNC0.HAM missing,  run VESKSUB TNC");
    // Only a PcError is held back here; any other exception passes on to the caller.
    try {
        SeparateBackup(pc, BackupPathIn(*configuration), contest, title);
    } catch (const PcError& error) {
        Warn(pc, error.what());  // the contest is installed all the same
    }
}

void ShowClosingReport(Pc& pc, const Setup& setup, const Installed& installed) {
    Screen& screen = pc.screen;
    screen.PrintLine("-----DONE----- The QZ7RX-HAM System updated for " + installed.title);
    screen.PrintLine("Free space of  LOGI.ASC is  " + Printed(installed.free_rows) +
                     " if you want more then run   VESKUTIL ADD");
    if (setup.unknown) screen.PrintLine("New Contest configured,  run VESKSUB CONFIG", colour::Warning);
    if (setup.contest == Contest::SartgNewYear || setup.contest == Contest::Ref) {
        screen.PrintLine("SARTG New Year,  run VESKSUB BUFFER", colour::Warning);
    }
    if (setup.unknown) {
        screen.PrintLine(
            "If CW.* file is available then type DOS command:  COPY xxx.yyy CW.0             (xxx.yyy  is your file)");
    }
    screen.PrintLines({"", "To start the HAM system:    run    VESKO.EXE"});
    screen.SetColour(colour::Bright);
    // The answer is thrown away, as the question only holds the report on the screen.
    Ask(pc, "--Enter key--");
}

}  // namespace

// The pages come before MakePrefixFile, so a faulty message row ends the program while the old
// PREFIX.ASC is still in place. The backup's separator comes later still, so it is not added when
// the prefix file could not be made.
void FinishInstall(Pc& pc, const Setup& setup, const Installed& installed) {
    if (setup.contest != Contest::Everyday) ShowMessages(pc, setup, installed);
    if (IsContest(setup.contest)) ShowRules(pc, installed);
    if (setup.contest == Contest::PileUp) pc.keyboard.WaitForKey();

    pc.screen.SetColour(colour::Normal);
    MakePrefixFile(pc, setup.contest);
    ReportNameFile(pc);
    if (ScoresByZone(setup.contest)) ShowNote(pc.screen, "Verify the Zone table in CW.0 line 36 ");
    ReportBackup(pc, setup.contest, installed.title);
    ShowClosingReport(pc, setup, installed);

    // The help text follows the closing report, and the answer to its prompt changes nothing
    // further here.
    if (setup.contest == Contest::OhTest) {
        pc.screen.PrintLine();
        pc.commands.Type("OH_TEST.HLP");
        PromptContinueOrExit(pc);
    }
}

}  // namespace vesk::contest

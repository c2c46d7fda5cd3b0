/*
 * Leads the user through turning a log into an ADIF file or an ADIF file into a log. ConvertAdif
 * asks for the call and the direction, and ExportAdif or ImportAdif then asks for the files, has
 * them confirmed, converts, writes and reports. The call also supplies the usual file names and
 * goes into the output. ConfirmFiles has to come before any reading or writing, because it refuses
 * unsuitable files and holds the output's folder. Whatever stops the work is thrown as a Halt.
 */
#include "help/adif_dialogue.h"

#include <algorithm>
#include <functional>

#include "help/adif_log.h"
#include "help/halt.h"
#include "platform/dialogue.h"

namespace vesk::help {
namespace {

constexpr int ShortestCall = 4;
constexpr int ShortestFileName = 6;
// In bytes; ConfirmFiles refuses a smaller input file.
constexpr int ShortestInput = 160;

struct Files {
    std::string input;
    std::string output;
};

std::string AskOwnCall(Pc& pc) {
    // The beep is the loop's step, so it sounds only after an answer that was too short, not
    // before the first question.
    for (;; pc.screen.Beep()) {
        ClearScreen(pc);
        pc.screen.PrintLines(
            {"Import / Export ADIF formatted file for LOGGER Program", "For file_name use your Call-sign", ""});
        pc.screen.SetColour(colour::Bright);
        const std::string call = Upper(Ask(pc, "Enter your Call-sign ????"));
        if (Length(call) >= ShortestCall) return call;
    }
}

std::string AskDirection(Pc& pc) {
    pc.screen.SetColour(colour::Normal);
    pc.screen.PrintLines(
        {"", "---MENU---", "I...IMPORT FROM LOGGER", "E...EXPORT TO LOGGER", "Q...EXIT", "----------"});
    pc.screen.SetColour(colour::Bright);
    const std::string choice = Upper(pc.keyboard.ReadLine("I/E/Q ?????"));
    pc.screen.PrintLine();
    return choice;
}

/// OH2XYZ/P must not be taken for a folder and a file.
std::string FileNameOf(std::string call, std::string_view extension) {
    // All three characters would split a path, the colon by naming a drive. OH2XYZ/P with ".ADI"
    // becomes OH2XYZ_P.ADI.
    const auto is_separator = [](char c) { return Contains("/\\:", c); };
    std::ranges::replace_if(call, is_separator, '_');
    return Concat(call, extension);
}

Files AskExportFiles(Pc& pc, const std::string& own_call) {
    // Only the input is asked for. The output name always comes from the call, and the user first
    // sees it in ConfirmFiles.
    return {AskOr(pc, "Enter input file  (enter only = LOGI.ASC) ", LogFileName, ShortestFileName),
            FileNameOf(own_call, ".ADI")};
}

Files AskImportFiles(Pc& pc, const std::string& own_call) {
    const auto ask = [&](std::string_view title, const std::string& usual) {
        pc.screen.PrintLine(Concat(title, "  (Enter only = ", usual, ')'));
        return AskOr(pc, " ??", usual, ShortestFileName);
    };
    // Values in braces are evaluated from left to right, so the input is asked for before the
    // output.
    return {ask("INPUT-FILE", "C:\\LOGGER\\" + FileNameOf(own_call, ".ADI")),
            ask("OUTPUT-FILE", FileNameOf(own_call, ".ASC"))};
}

// The name alone is enough, in whatever folder the file lies. The second test finds the working
// log under another name, such as a link.
bool IsWorkingLog(const Drives& drives, std::string_view name) {
    return Upper(drives.Resolve(name).filename().native()) == LogFileName || drives.SameFile(name, LogFileName);
}

void ConfirmFiles(Pc& pc, const Files& files) {
    pc.screen.PrintLine();
    pc.screen.PrintLine("OUTPUT FILE = " + files.output, colour::Normal);
    pc.screen.PrintLine("INPUT FILE = " + files.input, colour::Normal);
    // Anything but Y, an empty answer included, stops with a Halt that carries no message.
    if (Upper(pc.keyboard.ReadLine("Y/N ??")) != "Y") throw Halt{};
    pc.screen.PrintLine();

    for (const std::string& name : {files.input, files.output}) {
        if (pc.drives.IsFolder(name)) throw Halt{{name + " is a folder"}};
    }
    // Compares the files, not their names, since two spellings can lead to one file and writing
    // the output would then destroy the input.
    if (pc.drives.SameFile(files.input, files.output)) throw Halt{{"The output file must not be the input file"}};
    if (IsWorkingLog(pc.drives, files.output)) throw Halt{{"The output file must not be LOGI.ASC"}};
    if (pc.drives.TestLength(files.input) < ShortestInput) throw Halt{{files.input + " is missing or too short"}};
    // The output may be a link to a log that a logger has.
    pc.drives.HoldFolderOf(files.output);
}

void ExportAdif(Pc& pc, const std::string& own_call) {
    const Files files = AskExportFiles(pc, own_call);
    ConfirmFiles(pc, files);

    // No value means that there is nothing to write. An incomplete export is still written, and
    // only then does the Halt below report the error, so the records obtained so far are kept.
    const std::optional<Export> exported = ExportLog(pc.drives.ReadLines(files.input));
    if (exported) {
        // The <EOH> ends the free text, so a reader of ADIF does not take these lines for a
        // record.
        const Lines header = {own_call + "  Logs for Logger program",
                              "generated on " + pc.clock.ClockDate() + " at " + pc.clock.ClockTime(), " ", "<EOH>",
                              " "};
        pc.drives.Write(files.output, JoinLines(header) + JoinLines(exported->records));
    }
    if (!exported || !exported->complete) throw Halt{{"Error or missing file  " + files.input}};

    pc.screen.SetColour(colour::Normal);
    pc.screen.PrintLine();
    pc.screen.PrintLine("Done TU  " + Printed(Length(exported->records)) + " lines processed   [Enter key!]");
    pc.keyboard.ReadLine(" ");
}

/// The reasons of the most records first, as many as fit on the end screen, and then the count of the records left.
Lines LeftOutLines(const std::map<std::string, int>& left_out) {
    constexpr int MostLines = 13;
    const auto line = [](int records, std::string_view reason) { return Concat(InPlaces(records, 7), "  ", reason); };
    std::vector<std::pair<std::string, int>> reasons{left_out.begin(), left_out.end()};
    // The map hands the reasons over in alphabetical order, and the stable sort keeps that order
    // among equal counts.
    std::ranges::stable_sort(reasons, std::greater{}, &std::pair<std::string, int>::second);
    // One line is given up for the sum when not all fit: 13 reasons are all shown, while 14 give
    // 12 lines and a last one for the other 2. That last line therefore always stands for at least
    // two reasons.
    const int shown = Length(reasons) <= MostLines ? Length(reasons) : MostLines - 1;

    Lines lines;
    int rest = 0;
    for (int place = 0; place < Length(reasons); ++place) {
        const auto& [reason, records] = reasons[static_cast<std::size_t>(place)];
        if (place < shown) {
            lines.push_back(line(records, reason));
        } else {
            rest += records;
        }
    }
    if (shown < Length(reasons)) {
        lines.push_back(line(rest, Concat("for ", std::to_string(Length(reasons) - shown), " other reasons")));
    }
    return lines;
}

void ShowLeftOut(Screen& screen, const std::map<std::string, int>& left_out) {
    if (left_out.empty()) return;
    int records = 0;
    for (const auto& [reason, count] : left_out) records += count;
    screen.PrintLine(std::to_string(records) + " record(s) left out:", colour::Warning);
    screen.PrintLines(LeftOutLines(left_out));
    screen.PrintLine();
}

void ImportAdif(Pc& pc, const std::string& own_call) {
    const Files files = AskImportFiles(pc, own_call);
    ConfirmFiles(pc, files);

    // The reader fetches the input piece by piece through this function, so a large file is not
    // loaded whole. The function refers to `pc` and `files`, which must outlive the reader.
    AdifReader reader{
        [&](std::int64_t offset, std::size_t size) { return pc.drives.ReadPiece(files.input, offset, size); }};
    const Import imported = ImportRecords(reader);
    // Halting here, before anything is written, leaves an existing output file as it was.
    if (imported.records == 0) {
        // Fields without an end are a record that ends in no <EOR> of the right spelling.
        throw Halt{
            {files.input + (reader.Unfinished().contains("CALL") ? " holds no <EOR>" : " holds no ADIF record")}};
    }
    const LogRow legend = LegendRow(own_call);
    pc.drives.WriteLines(files.output, ImportedLog(legend, imported.qsos));

    pc.screen.PrintLine(legend.Text());
    for (const LogRow& qso : imported.qsos) pc.screen.PrintLine(qso.Text());
    pc.screen.SetColour(colour::Normal);
    pc.screen.PrintLine();
    // The omissions and lost letters are shown after the listed contacts, so that a long list does
    // not scroll them away.
    ShowLeftOut(pc.screen, imported.left_out);
    if (imported.names_with_lost_letters > 0) {
        pc.screen.PrintLine(Concat(std::to_string(imported.names_with_lost_letters),
                                   " name(s) with letters that the log cannot hold: they stand as \"?\""),
                            colour::Warning);
        pc.screen.PrintLine();
    }
    pc.screen.PrintLines({
        "Done TU.  " + files.output + "  updated " + Printed(Length(imported.qsos)) + " lines processed",
        "If this is a contest then run: VESKUTIL INstall and select the contest",
        "next run VESKUTIL ADD, select LOGI.ASC then select Merge (M),",
        "select file: Your_Call.ASC,  next run: VESKUTIL LSt for contest report (LOG).",
    });
    pc.keyboard.ReadLine();
}

}  // namespace

void ConvertAdif(Pc& pc) {
    const std::string own_call = AskOwnCall(pc);
    const std::string direction = AskDirection(pc);
    // Any other answer, Q among them, matches neither line and ends the dialogue without asking
    // for files.
    if (direction == "E") ExportAdif(pc, own_call);
    if (direction == "I") ImportAdif(pc, own_call);
}

}  // namespace vesk::help

/*
 * Asks the operator about the station and writes the answers to the configuration file and the rig
 * definition file. ConfigureTncs first looks for an earlier configuration: a usable one brings up
 * a start menu, otherwise the full round of questions begins at once. The full round fills one
 * StationSetup, from the TNCs through the drives to the own data, then shows a summary and only
 * after that writes. The call and the SELCAL found in the old file are passed along, to be offered
 * as answers.
 */
#include "tools/tnc_config.h"

#include <algorithm>

#include "logger/records/call_index.h"
#include "tools/com_ports.h"
#include "tools/rig_definition.h"
#include "tools/tnc_selection.h"

namespace vesk::tools {
namespace {

constexpr int ShortestCall = 3;
constexpr int SelcalLength = 4;
constexpr char LastDrive = 'X';

// The questions

char AskBackupDrive(Pc& pc) {
    // The beep stands in the loop's step, so it sounds after a wrong key and not before the first
    // question.
    for (;; pc.screen.Beep()) {
        ShowConfigTitle(pc);
        pc.screen.MoveTo(5, 1);
        pc.screen.PrintLines({"BACKUP DISK  (A to X)   if only C: disk installed then type C",
                              "                        Note! Diskette drive A: is slow-runnig device"});
        const char drive = PromptOneKey(pc, ConfigHelp);
        if (drive >= 'A' && drive <= LastDrive) return drive;
    }
}

/// The logger keeps its copy of the call index there for the whole run and could not start without it, so a drive that
/// this PC lacks is named at once, with the folder that would make it, and the question is asked again.
char AskVirtualDisk(Pc& pc) {
    constexpr int QuestionRow = 8;
    constexpr int FirstRefusalRow = 10;
    constexpr int LastRefusalRow = 11;
    for (;; pc.screen.Beep()) {
        pc.screen.PrintAt(QuestionRow, 1, "VIRTUAL DISK  (D to X)   (or type Disk address C to X)");
        // A key that sorts below 'C', such as 'A' or a digit, counts as 'C', which means no RAM
        // drive. Keys above 'X' are refused by the next line.
        const char drive = std::max(PromptOneKey(pc, ConfigHelp), NoRamDrive);
        if (drive > LastDrive) continue;
        // The place is kept from before the refusal rows are touched. An accepted drive puts the
        // cursor back there, so that the next question follows this one and not an old refusal.
        const Position answered = pc.screen.Cursor();
        pc.screen.ClearRows(FirstRefusalRow, LastRefusalRow);
        const std::optional<std::string> missing = MissingDrive(pc.drives, drive);
        if (!missing) {
            pc.screen.MoveTo(answered.row, answered.column);
            return drive;
        }
        pc.screen.MoveTo(FirstRefusalRow, 1);
        for (const std::string& line : BrokenAtBlanks(*missing, ScreenColumns))
            pc.screen.PrintLine(line, colour::Warning);
    }
}

/// The own data are words between single blanks, and the logger refuses any other form.
bool IsWord(std::string_view text) { return !Contains(text, ' ') && CharAt(text, 1) >= '0'; }

// The two limits work together: an answer below shortest_answer is replaced by the offered word,
// and what results must still pass fits.
struct WordQuestion {
    std::string_view prompt;
    int shortest_answer;  ///< a shorter one takes what is offered
    bool (*fits)(int length);
};

// With a limit of 2 here and 3 in fits, one letter takes the offered call, while two letters count
// as an answer, fail the test and bring the question back.
constexpr WordQuestion OwnCallQuestion{"Type your Call,           or Enter only ??", 2,
                                       [](int length) { return length >= ShortestCall; }};
// Three letters or fewer take the offered SELCAL; five are refused.
constexpr WordQuestion SelcalQuestion{"AMTOR Selcal (4 letters), or Enter only ??", SelcalLength,
                                      [](int length) { return length == SelcalLength; }};
constexpr WordQuestion PactorCallQuestion{"PACTOR CALL,              or Enter only ??", ShortestCall,
                                          OwnCallQuestion.fits};

std::string AskWord(Pc& pc, const WordQuestion& question, const std::string& offered) {
    constexpr int PromptColumn = 20;
    for (;; pc.screen.Beep()) {
        // The offer is shown only if it would be accepted. With nothing to offer, Enter alone
        // gives an empty word, which fits refuses, so the operator must type one.
        if (question.fits(Length(offered))) pc.screen.Print(offered + " !! ", colour::Bright);
        pc.screen.MoveTo(pc.screen.Cursor().row, PromptColumn);
        const std::string word = Upper(AskOr(pc, question.prompt, offered, question.shortest_answer));
        if (question.fits(Length(word)) && IsWord(word)) return word;
    }
}

std::string AskBelow(Pc& pc, std::string_view question) {
    pc.screen.PrintLine(question, colour::Bright);
    return Ask(pc, "???");
}

std::string AskClusterCall(Pc& pc) {
    pc.screen.PrintLine();
    for (;; pc.screen.Beep()) {
        const std::string call = AskBelow(pc, "Enter DX-Cluster call for automatic connect.  (Enter only = Spy mode)");
        // An empty answer is valid here and means that no cluster is called, so it is let through
        // before the test for a word.
        if (call.empty() || IsWord(call)) return Upper(call);
    }
}

void AskOwnData(Pc& pc, StationSetup& setup) {
    OwnData& own = setup.own;
    own.call = AskWord(pc, OwnCallQuestion, own.call);
    own.selcal = AskWord(pc, SelcalQuestion, own.selcal);
    // The offer is the call just accepted above, not one from the old file, so the order of these
    // questions matters.
    own.pactor_call = AskWord(pc, PactorCallQuestion, own.call);
    if (setup.tncs.front().type == TncType::KamHost) own.cluster_call = AskClusterCall(pc);
    // Without a cluster call the list of commands stays empty. For a first TNC other than a KAM in
    // host mode this is the normal way out, since PreviousOwnData fills in no cluster call.
    if (Length(own.cluster_call) < ShortestCall) return;

    const std::string first = AskBelow(pc, "Enter command to DX-Cluster if any,  (for example SH/DX/20)");
    const std::string second =
        Length(first) >= 2 ? AskBelow(pc, "Enter command to DX-Cluster if any,  (for example SH/WWV)") : "";
    // Both places are filled even if an answer is empty; StartUpLine later passes over commands of
    // fewer than four characters.
    setup.cluster_commands = {first, second};
}

// The summary

std::string TncPortsLine(const std::vector<Tnc>& tncs) {
    std::string line;
    for (const Tnc& tnc : tncs) {
        // A sound card has no COM port, and its port number 8 is only a marker that must not be
        // shown as COM8.
        if (tnc.port == SoundCardPort) continue;
        line += "COM" + std::to_string(tnc.port) + (tnc.number == 1 ? "   (TNC-1),  " : "    (TNC-2),   ");
    }
    return line;
}

std::string RigPortsLine(const std::vector<Tnc>& tncs) {
    std::string line;
    for (const Tnc& tnc : tncs) {
        if (tnc.rig.port == 0) continue;
        // Tested before this rig is added, so the note about the Irq appears only if both TNCs
        // have a rig, and not when TNC-2 alone has one.
        const bool second_rig = !line.empty();
        line += "COM" + std::to_string(tnc.rig.port) + (tnc.number == 1 ? "   (RIG-1),  " : "   (RIG-2) ");
        if (second_rig) line += "note! can use the the same Irq as RIG-1";
    }
    return line;
}

std::string TncLine(const Tnc& tnc) {
    const std::string named = Concat("TNC-", std::to_string(tnc.number), "    ", tnc.Name(), "  ");
    switch (tnc.type) {
        // The number can be fixed in the text here and in the next case, because the menu for
        // TNC-2 offers neither KAM host mode nor a dual-port TNC.
        case TncType::KamHost: return "TNC-1  KAM HOST-MODE";
        case TncType::DualPort: return "TNC-1  DUAL-PORT";
        case TncType::SoundCard: return named + "   (DSP program with sound card)";
        default: return named + tnc.PortSpec() + "  (TERMINAL MODE)";
    }
}

Lines Summary(const StationSetup& setup) {
    const std::string rule = Repeat('-', 32);
    Lines lines = {"", "-------TNC(s) and COM-port(s) in use-------", TncPortsLine(setup.tncs),
                   RigPortsLine(setup.tncs)};
    for (const Tnc& tnc : setup.tncs) lines.push_back(TncLine(tnc));
    lines.push_back(rule);
    lines.push_back(Concat("BACKUP FILE..........", setup.backup_drive, ':', LogBackupName));
    lines.push_back(Concat("POINTER FILE.........", setup.ram_drive, ':', CallIndexName));
    if (setup.RigType() > 0) lines.push_back(Concat("Rig control..........", RigDefinitionName));
    lines.push_back("Call................." + setup.own.call);
    lines.push_back("AMTOR-Call..........." + setup.own.selcal);
    lines.push_back("PACTOR-Call.........." + setup.own.pactor_call);
    if (Length(setup.own.cluster_call) >= ShortestCall) {
        lines.push_back("DX-Cluster-Call......" + setup.own.cluster_call);
    }
    for (const std::string& command : setup.cluster_commands) lines.push_back("DX-Cluster-Command..." + command);
    lines.push_back(rule);
    return lines;
}

// The whole configuration

RigDefinition DefineRigs(Pc& pc, const std::vector<Tnc>& tncs) {
    std::vector<Rig> rigs;
    // A TNC without a rig is entered too, so that the rigs keep the order and the number of the
    // TNCs.
    for (const Tnc& tnc : tncs) rigs.push_back(tnc.rig);
    MadeRigDefinition made = RigDefinition::Make(pc.drives, rigs);
    // An incomplete table does not end the configuration: the operator confirms the message, and
    // the definition that was made is used.
    if (!made.whole_table) {
        pc.screen.Beep();
        pc.screen.PrintAt(LastTextRow, 1, "Error or nissing  VESKRIG.TAB", colour::Bright);
        pc.keyboard.ReadLine();
    }
    // The move is written out because a member of a local object is not moved from implicitly on
    // return.
    return std::move(made.definition);
}

// All questions come before the first write, so breaking off during them leaves both files as they
// were. The rig definition is made early but written last.
void WriteTncConfig(Pc& pc, const OwnData& previous) {
    StationSetup setup;
    setup.own = previous;
    setup.tncs = SelectTncs(pc);
    const RigDefinition rigs = DefineRigs(pc, setup.tncs);
    setup.backup_drive = AskBackupDrive(pc);
    setup.ram_drive = AskVirtualDisk(pc);
    AskOwnData(pc, setup);

    pc.screen.Clear();
    pc.screen.PrintLines(Summary(setup));
    if (!std::ranges::all_of(setup.tncs, &Tnc::HasAllCommands)) throw FinalWarning{"ERROR in  VESKTNC*.HAM file "};
    pc.drives.WriteLines(StationConfigName, ConfigurationLines(setup));
    // The configuration file is the first source as well as the target, so its own lines have to
    // be written before the help text is joined on behind them.
    pc.commands.Join({std::string{StationConfigName}, "VESKTNC.HLP"}, StationConfigName);
    rigs.Write(pc.drives);

    if (setup.ram_drive != NoRamDrive) {
        pc.screen.PrintLine("If Virtual-disk is in use then Add to CONFIG.SYS file:", colour::Bright);
        pc.screen.PrintLine();
        pc.screen.PrintLine(R"([DEVICE=C:\DOS\RAMDRIVE.SYS 256 /E]  )", colour::Bright);
    }
    pc.screen.PrintLine();
    pc.keyboard.ReadLine("TNC/COM-port Config done,  VESKTNC0.HAM updated...   [Enter key!!]");
}

// A station that has been configured before

/// The call and the SELCAL, to be offered again. Both are empty when the line has no call.
OwnData PreviousOwnData(const Lines& configuration) {
    constexpr int SearchedColumns = 22;
    const std::string text = configuration.empty() ? "" : Mid(configuration.front(), config_line::OwnDataColumn);
    const std::size_t blank = Left(text, SearchedColumns).find(' ');
    OwnData own;
    // A blank at position 0 or 1 would leave a call of at most one character, which counts as no
    // call.
    if (blank == std::string::npos || blank < 2) return own;
    own.call = text.substr(0, blank);
    // For "MYCALL ABCD" the blank is at 6, so the call is "MYCALL" and the SELCAL the four
    // characters from position 7. This depends on the order in which OwnDataText writes them.
    own.selcal = text.substr(blank + 1, SelcalLength);
    return own;
}

// Needs a configuration that ConfigureTncs has found usable, since it takes the first line and the
// one at TncBlockLines without asking whether they exist.
char AskStartMenu(Pc& pc, const Lines& configuration) {
    constexpr int ShortestTnc2Header = 30;
    Screen& screen = pc.screen;
    const auto show_header = [&screen](std::string_view label, std::string_view line) {
        screen.PrintLine(Concat(Repeat('-', 34), ' ', label, ' ', Repeat('-', 38)));
        // Starts at the second character, which leaves out the '-' that opens a header.
        screen.PrintLine(Mid(line, 2), colour::Bright);
    };
    ShowConfigTitle(pc);
    screen.MoveTo(10, 10);
    screen.PrintLine("Configuration earlier done !!  (found file  VESKTNC0.HAM)", colour::Warning);
    show_header("TNC-1", configuration.front());
    const std::string& second_header = configuration.at(TncBlockLines);
    // After a setup with one TNC, the help text follows its block. The line found here is
    // therefore shown as a header only if it has at least 30 characters and another line comes
    // after it.
    if (Length(second_header) >= ShortestTnc2Header && Length(configuration) > TncBlockLines + 1) {
        show_header("TNC-2", second_header);
    }
    screen.PrintLines({"", "", ""});
    screen.SetColour(colour::Warning);
    screen.PrintLines({"Tnc.......Run the full configuration", "Comm......Run COM-port(s) config only",
                       "End.......Exit to DOS", "Alt-h.....HELP"});
    return PromptOneKey(pc, ConfigHelp);
}

}  // namespace

void ConfigureTncs(Pc& pc) {
    constexpr int ShortestConfigurationLine = 70;
    // Both output names are checked before the first question, so the operator does not answer
    // everything in vain.
    for (const std::string_view written : {StationConfigName, RigDefinitionName}) pc.drives.RefuseFolder(written);
    const Lines configuration = ReadConfigurationLine(pc.drives) ? pc.drives.ReadLines(StationConfigName) : Lines{};
    const OwnData previous = PreviousOwnData(configuration);
    // The call is tested first: an empty configuration yields an empty call, and front() is then
    // never reached. A file that fails only the length tests still hands its call and SELCAL to
    // the full round.
    const bool usable = !previous.call.empty() && Length(configuration.front()) >= ShortestConfigurationLine &&
                        Length(configuration) > TncBlockLines;

    // Without a usable file the key is 'T' from the start, so the loop below cannot open the start
    // menu on lines that are not there. 'E' and 'Q' match neither branch and leave everything
    // unchanged.
    char key = usable ? AskStartMenu(pc, configuration) : 'T';
    while (!Contains("TCEQ", key)) key = AskStartMenu(pc, configuration);
    if (key == 'T') WriteTncConfig(pc, previous);
    if (key == 'C') ChangeComPorts(pc, configuration);
}

}  // namespace vesk::tools

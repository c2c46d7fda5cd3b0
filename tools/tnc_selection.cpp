/*
 * Leads the operator through the menus for one or two TNCs, their COM ports and their rigs, and
 * then reads the chosen command files. Most wrong answers throw StartOver, which AskUntilRight
 * catches to begin again at the first menu with nothing kept. The TNCs and ports are settled as a
 * pair before the sound-card file and the rigs are asked for, because those questions depend on
 * the final list. Command files are read only when all the answers have been accepted.
 */
#include "tools/tnc_selection.h"

#include <algorithm>

namespace vesk::tools {
namespace {

/// By the keys of the two TNC menus.
enum class Model : char {
    // The values are the menu keys themselves, and AskModel casts the typed key straight to this
    // type. A changed value therefore needs the same change at the start of the menu texts.
    None = '0',
    KamHost = '1',
    KamTerminal = '2',
    SoundCard = '3',
    Pk232 = '4',
    PtcII = '5',
    Mfj1278 = '6',
    Dsp232 = '7',
    Dsp2232 = '8',
    Pk900 = '9',
    Unlisted = 'X',
};

// The rows of the table give the menu its lines in the same order. An empty text does two things:
// it hides the line and makes AskModel refuse the key.
struct TncChoice {
    Model model;
    TncType type;
    std::string_view command_file;  ///< empty: a further question tells it
    std::string_view as_tnc1;       ///< the menu lines; empty where the TNC cannot serve as that one
    std::string_view as_tnc2;
};

// clang-format off
constexpr TncChoice Choices[] = {
    {Model::None, TncType::None, "",
     "",
     "0.......TNC NOT IN USE"},
    {Model::KamHost, TncType::KamHost, "VESKTNC1.HAM",
     "1........KAM HOST mode                VESKTNC1.HAM",
     ""},
    {Model::KamTerminal, TncType::PlainText, "VESKTNC2.HAM",
     "2........KAM terminal mode            VESKTNC2.HAM",
     "2.......KAM TERMINAL MODE             VESKTNC2.HAM "},
    {Model::SoundCard, TncType::SoundCard, "",
     "3........DSP program with sound card  VESKTNCC.HAM",
     "3.......DSP program with sound card   VESKTNC4.HAM "},
    {Model::Pk232, TncType::PlainText, "VESKTNC3.HAM",
     "4........AEA PK-232MBX                VESKTNC3.HAM",
     "4.......AEA PK-232MBX                 VESKTNC3.HAM "},
    {Model::PtcII, TncType::PlainText, "VESKTNC5.HAM",
     "5........SCS PTC-II terminal mode     VESKTNC5.HAM",
     "5.......SCS PTC-II terminal mode      VESKTNC5.HAM "},
    {Model::Mfj1278, TncType::PlainText, "VESKTNC6.HAM",
     "6........MFJ-1278                     VESKTNC6.HAM",
     "6.......MFJ-1278                      VESKTNC6.HAM "},
    {Model::Dsp232, TncType::PlainText, "VESKTNC7.HAM",
     "7........AEA DSP-232                  VESKTNC7.HAM",
     "7.......AEA DSP-232                   VESKTNC7.HAM"},
    {Model::Dsp2232, TncType::DualPort, "VESKTNC8.HAM",
     "8........AEA DSP-2232 (dual-port)     VESKTNC8.HAM",
     ""},
    {Model::Pk900, TncType::DualPort, "VESKTNC9.HAM",
     "9........AEA PK-900 (dual-port)       VESKTNC9.HAM",
     ""},
    {Model::Unlisted, TncType::PlainText, "VESKTNCX.HAM",
     "X........TNC not in list              VESKTNCX.HAM",
     "X.......TNC not in list               VESKTNCX.HAM"},
};
// clang-format on

struct TncMenu {
    int tnc_number;
    std::string_view heading;
    // Points to the member of TncChoice that holds this menu's texts, so one AskModel can serve
    // both menus.
    std::string_view TncChoice::*line;
    std::string_view help_line;
    std::string_view file_question;
};

constexpr TncMenu Tnc1Menu{1, "------TNC-1 MENU ------------------/--TNC FILE----", &TncChoice::as_tnc1,
                           "Alt-H....HELP", "Select  TNC-1 COMMAND-FILE    (Eenter only = VESKTNCX.HAM)"};
constexpr TncMenu Tnc2Menu{2, "---TNC-2 MENU ---------------------/--TNC FILE-----", &TncChoice::as_tnc2,
                           "Alt-H...HELP", "Select  TNC-2 COMMAND'    (Eenter only = VESKTNCX.HAM)"};

constexpr int MenuRow = 10;
constexpr int ShortestFileName = 3;

/// A wrong answer takes the operator back to the first menu.
struct StartOver {};

// The model is kept beside the TNC because the type is too coarse for CheckPair: a KAM in terminal
// mode and a PTC-II are both PlainText.
struct Selected {
    Model model;
    Tnc tnc;
};

char AskMenu(Pc& pc, const Lines& lines, int row = MenuRow) {
    pc.screen.MoveTo(row, 1);
    pc.screen.PrintLines(lines);
    return PromptOneKey(pc, ConfigHelp);
}

[[noreturn]] void Refuse(Pc& pc) {
    pc.screen.Beep();
    throw StartOver{};
}

// Returns the key typed after the message. Refuse ignores it and starts over in any case, while
// Warn goes on if it is 'Y'.
char Object(Pc& pc, std::string_view message, Colour colour = colour::Warning) {
    pc.screen.Beep();
    pc.screen.PrintLine(message, colour);
    return PromptOneKey(pc, ConfigHelp);
}

[[noreturn]] void Refuse(Pc& pc, std::string_view message) {
    Object(pc, message);
    throw StartOver{};
}

void Warn(Pc& pc, std::string_view message, Colour colour) {
    if (Object(pc, message, colour) != 'Y') throw StartOver{};
}

Selected AskModel(Pc& pc, const TncMenu& menu) {
    Lines lines = {std::string{menu.heading}};
    for (const TncChoice& choice : Choices) {
        if (!(choice.*menu.line).empty()) lines.emplace_back(choice.*menu.line);
    }
    lines.emplace_back(menu.help_line);

    const auto* choice = std::ranges::find(Choices, static_cast<Model>(AskMenu(pc, lines)), &TncChoice::model);
    // An unknown key counts as '0'. In the menu for TNC-2 it therefore means that there is no
    // second TNC, while in the menu for TNC-1, where that row has no text, it is refused just
    // below.
    if (choice == std::end(Choices)) choice = std::ranges::find(Choices, Model::None, &TncChoice::model);
    // This also stops keys that are valid only in the other menu, such as '1' for KAM host mode
    // typed as TNC-2.
    if ((choice->*menu.line).empty()) Refuse(pc);

    Tnc tnc;
    tnc.number = menu.tnc_number;
    tnc.type = choice->type;
    tnc.command_file = choice->command_file;
    if (choice->model == Model::Unlisted) {
        // An answer of fewer than three characters takes the file from the table, VESKTNCX.HAM.
        tnc.command_file = AskOr(pc, menu.file_question, choice->command_file, ShortestFileName);
    }
    return {choice->model, tnc};
}

std::string LabelOf(const Tnc& tnc) { return "TNC-" + std::to_string(tnc.number); }

int AskComPort(Pc& pc, const Tnc& tnc) {
    // No question is needed. The 8 cannot equal the 1 or 2 of a COM port, so a sound card never
    // trips the test for equal ports in AskTncsAndPorts.
    if (tnc.type == TncType::SoundCard) return SoundCardPort;
    ShowConfigTitle(pc);
    const int port = KeyValue(AskMenu(pc, {"-- COM PORT MENU --", "1........COM1 for " + LabelOf(tnc),
                                           "2........COM2 for " + LabelOf(tnc), "Alt-H....HELP"}));
    if (port != 1 && port != 2) Refuse(pc);
    return port;
}

// Holds the rules that need both TNCs. A sound card as TNC-2 is refused after a plain-text TNC or
// another sound card, but may follow a KAM in host mode: keys '1' then '3' pass, '4' then '3' do
// not.
void CheckPair(Pc& pc, const Selected& first, Model second) {
    if (first.model == Model::SoundCard && second == Model::SoundCard) {
        Refuse(pc, "Only one DSP program supported !!!  (HELP: Alt-H)");
    }
    if (first.tnc.type == TncType::DualPort && second == Model::PtcII) {
        Refuse(pc, "Cannot use SCS PTC-II with PK-900 or AEA DSP-2232 ");
    }
    if (first.tnc.type == TncType::PlainText && second == Model::SoundCard) {
        Refuse(pc, "Error ! Configure DSP program first as TNC-1    (HELP: Alt-H)");
    }
    // A KAM in terminal mode is questioned, not refused, and beside a KAM in host mode it passes
    // without a word.
    if (first.model != Model::KamHost && second == Model::KamTerminal) {
        Warn(pc, "Warning ! KAM-terminal mode, KAM-HOST suggested (HELP: Alt-H)   Y = continue", colour::Warning);
    }
}

std::vector<Tnc> AskTncsAndPorts(Pc& pc) {
    ClearScreen(pc);
    Selected first = AskModel(pc, Tnc1Menu);
    if (first.model == Model::KamTerminal) {
        Warn(pc, "Warning ! for KAM Version-5 and up use 1...KAM HOST MODE   Y = Continue config", colour::Bright);
    }
    first.tnc.port = AskComPort(pc, first.tnc);

    ShowConfigTitle(pc);
    Selected second = AskModel(pc, Tnc2Menu);
    // Without a second TNC there is no pair to check, and the list has one entry.
    if (second.model == Model::None) return {first.tnc};
    // The pair is checked before the second port is asked for, so a forbidden pair costs the
    // operator no further answer.
    CheckPair(pc, first, second.model);
    second.tnc.port = AskComPort(pc, second.tnc);
    if (second.tnc.port == first.tnc.port) Refuse(pc, "The same COM-port selected !!!    (HELP: Alt.H)");
    return {first.tnc, second.tnc};
}

std::string AskSoundCardFile(Pc& pc) {
    const Lines menu = {"--- MENU for Sound card modem ---", "1........KORVA      VESKTNCC.HAM",
                        "2........RITTY      VESKTNCD.HAM", "3........BTL        VESKTNCE.HAM"};
    for (;; pc.screen.Beep()) {
        ShowConfigTitle(pc);
        const int line = KeyValue(AskMenu(pc, menu));
        if (line >= 1 && line < Length(menu)) return Split(menu[static_cast<std::size_t>(line)]).back();
    }
}

Rig AskRig(Pc& pc, const Tnc& tnc, const std::vector<Tnc>& all_tncs) {
    constexpr int RigMenuRow = 22;
    ShowConfigTitle(pc);
    const Lines rig_menu = {"----Rig control for " + LabelOf(tnc) + "---",
                            "0...No Rig control",
                            "1...Kenwood TS-850S",
                            "2...FT-1000MP",
                            "3...ICOM-746",
                            "9...Unsupported rig   Note!! update VESKRIG.TAB before this"};
    const int type = KeyValue(AskMenu(pc, rig_menu, RigMenuRow));
    // No rig control needs no port, so the second menu is left out.
    if (type == 0) return {};

    const Lines port_menu = {"--COM-port for Rig control " + LabelOf(tnc) + "---", "1...COM-1", "2...COM-2",
                             "3...COM-3", "4...COM-4"};
    const int port = KeyValue(AskMenu(pc, port_menu, LastTextRow));
    // A rig may not share a port with either TNC, not just with its own. With TNCs on COM1 and
    // COM2, both keys '1' and '2' are turned down.
    if (port < 1 || port > HighestRigPort || std::ranges::count(all_tncs, port, &Tnc::port) > 0) {
        pc.screen.Beep();
        AskOnRow(pc, LastTextRow, "Wrong COM-port selected !!!");
        throw StartOver{};
    }
    return {type, port};
}

std::vector<Tnc> AskUntilRight(Pc& pc) {
    for (;;) {
        try {
            std::vector<Tnc> tncs = AskTncsAndPorts(pc);
            // Finding one is enough, since CheckPair lets no second sound card through.
            const auto sound_card = std::ranges::find(tncs, TncType::SoundCard, &Tnc::type);
            if (sound_card != tncs.end()) sound_card->command_file = AskSoundCardFile(pc);
            // Each call gets the whole list, whose ports are all set by now, so that the rig of
            // TNC-1 is also compared with the port of TNC-2.
            for (Tnc& tnc : tncs) tnc.rig = AskRig(pc, tnc, tncs);
            return tncs;
        } catch (const StartOver&) {
            continue;
        }
    }
}

Lines ReadCommandFile(Pc& pc, const std::string& name) {
    constexpr int Shortest = 200;
    // A file of fewer than 200 bytes is treated as missing. The length is asked for only once the
    // file is known to exist.
    const bool present = pc.drives.Exists(name) && pc.drives.TestLength(name) >= Shortest;
    Lines lines = present ? pc.drives.ReadLines(name) : Lines{};
    if (!lines.empty()) return lines;
    pc.screen.MoveTo(LastTextRow, 1);
    pc.screen.PrintLine((present ? "ERROR  in file= " : "Missing file ") + name);
    // This is no StartOver: the menus are not shown again, and the failure leaves SelectTncs. Its
    // text differs for a file that is absent or too short and for one that gave no lines.
    throw FinalWarning{present ? "Enter" : " !!! Enter key !!! "};
}

}  // namespace

std::vector<Tnc> SelectTncs(Pc& pc) {
    std::vector<Tnc> tncs = AskUntilRight(pc);
    // Runs after the loop of questions, so a round that was started over has read no command file.
    for (Tnc& tnc : tncs) tnc.commands = ReadCommandFile(pc, tnc.command_file);
    return tncs;
}

}  // namespace vesk::tools

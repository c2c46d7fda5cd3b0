/*
 * Lets the operator change speed, parity and data bits of both TNC ports directly in the lines of
 * the station configuration. Each key of the port menu rewrites one comma-separated parameter, and
 * S goes on to the next port. Both edits are made in a copy held in memory, and one question at
 * the end decides whether it reaches the disk.
 */
#include "tools/com_ports.h"

#include <algorithm>

#include "tools/tnc_selection.h"

namespace vesk::tools {
namespace {

/// In the order in which they stand behind "COM1:".
enum class Parameter { Speed, Parity, DataBits };

struct Setting {
    std::string_view menu_line;  ///< it begins with its key
    Parameter parameter;
    std::string_view value;
};

// The keys must differ from one another and from S, which ends the menu. They are compared in
// upper case.
constexpr Setting Settings[] = {
    {"1....1200", Parameter::Speed, "1200"},     {"2....2400", Parameter::Speed, "2400"},
    {"4....4800", Parameter::Speed, "4800"},     {"9....9600", Parameter::Speed, "9600"},
    {"N....No parity", Parameter::Parity, "N"},  {"E....Even parity", Parameter::Parity, "E"},
    {"O....Odd parity", Parameter::Parity, "O"}, {"7....7-Bit", Parameter::DataBits, "7"},
    {"8....8-Bit", Parameter::DataBits, "8"},
};

/// Goes by the commas, since a command file may have brought a speed of three or five digits.
void Apply(const Setting& setting, std::string& line) {
    constexpr Field Parameters{config_line::PortSpec.first + 5, config_line::PortSpec.last};
    std::string text = TrimRight(Parameters.In(line));
    std::size_t start = 0;
    for (int passed = 0; passed < static_cast<int>(setting.parameter); ++passed) {
        // A line with too few parameters gets the commas it lacks: 9600 with 7 data bits becomes
        // 9600,,7.
        if (text.find(',', start) == std::string::npos) text += ',';
        start = text.find(',', start) + 1;
    }
    text.replace(start, text.find(',', start) - start, setting.value);
    // The text is brought back to the full width of the field, so a shorter speed does not shift
    // what stands behind it.
    line = LeftJustified(line, Parameters.first - 1) + LeftJustified(text, Parameters.Width()) +
           Mid(line, Parameters.last + 1);
}

void ShowPortMenu(Pc& pc, const std::string& line, int tnc_number) {
    Screen& screen = pc.screen;
    ShowConfigTitle(pc);
    screen.PrintLine("-------------------------- COM-port Config --------------------------");
    // Sixteen characters reach through the stop bits, as in COM2:19200,N,8,1.
    screen.PrintAt(10, 1, Mid(line, config_line::PortSpec.first, 16), colour::Bright);
    screen.MoveTo(12, 1);
    screen.PrintLine("----- TNC" + Printed(tnc_number) + " MENU " +
                     (tnc_number == 1 ? "FOR TNC-1 -----" : "FOR TNC-2 ------------"));
    for (const Setting& setting : Settings) screen.PrintLine(setting.menu_line);
    screen.PrintLines({"S....Save and continue", "----------------"});
}

/// A sound-card modem program has no port to set.
void EditPortSpec(Pc& pc, std::string& line, int tnc_number) {
    if (!config_line::PortSpec.In(line).starts_with("COM")) return;
    for (char key = 0; key != 'S';) {
        ShowPortMenu(pc, line, tnc_number);
        key = PromptOneKey(pc, ConfigHelp);
        for (const Setting& setting : Settings) {
            if (setting.menu_line.starts_with(key)) Apply(setting, line);
        }
    }
}

void SaveComPortChange(Pc& pc, Lines configuration) {
    constexpr std::string_view WorkFileName = "VESKTNC0.WRK";
    constexpr std::size_t MostLines = 67;
    pc.screen.Beep();
    pc.screen.Clear();
    pc.screen.MoveTo(LastTextRow, 1);
    pc.screen.PrintLine("Q.........EXIT (NO SAVE)");
    pc.screen.PrintLine("Y.........SAVE AND EXIT", colour::Bright);
    // Q alone gives up the changes; another key, Enter included, saves them.
    if (PromptContinueOrExit(pc, ConfigHelp) == 'Q') return;

    configuration.resize(std::min(configuration.size(), MostLines));
    // The work file is written first, so a write that fails on a full disk ends the save before
    // the old configuration is touched.
    pc.drives.WriteLines(WorkFileName, configuration);
    pc.drives.Copy(WorkFileName, StationConfigName);
    pc.screen.MoveTo(LastTextRow, 1);
    pc.screen.PrintLine("------ DONE TU ------");
}

}  // namespace

void ChangeComPorts(Pc& pc, Lines configuration) {
    EditPortSpec(pc, configuration.front(), 1);
    // The TNC-2 block follows directly on that of TNC-1, so its port stands in the line at index
    // TncBlockLines.
    EditPortSpec(pc, configuration.at(TncBlockLines), 2);
    SaveComPortChange(pc, std::move(configuration));
}

}  // namespace vesk::tools

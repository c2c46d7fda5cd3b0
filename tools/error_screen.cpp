#include "tools/error_screen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "logger/records/station_config.h"
#include "tools/console.h"

namespace vesk::tools {
namespace {

constexpr std::string_view ErrorTextsName = "VESKERRO.ERR";
constexpr int ShortestErrorTexts = 3000;
constexpr int EntryCount = 25;
constexpr int Tnc1BlockEntry = 24;
constexpr int Tnc2BlockEntry = 25;
constexpr int TextLinesPerEntry = 3;
constexpr int FirstRow = 13;
constexpr int LastRow = 19;
/// Where the texts say that the drives lie, which is where they lie unless the station has chosen another place.
constexpr std::string_view DefaultHome = "~/vesk";

constexpr int EntryOf(ErrorNumber number) { return static_cast<int>(number) % 100; }
constexpr bool IsSeparator(char c) { return c < '0'; }

struct ErrorLine {
    std::string text;
    std::string dos;
    std::string rr;
    std::optional<int> entry;
};

/// Every run of separators becomes its first character, and a leading run is dropped.
std::string Collapsed(std::string_view line) {
    std::string text;
    for (const char c : line) {
        if (!IsSeparator(c) || !IsSeparator(CharAt(text, Length(text)))) text += c;
    }
    return text;
}

ErrorLine ParseErrorLine(std::string_view line) {
    std::string words{line};
    std::ranges::replace_if(words, IsSeparator, ' ');
    Lines fields = Split(words);
    fields.resize(3);
    const std::string& number = fields[0];
    ErrorLine error{.text = Collapsed(line), .dos = fields[1], .rr = fields[2], .entry = {}};

    int entry = WholeVal(Mid(number, 3, 2));
    if (entry < 1 && Val(error.dos) == 0) entry = EntryOf(ErrorNumber::ZoneLineShortInRescore);
    if (entry == EntryOf(ErrorNumber::WrongTncType)) error.rr.clear();
    if (error.rr == std::to_string(config_fault::Tnc1Block)) entry = Tnc1BlockEntry;
    if (error.rr == std::to_string(config_fault::Tnc2Block)) entry = Tnc2BlockEntry;
    if (entry >= 1 && entry <= EntryCount && Length(number) == 4) error.entry = entry;
    return error;
}

/// The texts name the folder of a drive as it lies by default; the screen names the folder where it lies.
std::string WithRealHome(std::string line, const Drives& drives) {
    std::string home = FromUtf8(drives.Home().lexically_normal().native());
    if (home.ends_with('/')) home.pop_back();
    for (std::size_t at = line.find(DefaultHome); at != std::string::npos; at = line.find(DefaultHome, at)) {
        line.replace(at, DefaultHome.size(), home);
        at += home.size();
    }
    return line;
}

/// Behind a header line, each entry has a key line and its text.
Lines TextOf(const Drives& drives, int entry) {
    const bool present = drives.TestLength(ErrorTextsName) >= ShortestErrorTexts;
    const Lines file = present ? drives.ReadLines(ErrorTextsName) : Lines{};
    const int key_line = 2 + (entry - 1) * (1 + TextLinesPerEntry);
    Lines text{file.begin() + std::min(key_line, Length(file)),
               file.begin() + std::min(key_line + TextLinesPerEntry, Length(file))};
    if (Length(text) < TextLinesPerEntry) {
        text.emplace_back("ERROR found!. Wrong DIRECTORY ???.  Cannot print details because  VESKERRO.ERR  ");
        text.emplace_back("file is missing.      (For ERROR MUMDER(s) please refer to README.HAM page 17). ");
    }
    // A long home would wrap a line in the middle of a word, so such a line is broken at its blanks instead.
    Lines shown;
    for (std::string& line : text) {
        for (std::string& part : BrokenAtBlanks(WithRealHome(std::move(line), drives), ScreenColumns)) {
            shown.push_back(std::move(part));
        }
    }
    return shown;
}

}  // namespace

void ShowErrorScreen(Pc& pc, std::string_view line) {
    Screen& screen = pc.screen;
    const ErrorLine error = ParseErrorLine(line);
    screen.Beep();
    screen.SetColour(colour::Warning);
    screen.ClearRows(FirstRow, LastRow);
    screen.PrintAt(FirstRow, 1, "!╧%&╧%- E-R-R-O-R -!╧%&╧%   ERROR-NUMBER / DOS / RR ==> "_cp);
    screen.PrintLine(error.text, Blinking(colour::Warning));

    screen.SetColour(colour::YellowOnRed);
    screen.PrintLines(error.entry ? TextOf(pc.drives, *error.entry)
                                  : Lines{"The ERROR number is not listed in online systen."});

    screen.SetColour(colour::Warning);
    if (Val(error.dos) > 0) screen.PrintLine("DOS  error Number = " + error.dos + "     DOS / Compiler error   ");
    if (Val(error.rr) > 0) screen.PrintLine("RR   error Number = " + error.rr + "     for detail information ");
    screen.PrintLine("     Save ERROR NUMBER(s), For more information refer to README.HAM (F2 O)");

    pc.keyboard.WaitForKey();
    screen.SetColour(colour::Normal);
    screen.MoveTo(PromptRow, 1);
    screen.PrintLine(Blanks(ScreenColumns));
}

std::string ErrorLineOf(const SuiteError& error) {
    const std::string number = std::to_string(static_cast<int>(error.number));
    const bool names_place = error.rr > 0 && error.number != ErrorNumber::PrefixFileDamaged;
    return names_place ? number + " 0" + NumText(error.rr) : number;
}

}  // namespace vesk::tools

/*
 * Draws small menus and one-line prompts at fixed screen positions and turns the keys that follow
 * into a value, or into nothing when the answer is refused or cancelled. What they cover is
 * neither saved nor put back here, so the caller has to restore the screen. Most prompts read
 * through InputReader; the info-file menu reads the keyboard directly. The last function draws
 * nothing and loads a text file within length limits.
 */
#include "logger/dialogs/menus.h"

#include <span>

#include "logger/keys/typed_text.h"
#include "logger/screens/input_line.h"
#include "logger/screens/receive_windows.h"

namespace vesk::logger {
namespace {

// clang-format off
constexpr std::string_view ModeMenu[] = {
    "--------- M O D E ---------",
    "1....CW      8....PACTOR-LP",
    "2....SSB     9....LAMTOR   ",
    "3....PSK31   A....MONITOR  ",
    "4....RTTY    B....A-FEC    ",
    "5....AMTOR   C....P-FEC    ",
    "6....PACTOR  D....HELL!    ",
    "7....G-TOR                 ",
};
// Same order as the list above but without HELL!. AskMode casts the number to ModeEntry, so both
// lists must follow the order of that type.
constexpr std::string_view DualPortModeMenu[] = {
    "╔═════════ M O D E ═════════╗"_cp,
    "║1....CW      7....G-TOR    ║"_cp,
    "║2....SSB     8....PACTOR-LP║"_cp,
    "║3....PSK31   9....LAMTOR   ║"_cp,
    "║4....RTTY    A....MONITOR  ║"_cp,
    "║5....AMTOR   B....A-FEC    ║"_cp,
    "║6....PACTOR  C....P-FEC    ║"_cp,
    "╚═══════════════════════════╝"_cp,
};
// The digits do not follow the frequency: 10 MHz is 4 and 21 MHz is 5. They must agree with
// BandOfDigit. Both boxes are printed together, line by line.
constexpr std::string_view BandMenu[] = {
    "║0.... 1.8 Mhz║║4....  10 Mhz║"_cp,
    "║1.... 3.5 Mhz║║7....  18 Mhz║"_cp,
    "║2....   7 Mhz║║8....  24 Mhz║"_cp,
    "║3....  14 Mhz║║9....  50 Mhz║"_cp,
    "║5....  21 Mhz║╚═════════════╝"_cp,
    "║6....  28 Mhz║"_cp,
    "╚═════════════╝"_cp,
};
constexpr std::string_view InfoMenu[] = {
    "--SEND MSG-- ",
    "1..INFO1.HAM ",
    "2..INFO2.HAM ",
    "3..INFO3.HAM ",
    "4..INFO4.HAM ",
};
// clang-format on

constexpr int SelcalLength = 4;
constexpr int LongestSelcalAnswer = 15;
constexpr int LongestFileToSend = 10'000;

void ShowMenu(Screen& screen, int row, std::span<const std::string_view> lines, Colour colour) {
    for (const std::string_view line : lines) screen.PrintAt(row++, 1, line, colour);
}

// Prints at the cursor, so the prompt must have placed it. A key that NormalizeTypedKey refuses is
// neither shown nor added.
void Echo(Screen& screen, std::string& answer, char key, MainMode mode) {
    if (const std::optional<char> typed = NormalizeTypedKey(key, mode)) {
        answer += *typed;
        screen.Print(Chr(*typed), colour::WhiteOnGreen);
    }
}

}  // namespace

std::optional<ModeEntry> AskMode(Screen& screen, InputReader& input, bool dual_port) {
    ShowMenu(screen, 1, dual_port ? DualPortModeMenu : ModeMenu, colour::Warning);
    const char key = input.ReadMenuKey();
    // '3' gives 3 and 'C' gives 12. Esc gives 27 - 48 = -21, which the range test below refuses.
    const int number = key <= '9' ? key - '0' : key - 'A' + 10;
    // With two ports the list ends at C, so D for HELL! is refused there.
    const int last = static_cast<int>(dual_port ? ModeEntry::PactorFec : ModeEntry::Hell);
    return number >= 1 && number <= last ? std::optional{static_cast<ModeEntry>(number)} : std::nullopt;
}

std::optional<std::string> AskSelcal(Screen& screen, InputReader& input, const TncControl& tncs) {
    screen.PrintAt(InputLine::Row, 30, "SELCAL ?       + = OLD [Esc] = CANCEL ", colour::YellowOnGreen);
    screen.MoveTo(InputLine::Row, 39);
    std::string selcal;
    // Fifteen characters may still be followed by Enter; a sixteenth ends the prompt with a beep
    // and no answer.
    while (Length(selcal) <= LongestSelcalAnswer) {
        const char key = input.ReadPromptKey();
        if (key == ascii::Esc) return std::nullopt;
        if (key == '+') return tncs.CalledSelcal();
        // Enter alone is a valid, empty answer. Six characters are cut to the first four, while
        // one to three lead to the beep below.
        if (key == ascii::Enter && (selcal.empty() || Length(selcal) >= SelcalLength))
            return Left(selcal, SelcalLength);
        if (key == ascii::Enter) break;
        Echo(screen, selcal, key, tncs.Mode().main);
    }
    screen.Beep();
    return std::nullopt;
}

std::optional<Band> AskBand(Screen& screen, InputReader& input, TncId tnc) {
    // The colour, like the label in the frame, tells the operator which TNC the question is for.
    const Colour colour = tnc == TncId::Tnc1 ? colour::Bright : WhiteOnBrown;
    screen.PrintAt(1, 1, Concat("╔═"_cp, LabelOf(tnc), " BAND══╦╦══"_cp, LabelOf(tnc), " WARC═╗"_cp), colour);
    ShowMenu(screen, 2, BandMenu, colour);
    return BandOfDigit(input.ReadMenuKey());
}

std::string AskNextCall(Screen& screen, InputReader& input, MainMode mode) {
    constexpr std::string_view Prompt = "Next Call**>>";
    screen.PrintAt(InputLine::Row, InputLine::NextCallColumn, Concat(Prompt, Blanks(15)), colour::YellowOnGreen);
    screen.Print("[Enter] key!!" + Blanks(14), Blinking(colour::WhiteOnGreen));
    screen.MoveTo(InputLine::Row, InputLine::NextCallColumn + Length(Prompt));
    for (std::string call;;) {
        const char key = input.ReadPromptKey();
        // A key below LowestCallCharacter ends the call and is itself dropped, as is the first key
        // after a call of full length. There is no separate cancel: the caller may get an empty or
        // a short call.
        if (key < LowestCallCharacter || Length(call) == LongestCall) return call;
        Echo(screen, call, key, mode);
    }
}

std::optional<std::string> AskInfoFile(Screen& screen, Keyboard& keyboard) {
    ShowMenu(screen, PageRows + 1, InfoMenu, {Hue::Grey, Hue::Magenta});
    // The menu stands in the HF window, so received text has to wait.
    const char key = keyboard.WaitForKey().character;
    // Key 2 gives INFO2.HAM; a key outside 1 to 4 cancels.
    return key >= '1' && key <= '4' ? std::optional{Concat("INFO", key, ".HAM")} : std::nullopt;
}

std::optional<Lines> ReadFileToSend(const Drives& drives, std::string_view name, int shortest) {
    try {
        // The length is tested before the file is read, so an overlong file is not loaded. Both
        // limits are inclusive: 10,000 passes and 10,001 does not.
        const std::int64_t length = drives.TestLength(name);
        return length >= shortest && length <= LongestFileToSend ? std::optional{drives.ReadLines(name)} : std::nullopt;
    } catch (const PcError&) {
        // To the caller a file that cannot be read looks the same as one of the wrong length.
        return std::nullopt;
    }
}

}  // namespace vesk::logger

/*
 * Edits on screen the one line of a message file that holds a contest's multiplier kinds, points
 * and country numbers. EditFlagLine copies that line into a FlagLine, and the menu and its
 * submenus change only this copy. Each round redraws the menu from it and hands one key first to
 * ApplyMenuKey, then to the submenu it may open. The file is saved after E has ended the loop.
 */
#include "tools/flag_editor.h"

#include <algorithm>

#include "tools/console.h"
#include "tools/message_work_file.h"

namespace vesk::tools {
namespace {

constexpr VerbHelp FlagHelp{"HAM_TNC2.HLP"};
constexpr int RulerRow = 17;
// Its 15 characters are also an offset: column n of the flag line stands in screen column 15 + n,
// both for the values printed again and for the cursor on a country digit.
constexpr std::string_view RulerLabel = "ROW 35 -->>    ";

struct Kind {
    std::string_view menu_line;  ///< it begins with the kind's letter
    // Points to the member of Multipliers that the kind switches, so that one loop over the table
    // can read or flip each of them.
    bool Multipliers::*on;
    std::string_view countries_label = {};
    Field countries = {1, 0};
};

/// In the order of their columns.
constexpr Kind Kinds[] = {
    {"Z....Zone 01 to 40", &Multipliers::zone},
    {"S....State/Province", &Multipliers::state},
    {"W....WPX prefix", &Multipliers::wpx},
    {"O....Once (not per band)", &Multipliers::once},
    {"M....Mixed (numbers or letters for State/Province in fixed position)", &Multipliers::mixed},
    {"D....DXCC list", &Multipliers::dxcc, "/ Country number(s) not counted ", flag_line::NotCountedCountries},
    {"C....Call-area", &Multipliers::call_area, "/ Country number(s) ", flag_line::CallAreaCountries},
};

/// A mixed exchange is a state, and leaves no room for a zone.
Multipliers Switched(Multipliers kinds, char letter) {
    for (const Kind& kind : Kinds) {
        if (kind.menu_line.starts_with(letter)) kinds.*kind.on = !(kinds.*kind.on);
    }
    // Judges the kinds after the toggle. With only the zone on, M gives mixed and state and takes
    // the zone away; Z after that brings the zone back and ends mixed, but leaves the state on.
    if ((letter == 'Z' && kinds.zone) || (letter == 'S' && !kinds.state)) kinds.mixed = false;
    if (letter == 'M' && kinds.mixed) {
        kinds.state = true;
        kinds.zone = false;
    }
    return kinds;
}

Multipliers KindsIn(const FlagLine& flags) { return MultipliersOf(FlagLineOf(flags.Text())); }

// Runs for every key of the main menu. One that belongs to no kind just writes the letters of the
// present kinds again.
void ApplyMenuKey(FlagLine& flags, char key) {
    const Multipliers kinds = Switched(KindsIn(flags), key);
    std::string letters;
    // The place in the table is the column in the field, and a comma fills the column of a kind
    // that is off: zone and DXCC list alone give "Z,,,,D,".
    for (const Kind& kind : Kinds) letters += kinds.*kind.on ? kind.menu_line.front() : ',';
    flags.Set(flag_line::Kinds, letters);
    if (key >= '0' && key <= '4') flags.Set(flag_line::Note, key);
}

void ShowRuler(Screen& screen, const FlagLine& flags, Colour of_values = colour::Normal) {
    constexpr std::string_view Labels[] = {
        "Contest ───────┘│  │││ ├────────┘ ├─────┘ └────────┬────┘ ├─────────────┘"_cp,
        "0=Digital 1=CW ─┘  │││ │          └Multi           │    ┌─┘              "_cp,
        "                   │││ │                           │    └Country not counted"_cp,
        "Points Own Country─┘││ ├Points multi for bands     └─────Country for call-area"_cp,
        "Points Own Conti.───┘│ └1,8 3,5 7 14 10 21 28 18 24 50"_cp,
        "Points DX────────────┘"_cp,
    };
    screen.SetColour(colour::Normal);
    screen.Clear();
    screen.PrintAt(RulerRow, 1, Concat(RulerLabel, flags.Text()));
    screen.PrintAt(RulerRow, Length(RulerLabel) + flag_line::Values.first, flags[flag_line::Values], of_values);
    screen.MoveTo(RulerRow + 1, 1);
    for (const std::string_view line : Labels) screen.PrintLine(line);
}

void ShowMainMenu(Screen& screen, const FlagLine& flags, const std::string& heading) {
    constexpr int CountriesColumn = 16;
    ShowRuler(screen, flags);
    screen.MoveTo(1, 1);
    screen.PrintLines({heading, "", "-------- M E N U --------"});
    for (const Kind& kind : Kinds) {
        if (KindsIn(flags).*kind.on) {
            screen.Print(kind.menu_line, colour::Bright);
            screen.MoveTo(screen.Cursor().row, CountriesColumn);
            screen.PrintLine(Concat(kind.countries_label, flags[kind.countries]), colour::Bright);
        } else {
            screen.PrintLine(kind.menu_line);
        }
    }
    screen.PrintLines({"X....Country numbers for DXCC list and Call-area(s)", "P....Points table", "E....SAVE and EXIT",
                       "-------------------------"});
    screen.PrintAt(PromptRow, 1, "Select from menu !!          E = Exit to DOS          H = Help", colour::Bright);
}

// The key is read here and does not reach ApplyMenuKey, so C, D and O can mean points in this menu
// and kinds in the main one. Any key that names no column ends EditPoints, not just Q.
std::optional<Field> AskPointsColumn(Pc& pc, const FlagLine& flags) {
    constexpr std::string_view Menu[] = {
        "--- POINTS MENU -----     QSO points = points X band-multi",
        "O....Own Country ───┐"_cp,
        "C....Own Continent  ├── points"_cp,
        "D....DX          ───┘"_cp,
        "0....1,8 Mhz     ───┐"_cp,
        "1....3,5 Mhz        │"_cp,
        "2....7   Mhz        │"_cp,
        "3....14  Mhz        ├── band-"_cp,
        "4....10  Mhz        │   multi."_cp,
        "5....21  Mhz        │"_cp,
        "6....28  Mhz        │"_cp,
        "7....18  Mhz        │"_cp,
        "8....24  Mhz        │"_cp,
        "9....50  Mhz     ───┘"_cp,
    };
    ShowRuler(pc.screen, flags, colour::Bright);
    pc.screen.MoveTo(2, 1);
    for (const std::string_view line : Menu) pc.screen.PrintLine(line, colour::Bright);
    pc.screen.Print("Q....Exit       Select from menu ???", colour::Bright);

    const char key = WaitUpperKey(pc);
    if (const std::optional<Band> band = BandOfDigit(key)) return flag_line::BandMultiplier(*band);
    switch (key) {
        case 'O': return flag_line::OwnCountryPoints;
        case 'C': return flag_line::OwnContinentPoints;
        case 'D': return flag_line::OtherContinentPoints;
        default: return std::nullopt;
    }
}

int AskPoints(Pc& pc) {
    constexpr int QuestionRow = 15;
    for (;; pc.screen.Beep()) {
        pc.screen.SetColour(colour::WhiteOnGreen);
        const std::string answer = AskOnRow(pc, QuestionRow, "Type number 0 to 99 ");
        const int number = WholeVal(answer);
        // Text that is no number is refused even if WholeVal finds a value in it; a blank answer
        // is let through to the range test.
        if ((IsBlank(answer) || IsNumber(answer)) && number >= 0 && number <= 99) return number;
    }
}

// A column holds one character, so a value is stored as the character that many places after '0':
// 7 becomes '7', and 12 becomes '<', code 48 + 12 = 60. The points menu returns after each value.
void EditPoints(Pc& pc, FlagLine& flags) {
    while (const std::optional<Field> column = AskPointsColumn(pc, flags)) flags.Set(*column, Chr('0' + AskPoints(pc)));
}

void ShowCountryList(Screen& screen, const FlagLine& flags) {
    ShowRuler(screen, flags);
    screen.MoveTo(5, 1);
    screen.PrintLines({
        "--NR--/-----Country----------",
        " 000  /  Country not selected",
        " 083  /  Italy",
        " 092  /  Japan",
        " 099  /  U.S.A",
        " 198  /  Canada",
        " 201  /  Australia",
        "-----------------------------",
    });
    screen.PrintAt(PromptRow, 1, "Type country numbers (refer to PREFIX.ASC)   [Enter] =  save and goto MENU     ");
}

void EditCountryNumbers(Pc& pc, FlagLine& flags) {
    // Both country fields are edited as one run of columns, which needs the call-area field to
    // stand first.
    constexpr Field Countries{flag_line::CallAreaCountries.first, flag_line::NotCountedCountries.last};
    constexpr int Digits = 3;
    // The clamp runs between two keys, so a step past either end is undone before the cursor is
    // set or a digit is written.
    for (int column = Countries.first;; column = std::clamp(column, Countries.first, Countries.last)) {
        ShowCountryList(pc.screen, flags);
        pc.screen.MoveTo(RulerRow, Length(RulerLabel) + column);
        const Key key = pc.keyboard.WaitForKey();
        // Offsets 0 to 2 are the digits of a number, 3 is the separator, and 4 begins the next
        // number. After a third digit the cursor stands on the separator, where digits beep until
        // an arrow key moves it on.
        const bool on_separator = (column - Countries.first) % (Digits + 1) == Digits;
        if (key == ascii::Enter) return;
        if (key.IsExtended()) {
            column += ColumnStep(key);
        } else if (IsDigit(key.character) && !on_separator) {
            flags.Set({column, column}, key.character);
            ++column;
        } else {
            pc.screen.Beep();
        }
    }
}

}  // namespace

void EditFlagLine(Pc& pc) {
    constexpr int BufferNameWidth = 15;
    constexpr Field EndMarker{59, 59};
    MessageWorkFile file = LoadMessageFile(pc, CurrentMessageFileName);
    const int row = file.RowOfItem(Item::Flags);
    const std::string heading =
        Concat("Text file = ", file.MessageFileName(),
               "  Contest name = ", Left(file.Row(file.RowOfItem(Item::BufferName)), BufferNameWidth));
    FlagLine flags{file.Row(row)};
    for (char key = 0; key != 'E';) {
        ShowMainMenu(pc.screen, flags, heading);
        key = Upper(pc.keyboard.WaitForKey().character);
        ApplyMenuKey(flags, key);
        if (key == 'H') ShowVerbHelp(pc, FlagHelp);
        if (key == 'X') EditCountryNumbers(pc, flags);
        if (key == 'P') EditPoints(pc, flags);
    }
    // The marker may have stood behind the columns that are kept, and the logger refuses a line without it.
    if (!Contains(flags.Text(), macro::EndOfInput)) flags.Set(EndMarker, macro::EndOfInput);
    file.Put(row, flags.Text());
    SaveMessageFile(pc, file);
}

}  // namespace vesk::tools

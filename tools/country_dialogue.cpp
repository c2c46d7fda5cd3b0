/*
 * Stops the re-score at a QSO whose country number is wrong and lets the operator type over it.
 * The screen row itself is the input buffer: keys are printed straight into the pointer field, and
 * Enter reads the field back. The legend and the question are drawn once, before the first key.
 */
#include "tools/country_dialogue.h"

#include <algorithm>

#include "logger/records/prefix_file.h"
#include "tools/console.h"
#include "tools/log_view.h"

namespace vesk::tools {
namespace {

constexpr Field Pointer = listed_row::CountryPointer;

void ShowBandModeLegend(Screen& screen) {
    // clang-format off
    constexpr std::string_view Legend[] = {
                      "╔═ BAND ══╦═══ MODE ═══╗"_cp,
                      "║ 0...1.8 ║ 1...CW     ║"_cp,
                      "║ 1...3.5 ║ 2...SSB    ║"_cp,
                      "║ 2...7   ║ 3...FM     ║"_cp,
                      "║ 3...14  ║ 4...RTTY   ║"_cp,
                      "║ 5...21  ║ 5...AMTOR  ║"_cp,
        "0123 56<------║ 6...28  ║ 6...PACTOR ║"_cp,
                      "╚═════════╣ 7...G-TOR  ║"_cp,
                                "╚════════════╝"_cp,
    };
    // clang-format on
    int row = 0;
    for (const std::string_view line : Legend) {
        // Lines are set against the right edge with the last column left free, so a shorter line
        // begins further right.
        screen.PrintAt(++row, ScreenColumns - Length(line), line, colour::WhiteOnGreen);
    }
}

void ShowQuestion(Screen& screen) {
    constexpr std::string_view Question[] = {
        "                                                                 │"_cp,
        "Error in country number.   Type E (Edit FREFIX.ASC)              │ "_cp,
        "If new country then type C and Country number ───────────────────┘"_cp,
        "If the affected Country is worked before then type blanks",
    };
    screen.ClearRows(ScoredQsoRow + 1, ScreenRows);
    screen.MoveTo(ScoredQsoRow + 2, 1);
    for (const std::string_view line : Question) screen.PrintLine(line, colour::Bright);
    screen.PrintLines({"", "Q = EXIT to DOS      E = Edit PREFIX.ASC      Enter = Continue"});
}

}  // namespace

// The first character is not part of the number: C123 gives 123, and blanks give 0.
int CountryNumberIn(std::string_view pointer) { return WholeVal(Mid(pointer, 2)); }

std::string CorrectCountryNumber(Pc& pc, const std::function<void()>& edit_prefix_file) {
    Screen& screen = pc.screen;
    screen.Beep();
    ShowBandModeLegend(screen);
    ShowQuestion(screen);
    // After the last character of the field the column stands one past it. A further character
    // then beeps and returns to the start, while a cursor key is clamped back into the field.
    for (int column = Pointer.first;;) {
        screen.MoveTo(ScoredQsoRow, column);
        const Key key = pc.keyboard.WaitForKey();
        const char typed = Upper(key.character);
        const std::string text = screen.TextAt(ScoredQsoRow, Pointer.first, Pointer.Width());
        // Tested first, since an extended key carries no typed character to go by.
        if (key.IsExtended()) {
            column = std::clamp(column + ColumnStep(key), Pointer.first, Pointer.last);
        } else if (typed == 'Q') {
            throw EndOfRun{};
        } else if (typed == 'E') {
            screen.MoveTo(ScreenRows - 4, 1);
            // The loop goes on afterwards, so the pointer still has to be confirmed with Enter.
            edit_prefix_file();
        } else if (typed == ascii::Enter && CountryNumberIn(text) <= country::HighestNumber) {
            screen.ClearRows(ScoredQsoRow + 1, ScreenRows);
            return text;
        } else if (column <= Pointer.last && (IsDigit(typed) || typed == pointer::NewCountry || typed == ' ')) {
            screen.Print(Chr(typed), colour::Bright);
            ++column;
        } else {
            screen.Beep();
            column = Pointer.first;
        }
    }
}

}  // namespace vesk::tools

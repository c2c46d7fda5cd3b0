/*
 * Pages through a text file, follows index characters and function keys to other pages or files,
 * and can write the text out as a list file. `RunPager` reads keys until an exit key comes and
 * passes the others to a `Pager`, which holds the open file's lines and the current page. A file
 * that cannot be shown or written raises a `Refusal`, which ends the pager with a message. Writing
 * a list file also ends the run, but through `EndOfRun`, which passes through `RunPager` uncaught.
 */
#include "help/pager.h"

#include <algorithm>

#include "help/help_text.h"
#include "platform/dialogue.h"

namespace vesk::help {
namespace {

// Twenty lines of text leave row 21 free above the footer, which starts at `FooterRow`.
constexpr int PageLength = 20;
constexpr int FooterRow = 22;
constexpr int ShortestHelpFile = 10;
// One letter and the extension, as in "A.LST", make five characters. `AskListFile` asks again
// after anything shorter.
constexpr int ShortestListName = 5;
constexpr Colour FooterColour{Hue::LightRed, Hue::Blue};

// Each row serves two lookups: `Handle` searches by key for the file to open, and `UsualListFile`
// by file for the name to offer.
struct FixedText {
    Scan key;
    std::string_view help_file;
    std::string_view list_file;
};

// clang-format off
constexpr FixedText FixedTexts[] = {
    {Scan::F1, MainHelpFile,  "VESKHELP.LST"},
    {Scan::F2, "README.HAM",  "README.LST"},
    {Scan::F3, "SOUND_C.HLP", "SOUND_C.LST"},
    {Scan::F4, "BUFFER.HLP",  "BUFFER.LST"},
    {Scan::F5, "README.OH",   "READ_OH.LST"},
    {Scan::F6, "README.DL",   "READ_DL.LST"},
    {Scan::F7, "README.FR",   "READ_FR.LST"},
    {Scan::F8, "README.SM",   "READ_SM.LST"},
};
// clang-format on

/// Ends the pager, because of a file that it cannot read or must not write.
struct Refusal {
    std::string text;
};

// The names are compared exactly. "README.DL" gives "READ_DL.LST", while a file outside the table
// gives an empty name, and then Enter alone is not accepted in `AskListFile`.
std::string_view UsualListFile(std::string_view help_file) {
    const auto* const fixed = std::ranges::find(FixedTexts, help_file, &FixedText::help_file);
    return fixed != std::end(FixedTexts) ? fixed->list_file : "";
}

/// "1"-"9", "A"-"Z" and "a"-"z" are the pages 1-61, behind page 0 with the index.
std::optional<int> PageOfIndex(char index) {
    // Space and '0' sort below '1' and so name no page, which `JumpTo` answers with a beep and the
    // top page.
    if (index < '1' || index > 'z') return std::nullopt;
    if (index <= '9') return index - '0';
    // The three runs join without a gap: '9' is 9, 'A' is 10, 'Z' is 35, 'a' is 36 and 'z' is 61.
    return index <= 'Z' ? index - 'A' + 10 : index - 'a' + 36;
}

/// Esc, and Alt with any letter.
bool IsExitKey(Key key) { return key.IsExtended() ? key.scan < Scan::F1 : key == ascii::Esc; }

void ExitPager(Pc& pc, std::string_view message) {
    pc.screen.SetColour(colour::Normal);
    StartRow(pc, PromptRow);
    pc.screen.PrintAt(PromptRow, 11, message, colour::Warning);
    pc.keyboard.WaitForKey();
}

// `page_` is always 0 or a page with at least one line. `ShowHelpPage` relies on this when it
// moves an iterator into `lines_`, so a new way of changing pages has to test `LinesFrom` first.
class Pager {
public:
    explicit Pager(Pc& pc) : pc_(pc) {}

    void OpenHelpFile(std::string_view name) {
        // The length is tested before any member changes. A missing file and one under ten bytes
        // are refused alike, and the refusal ends the pager even when it came from a function key.
        if (pc_.drives.TestLength(name) < ShortestHelpFile) throw Refusal{Concat(" File missing ", name)};
        help_file_ = name;
        lines_ = pc_.drives.ReadLines(name);
        ShowHelpPage(0);
    }

    void Handle(Key key) {
        const auto* const fixed = std::ranges::find(FixedTexts, key.scan, &FixedText::key);
        // Ordinary characters are sorted out first, so the scan code found in the table counts for
        // extended keys only. Extended keys without a meaning are ignored.
        if (!key.IsExtended()) {
            JumpTo(PageOfIndex(key.character));
        } else if (key == Scan::PgDn) {
            PageDown();
        } else if (key == Scan::PgUp) {
            ShowHelpPage(std::max(page_ - 1, 0));
        } else if (key == Scan::F10) {
            WriteListFile();
        } else if (fixed != std::end(FixedTexts)) {
            OpenHelpFile(fixed->help_file);
        }
    }

private:
    // Zero or less means that the page does not exist. With 45 lines, page 2 gives 5 and page 3
    // gives -15.
    int LinesFrom(int page) const { return Length(lines_) - page * PageLength; }

    void JumpTo(std::optional<int> page) {
        const bool exists = page && LinesFrom(*page) > 0;
        if (!exists) pc_.screen.Beep();
        ShowHelpPage(exists ? *page : 0);
    }

    void PageDown() {
        const int next = page_ + 1;
        if (LinesFrom(next) > 0) ShowHelpPage(next);
        // The beep marks the end of the text. With 45 lines, moving to page 2 shows its 5 lines
        // and beeps. With 40 lines, page 1 is full and silent, and the next PgDn stays there and
        // beeps.
        if (LinesFrom(next) < PageLength) pc_.screen.Beep();
    }

    void ShowHelpPage(int page) {
        page_ = page;
        ClearScreen(pc_, TextColour);
        const auto first = lines_.begin() + page * PageLength;
        std::for_each_n(first, std::min(LinesFrom(page), PageLength), [this](const auto& line) { ShowLine(line); });
        ShowFooter();
    }

    void ShowLine(std::string_view line) {
        for (const Span& span : SpansOf(line)) {
            // A span without a colour keeps the last one set, so a colour can run on over the
            // following lines of the page.
            if (span.colour) pc_.screen.SetColour(*span.colour);
            pc_.screen.Print(span.text);
        }
        pc_.screen.PrintLine();
    }

    void ShowFooter() {
        constexpr std::string_view Files = "F1=VESKHELP.HLP, F2=README.HAM, F3=SOUND_C.HLP, F4=BUFFER.HLP      ";
        Screen& screen = pc_.screen;
        screen.SetColour(FooterColour);
        screen.ClearRows(FooterRow, ScreenRows);  // long lines may have wrapped this far
        screen.PrintAt(FooterRow, 1,
                       "-------------------------------- Using Help: -----------------------------------");
        screen.PrintAt(FooterRow + 1, 1, "  PgUp and PgDn", colour::Bright);
        screen.Print("        or type Character of index ");
        screen.Print(" [1-9]   [A-Z]   [a-z]", colour::Bright);
        screen.PrintAt(FooterRow + 2, 1, "  Alt-Q/X = EXIT   Space = top", colour::Bright);
        screen.Print("          F10=Create file for hardcopy list");
        screen.PrintAt(ScreenRows, 1, Files);
        screen.Print(Right(help_file_, ScreenColumns - Length(Files)), colour::YellowOnGreen);
        screen.SetColour(TextColour);
        screen.MoveTo(ScreenRows, 1);
    }

    std::string AskListFile() {
        const std::string_view usual = UsualListFile(help_file_);
        for (;; pc_.screen.Beep()) {
            ClearScreen(pc_, colour::Bright);
            pc_.screen.PrintAt(10, 1, "List file  ");
            pc_.screen.Print(Concat("(Enter only = ", usual, ") "), colour::Warning);
            // Upper case is needed here because the ".LST" test in `WriteListFile` is
            // case-sensitive.
            const std::string answer = Upper(Ask(pc_, "????"));
            if (Length(answer) >= ShortestListName) return answer;
            if (answer.empty() && !usual.empty()) return std::string{usual};
        }
    }

    [[noreturn]] void WriteListFile() {
        const std::string list_file = AskListFile();
        if (!list_file.ends_with(".LST")) throw Refusal{"Wrong file-extension,  *.LST  excepted"};
        // The extension alone does not protect the text being shown, since a list file can itself
        // be open in the pager.
        if (pc_.drives.SameFile(list_file, help_file_)) throw Refusal{"Wrong file-name"};
        pc_.drives.WriteLines(list_file, ListFileOf(lines_));

        pc_.screen.Clear();
        for (const std::string& line : lines_) pc_.screen.PrintLine(WithoutEscapes(line));
        ExitPager(pc_, list_file + " is ready for printer  73s bye ");
        throw EndOfRun{};
    }

    Pc& pc_;
    std::string help_file_;
    Lines lines_;
    int page_ = 0;
};

}  // namespace

ExitStatus RunPager(Pc& pc, std::string_view help_file) {
    try {
        Pager pager{pc};
        pager.OpenHelpFile(help_file);
        for (Key key = pc.keyboard.WaitForKey(); !IsExitKey(key); key = pc.keyboard.WaitForKey()) pager.Handle(key);
        return ExitStatus::Done;
    } catch (const Refusal& refusal) {
        return FailAfter([&] { ExitPager(pc, refusal.text); });
    }
}

}  // namespace vesk::help

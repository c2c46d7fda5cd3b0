#include "platform/code_page.h"

#include <algorithm>
#include <iterator>

#include "platform/text.h"

namespace vesk {
namespace {

void AppendGlyph(std::string& utf8, char code) {
    const char32_t glyph = code_page::Glyphs[code];
    const auto continuation = [glyph](int shift) { return static_cast<char>(0x80 | (glyph >> shift & 0x3F)); };
    if (glyph < 0x80) {
        utf8 += static_cast<char>(glyph);
    } else if (glyph < 0x800) {
        utf8 += {static_cast<char>(0xC0 | glyph >> 6), continuation(0)};
    } else {
        utf8 += {static_cast<char>(0xE0 | glyph >> 12), continuation(6), continuation(0)};
    }
}

// The letters with marks, and what they are without them.
constexpr std::u32string_view MarkedLetters = U"ÇüéâäàåçêëèïîìÄÅÉôöòûùÿÖÜƒáíóúñÑ";
constexpr std::string_view PlainLetters = "CueaaaaceeeiiiAAEooouuyOUfaiounN";
static_assert(MarkedLetters.size() == PlainLetters.size());
// Their marks as they follow the plain letter where a text is written decomposed; ƒ has none.
constexpr std::u32string_view MarksOfLetters =
    U"\u0327\u0308\u0301\u0302\u0308\u0300\u030A\u0327\u0302\u0308\u0300\u0308\u0302\u0300\u0308\u030A\u0301"
    U"\u0302\u0308\u0300\u0302\u0300\u0308\u0308\u0308 \u0301\u0301\u0301\u0301\u0303\u0303";
static_assert(MarksOfLetters.size() == MarkedLetters.size());

struct Ligature {
    char32_t letter;
    std::string_view ascii;
};
constexpr Ligature Ligatures[] = {{U'æ', "ae"}, {U'Æ', "AE"}, {U'ß', "ss"}};

void AppendAscii(std::string& ascii, char code) {
    if (code < ascii::Delete && !IsControl(code)) {
        ascii += code;
        return;
    }
    const char32_t glyph = code_page::Glyphs[code];
    if (const std::size_t found = MarkedLetters.find(glyph); found != std::u32string_view::npos) {
        ascii += PlainLetters[found];
        return;
    }
    const Ligature* const ligature = std::ranges::find(Ligatures, glyph, &Ligature::letter);
    ascii += ligature == std::end(Ligatures) ? " " : ligature->ascii;
}

/// True for a capital, also one with a mark, false for a small letter, nothing for what is no letter.
std::optional<bool> IsCapital(char code) {
    std::string ascii;
    AppendAscii(ascii, code);
    if (!IsLetter(ascii.front())) return std::nullopt;
    return ascii.front() == Upper(ascii.front());
}

/// "GROßE" is written "GROSSE", and "Straße" "Strasse".
bool IsAmongCapitals(std::string_view text, std::size_t at) {
    const std::optional<bool> before = at > 0 ? IsCapital(text[at - 1]) : std::nullopt;
    const std::optional<bool> after = at + 1 < text.size() ? IsCapital(text[at + 1]) : std::nullopt;
    return (before || after) && before.value_or(true) && after.value_or(true);
}

// Windows-1252 in 80h-9Fh; ISO 8859-1 from A0h on is Unicode. U+FFFD stands where Windows-1252 has no character.
constexpr std::u32string_view Windows1252Signs = U"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
static_assert(Windows1252Signs.size() == 32);

// The letters and signs of names that the code page lacks, and the nearest that it holds: the letter without its mark,
// a plain quote or dash, a blank for the no-break space.
constexpr std::u32string_view UnheldLetters =
    U"ÀÁÂÃÈÊËÌÍÎÏÒÓÔÕÙÚÛÝãõýĀāĂăĄąĆćĈĉĊċČčĎďĒēĔĕĖėĘęĚěĜĝĞğĠġĢģĤĥĨĩĪīĬĭĮįİĴĵĶķĹĺĻļĽľŃńŅņŇňŌōŎŏŐőŔŕŖŗŘřŚśŜŝŞşŠš"
    U"ŢţŤťŨũŪūŬŭŮůŰűŲųŴŵŶŷŸŹźŻżŽžȘșȚț"
    U"ÐØðøĐđĦħıĸĿŀŁłŉŊŋŦŧſ"
    U"‘’‚‛“”„‟‐‑–—‹›ˆ˜\u00A0";
constexpr std::string_view NearestLetters =
    "AAAAEEEIIIIOOOOUUUYaoyAaAaAaCcCcCcCcDdEeEeEeEeEeGgGgGgGgHhIiIiIiIiIJjKkLlLlLlNnNnNnOoOoOoRrRrRrSsSsSsSs"
    "TtTtUuUuUuUuUuUuWwYyYZzZzZzSsTt"
    "DOdoDdHhikLlLlnNnTts"
    "''''\"\"\"\"----<>^~ ";
static_assert(UnheldLetters.size() == NearestLetters.size());
constexpr Ligature UnheldLigatures[] = {{U'Œ', "OE"}, {U'œ', "oe"}, {U'Ĳ', "IJ"}, {U'ĳ', "ij"},
                                        {U'Þ', "Th"}, {U'þ', "th"}, {U'…', "..."}};

// The letters of Latin Extended-B and Latin Extended Additional, which Vietnamese and pinyin names use, from the
// first of each block on: the nearest letter that the code page holds as their marks come off one by one ("ễ" "ê",
// "ự" "u", "ǚ" "ü"), and "?" for one that has none.
struct MarkedBlock {
    char32_t first;
    std::u32string_view nearest;
};
constexpr MarkedBlock MarkedBlocks[] = {
    {U'\u0180',
     U"??????????????????ƒ?????????????Oo?????????????Uu???????????????"
     U"?????????????AaIiOoUuÜüÜüÜüÜü?ÄäAaÆæ??GgKkOoOo??j???Gg??NnÅåÆæ??"
     U"AaAaEeEeIiIiOoOoRrRrUuUuSsTt??Hh??????AaEeÖöOoOoOoYy"},
    {U'\u1E00',
     U"AaBbBbBbÇçDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiIïKkKkKkLlLlLlLlMm"
     U"MmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRrSsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVv"
     U"WwWwWwWwWwXxXxYyZzZzZzhtwy??????AaAaAâAâAâAâAaAaAaAaAaAaEeEeEeEê"
     U"EêEêEêEeIiIiOoOoOôOôOôOôOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy"},
};

/// A combining mark after its letter, as some systems write names ("u" U+0308 for "ü"), joins the letter where the code
/// page holds the two as one, and falls away elsewhere: the letter is then the nearest that it holds. False for what is
/// no such mark.
bool AppendMark(std::string& text, char32_t character) {
    constexpr char32_t FirstMark = U'\u0300';
    constexpr char32_t LastMark = U'\u036F';
    if (character < FirstMark || character > LastMark) return false;
    for (std::size_t at = 0; at < MarksOfLetters.size(); ++at) {
        if (!text.empty() && MarksOfLetters[at] == character && PlainLetters[at] == text.back()) {
            text.back() = *code_page::FromUnicode(MarkedLetters[at]);
            break;
        }
    }
    return true;
}

std::optional<char> NearestOfMarked(char32_t character) {
    for (const auto& [first, nearest] : MarkedBlocks) {
        if (character < first || character - first >= nearest.size() || nearest[character - first] == U'?') continue;
        return code_page::FromUnicode(nearest[character - first]);
    }
    return std::nullopt;
}

/// A no-break space, which the code page keeps at FFh, stands in a name as a blank. A control code is held for a
/// character only where `control_held`.
void AppendNearest(NearestText& nearest, char32_t character, bool control_held) {
    constexpr char32_t NoBreakSpace = U'\u00A0';
    const std::optional<char> code = character == NoBreakSpace ? std::nullopt : code_page::FromUnicode(character);
    if (code && (control_held || !IsControl(*code))) {
        nearest.text += *code;
    } else if (const std::size_t found = UnheldLetters.find(character); found != std::u32string_view::npos) {
        nearest.text += NearestLetters[found];
    } else if (const Ligature* const ligature = std::ranges::find(UnheldLigatures, character, &Ligature::letter);
               ligature != std::end(UnheldLigatures)) {
        nearest.text += ligature->ascii;
    } else if (const std::optional<char> marked = NearestOfMarked(character)) {
        nearest.text += *marked;
    } else if (!AppendMark(nearest.text, character)) {
        nearest.text += '?';
        ++nearest.lost;
    }
}

}  // namespace

char32_t Windows1252Character(char byte) {
    constexpr char FirstSign = '\x80';
    constexpr char FirstLatin1 = '\xA0';
    if (byte < FirstSign || byte >= FirstLatin1) return byte;
    return Windows1252Signs[byte - FirstSign];
}

NearestText NearestFromWindows1252(std::string_view text) {
    NearestText nearest;
    for (const char byte : text) AppendNearest(nearest, Windows1252Character(byte), byte <= ascii::Delete);
    return nearest;
}

NearestText NearestFromUtf8(std::string_view utf8) {
    NearestText nearest;
    while (!utf8.empty()) AppendNearest(nearest, code_page::TakeUtf8(utf8).value_or(U'\uFFFD'), true);
    return nearest;
}

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const std::optional<char32_t> character = code_page::TakeUtf8(utf8);
        text += character ? code_page::FromUnicode(*character).value_or('?') : '?';
    }
    return text;
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    for (const char code : text) {
        if (code < 0x80) {
            utf8 += code;
        } else {
            AppendGlyph(utf8, code);
        }
    }
    return utf8;
}

std::string ToGlyphs(std::string_view text) {
    std::string utf8;
    for (const char code : text) AppendGlyph(utf8, code);
    return utf8;
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == "ß"_ch && IsAmongCapitals(text, at)) {
            ascii += "SS";
        } else {
            AppendAscii(ascii, text[at]);
        }
    }
    return ascii;
}

}  // namespace vesk

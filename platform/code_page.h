// Code page 437, the character set of every text in the suite: on the screen, in the files and on the ports.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vesk {

static_assert(std::is_unsigned_v<char>, "characters are compared by their codes 0-255: build with -funsigned-char");

namespace code_page {

inline constexpr std::u32string_view Glyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(Glyphs.size() == 256);

/// The length of the UTF-8 character that begins with `lead`.
constexpr std::size_t Utf8Length(char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

/// Takes the first character off a UTF-8 text that is not empty; nothing where the text is no UTF-8 there.
constexpr std::optional<char32_t> TakeUtf8(std::string_view& text) {
    const char lead = text.front();
    const std::size_t length = Utf8Length(lead);
    text.remove_prefix(1);
    if (length == 1) return lead < 0x80 ? std::optional{char32_t{lead}} : std::nullopt;
    char32_t character = lead & (0x7FU >> length);
    for (std::size_t taken = 1; taken < length; ++taken) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

constexpr std::optional<char> FromUnicode(char32_t character) {
    const std::size_t code = character < 0x80 ? character : Glyphs.find(character);
    if (code == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(code);
}

/// A string literal converted by the compiler. A character that the code page lacks does not compile.
template <std::size_t Capacity>
struct Literal {
    std::array<char, Capacity> bytes{};
    std::size_t size = 0;

    constexpr Literal(const char (&utf8)[Capacity]) {
        for (std::string_view rest{utf8, Capacity - 1}; !rest.empty();) {
            bytes[size++] = FromUnicode(TakeUtf8(rest).value()).value();
        }
    }
};

template <Literal Text>
inline constexpr auto Stored = Text;

}  // namespace code_page

/// A text written with its real glyphs: "╔═TNC-1 BAND══╗"_cp.
template <code_page::Literal Text>
constexpr std::string_view operator""_cp() {
    return {code_page::Stored<Text>.bytes.data(), Text.size};
}

/// One character written with its real glyph: "▀"_ch.
template <code_page::Literal Text>
constexpr char operator""_ch() {
    static_assert(Text.size == 1);
    return Text.bytes[0];
}

/// Characters that the code page lacks become "?".
std::string FromUtf8(std::string_view utf8);

/// The character of a byte in Windows-1252 (ISO 8859-1 with letters and signs in 80h-9Fh), U+FFFD for the five bytes
/// that it leaves unused.
char32_t Windows1252Character(char byte);

/// A name as the code page holds it.
struct NearestText {
    std::string text;
    int lost = 0;  ///< the characters that became "?"
};

/// For names that other programs write in UTF-8: a letter that the code page lacks becomes the nearest that it holds
/// ("Ł" "L", "ř" "r", "Ø" "O", "’" "'"), and "?" where there is none (Cyrillic, CJK).
NearestText NearestFromUtf8(std::string_view utf8);

/// The same for names that Windows programs write, in Windows-1252; a sign that the code page holds only where a
/// control code stands becomes "?" as well.
NearestText NearestFromWindows1252(std::string_view text);

/// For files and names: control codes stay what they are.
std::string ToUtf8(std::string_view text);

/// For the eye: control codes become their pictures, so the result cannot steer a terminal.
std::string ToGlyphs(std::string_view text);

/// For files that hold printable ASCII alone: a letter with a mark becomes the letter without it, "ß" becomes "ss" (or
/// "SS" among capitals), and a character that has no ASCII form becomes a blank.
std::string ToAscii(std::string_view text);

}  // namespace vesk

#include "platform/code_page.h"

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

}  // namespace

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) text += code_page::FromUnicode(code_page::TakeUtf8(utf8)).value_or('?');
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

}  // namespace vesk

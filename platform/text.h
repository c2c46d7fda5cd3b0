// Texts and numbers as the screens and files hold them. Columns count from 1, and asking for columns that a text
// does not have is never an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace vesk {

namespace ascii {
inline constexpr char CtrlC = 3;
inline constexpr char CtrlD = 4;
inline constexpr char Bell = 7;
inline constexpr char Backspace = 8;
inline constexpr char Tab = 9;
inline constexpr char Lf = 10;
inline constexpr char FormFeed = 12;
inline constexpr char Cr = 13;
inline constexpr char Enter = Cr;
inline constexpr char CtrlZ = 26;
inline constexpr char Esc = 27;
inline constexpr char Delete = 127;
}  // namespace ascii

inline constexpr std::string_view CrLf = "\r\n";

using Lines = std::vector<std::string>;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
/// A control code of ASCII, which code page 437 shows as a glyph.
constexpr bool IsControl(char c) { return c < ' ' || c == ascii::Delete; }
constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool IsLetter(char c) { return Upper(c) >= 'A' && Upper(c) <= 'Z'; }

/// The size of a text or list as the signed number that rows and columns are.
template <class Range>
constexpr int Length(const Range& range) {
    return static_cast<int>(std::size(range));
}

/// Joins texts and characters of any kind: Concat("CW.", code, '/').
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    (text += ... += pieces);
    return text;
}

std::string Chr(int code);
std::string Repeat(char character, int count);
std::string Blanks(int count);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

std::string Left(std::string_view text, int count);
std::string Right(std::string_view text, int count);
std::string Mid(std::string_view text, int column);
std::string Mid(std::string_view text, int column, int count);
/// A blank outside the text.
char CharAt(std::string_view text, int column);
/// The text before its first character below `lowest`; by default that is its first word.
std::string LeadingRun(std::string_view text, char lowest = '!');

std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Without(std::string_view text, char unwanted);
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
bool Contains(std::string_view text, char character);

/// Exactly `width` characters: blanks are added behind, or the end is cut off.
std::string LeftJustified(std::string_view text, int width);
/// Exactly `width` characters: blanks are added in front, or the beginning is cut off.
std::string RightJustified(std::string_view text, int width);

/// The pieces between separators; empty ones are left out.
Lines Split(std::string_view text, char separator = ' ');
/// The lines of a text file. They may end in CR LF or LF alone, and a closing Ctrl-Z is not text.
Lines SplitLines(std::string_view bytes);
/// Every line followed by CR LF.
std::string JoinLines(const Lines& lines);
/// A sentence in lines of at most `width` characters, broken at blanks; only a longer word is cut. A sentence that
/// fits stays as it is.
Lines BrokenAtBlanks(std::string_view text, int width);

/// The digits behind a sign place: " 2", "-2".
std::string NumText(std::int64_t number);
/// A number printed directly, which also has a blank behind it: " 2 ".
std::string Printed(std::int64_t number);
/// The "####" format: right-justified, and wider when the number needs it.
std::string InPlaces(std::int64_t number, int places);
/// At least `digits` digits: "007".
std::string ZeroPadded(std::int64_t number, int digits);

/// The number at the start of a text; 0 when there is none.
double Val(std::string_view text);
/// `Val` to the nearest whole number, held within nine digits so that arithmetic on it is safe.
int WholeVal(std::string_view text);
/// True when the whole text, blanks around it aside, is one number.
bool IsNumber(std::string_view text);

}  // namespace vesk

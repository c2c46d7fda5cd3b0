#include "logger/scoring/wpx_prefix.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/text.h"

namespace vesk {
namespace {

constexpr int LongestPrefix = 5;

/// The part of a call that tells where the station is.
struct Location {
    std::string part;
    std::optional<char> suffix_digit;  ///< "/2" moves the station into another call area
};

Location LocationOf(std::string_view call) {
    constexpr std::array<std::string_view, 9> NoPlace = {"", "P", "MM", "M", "A", "J", "E", "G", "QRP"};
    const std::size_t slash = call.find('/');
    if (slash == std::string_view::npos) return {std::string{call}, std::nullopt};

    const std::string leading{call.substr(0, slash)};
    const std::string trailing = LeadingRun(call.substr(slash + 1), '0');
    if (leading.size() <= trailing.size() || std::ranges::count(NoPlace, trailing) > 0) return {leading, std::nullopt};
    if (trailing.size() == 1 && IsDigit(trailing.front())) return {leading, trailing.front()};
    return {trailing, std::nullopt};
}

}  // namespace

CallPrefix WpxPrefix(std::string_view call) {
    const auto [part, suffix_digit] = LocationOf(Upper(call));
    const auto is_letter = [](char c) { return c > '9'; };

    // The first character is taken whatever it is (4X4AB); behind it stand letters until the prefix has two.
    std::string text = Left(part, 1);
    int position = 2;
    for (; is_letter(CharAt(part, position)) && std::ranges::count_if(text, is_letter) < 2; ++position) {
        text += CharAt(part, position);
    }

    const char next = CharAt(part, position);
    if (next < '0') return {text + '0', '0'};
    if (suffix_digit || is_letter(next)) return {text + suffix_digit.value_or('0'), suffix_digit.value_or('0')};
    for (; position <= LongestPrefix && IsDigit(CharAt(part, position)); ++position) text += CharAt(part, position);
    return {text, next};
}

}  // namespace vesk

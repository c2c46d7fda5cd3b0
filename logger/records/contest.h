// The table of all contests. A contest is stored as two characters, the contest char and the mode char, in the log
// header and in the message file's flag line.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vesk {

/// The mode char.
enum class ContestMode : char { Digital = '0', Cw = '1', Ssb = '2' };

/// Digital contests are 1-24. CW and SSB contests have the same chars and are 31-54, not all of which have a name.
// clang-format off
enum class Contest {
    Tara = 1, CqRjWw, OkDx, Scc, Everyday, ArrlRoundup, BartgSpring, BartgSprint, XeRtty, Volta, Anarts, Sartg,
    Jarts, Waedc, EaRtty, SpDx, Wpx, SartgNewYear, NaQsoParty, PileUp, Ari, RussianRtty, Unknown, Ukrainian,

    Sac = 31, CqWw, VkZl, ArrlDx, OhTest = 36, Nrau, AllAsia = 39, WpxCw = 47, Ref, UnknownCw = 53, UkrainianCw,
};
// clang-format on

/// Everyday and pile-up QSOs are the same in every mode, and are no contest.
constexpr bool IsContest(Contest contest) { return contest != Contest::Everyday && contest != Contest::PileUp; }
/// Whether a QSO's points come from the zone-points line.
constexpr bool ScoresByZone(Contest contest) { return contest == Contest::Volta || contest == Contest::Anarts; }

/// Anything but "1" and "2" is digital.
ContestMode ContestModeOf(char mode_char);
/// Nothing for a char outside "1"-"9", "A"-"O".
std::optional<Contest> ContestOf(char contest_char, ContestMode mode);
char ContestChar(Contest contest);

/// A line of the contest menus. The message template is "CW." + code.
struct ContestChoice {
    char key;
    std::string_view menu_text;  ///< empty: the key is taken, but not shown
    std::string_view code;
    std::span<const ContestChoice> sub_menu = {};  ///< its codes replace this one
};

/// The code of a sub-menu key that stands for no contest.
inline constexpr std::string_view NoTemplateCode = "XXX";

/// The 24 choices of a mode, in the order of their keys.
std::span<const ContestChoice> ContestTable(ContestMode mode);
const ContestChoice* FindContestChoice(std::span<const ContestChoice> menu, char key);

}  // namespace vesk

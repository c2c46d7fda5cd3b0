// A QSL card as the bytes for a matrix printer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/qsl_list.h"

namespace vesk::tools {

inline constexpr int MostQsosPerCard = 5;
inline constexpr int TitleWidth = 25;

/// The text at the left of a card.
using QslTitle = std::array<Record<TitleWidth>, 5>;

/// The QSOs with one station that share a card.
using QslCard = std::vector<QslLine>;

struct CardLayout {
    int qsos_per_card = MostQsosPerCard;
    bool double_high = false;
};

QslTitle DefaultQslTitle(std::string_view own_call);
std::vector<QslCard> GroupIntoCards(const std::vector<QslLine>& lines, int qsos_per_card);

/// A QSO in the table of a card, without the edges of the table.
std::string QsoFields(const QslLine& line);
std::string CardBytes(const QslCard& card, const std::optional<std::string>& name, const QslTitle& title,
                      CardLayout layout);

}  // namespace vesk::tools

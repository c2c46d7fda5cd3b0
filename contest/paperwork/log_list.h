// The printable copy of a log: pages of 57 QSOs, each line 80 columns wide.
#pragma once

#include <optional>
#include <string>

#include "contest/paperwork/contest_log.h"

namespace vesk::contest {

/// What was sent behind the report, which the log does not hold: a fixed text or one of the two keys below.
struct SentMessages {
    static constexpr std::string_view QsoNumberKey = "1";
    static constexpr std::string_view TimeKey = "2";

    std::string second;
    std::string third;
};

/// The list of one band or of all; none for a band without QSOs. It breaks off at a row without a mode digit.
Lines LogListLines(const ContestLog& log, const SentMessages& sent, std::optional<Band> band, std::string_view year);

}  // namespace vesk::contest

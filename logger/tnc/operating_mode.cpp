/*
 * Gives an operating mode its log mode, name, speed text and next lower report. LabelOf serves
 * both the log mode and the name, so that the two cannot disagree. The tables are indexed by enum
 * values or by the speed index, and their order has to follow these.
 */
#include "logger/tnc/operating_mode.h"

namespace vesk::logger {
namespace {

struct ModeLabel {
    Mode logged_as;
    std::string_view name;
};

// In the order of MainMode. Digital has no entry, since LabelOf then reads the submode table.
constexpr std::array<ModeLabel, 3> MainModes = {{{Mode::Cw, "    CW"}, {Mode::Ssb, "   SSB"}, {Mode::Psk31, " PSK31"}}};
constexpr std::array<ModeLabel, 10> Submodes = {{{Mode::Cw, "    CW"},
                                                 {Mode::Rtty, "  RTTY"},
                                                 {Mode::Amtor, " AMTOR"},
                                                 {Mode::Amtor, "LAMTOR"},
                                                 {Mode::Amtor, " A-FEC"},
                                                 {Mode::Pactor, "PACTOR"},
                                                 {Mode::Pactor, "LISTEN"},
                                                 {Mode::Gtor, " G-TOR"},
                                                 {Mode::Amtor, " AMTOR"},
                                                 {Mode::Pactor, " P-FEC"}}};

using Speeds = std::array<std::string_view, OperatingMode::FastestSpeed>;
constexpr Speeds BaudTable = {"45 ", "50 ", "57 ", "75 ", "100", "110", "150", "200", "300"};
constexpr Speeds CwSpeedTable = {"18", "20", "22", "24", "27", "31", "35", "40", "46"};
// The PTC-II counts characters a minute, not words.
constexpr Speeds PtcCwSpeeds = {"50", "55", "60", "65", "72", "80", "89", "98", "115"};
// Differs from the table above at speeds 5 and 6 only, with 70 and 78 for 72 and 80.
constexpr Speeds PtcCwSpeedsBesideDualPort = {"50", "55", "60", "65", "70", "78", "89", "98", "115"};

ModeLabel LabelOf(const OperatingMode& mode) {
    // Has to come first: HELL is chosen with PSK31 as its main mode and would get that label.
    if (mode.hell) return {Mode::Hell, "  HELL"};
    return mode.main == MainMode::Digital ? Submodes.at(static_cast<std::size_t>(mode.submode))
                                          : MainModes.at(static_cast<std::size_t>(mode.main));
}

}  // namespace

Mode OperatingMode::LogMode() const { return LabelOf(*this).logged_as; }
std::string_view OperatingMode::Name() const { return LabelOf(*this).name; }

std::string OperatingMode::SpeedText(const TncSetup& setup, TncId tnc) const {
    // The other submodes have no speed table, so their text is the bare index.
    if (!IsKeyedByHand(submode)) return std::to_string(speed_index);
    const Speeds& ptc = setup.IsDualPort() ? PtcCwSpeedsBesideDualPort : PtcCwSpeeds;
    // SSB would read the baud table too, as CW alone has word speeds.
    const Speeds& table = main != MainMode::Cw ? BaudTable : setup.IsPtc(tnc) ? ptc : CwSpeedTable;
    return std::string{table.at(static_cast<std::size_t>(speed_index - 1))};
}

void OperatingMode::StepRstDown() {
    // Each step takes three characters: "59" is found at 0, and 0 + 3 leads to "58". The second
    // "59" closes the ring after "44". The report has to begin with one of these pairs, or there
    // is no place to step from.
    constexpr std::string_view Steps = "59 58 57 56 55 54 44 59";
    const std::size_t now = Steps.find(Left(rst_sent, 2));
    rst_sent = Concat(Steps.substr(now + 3, 2), DefaultRst(LogMode()).back());
}

}  // namespace vesk::logger

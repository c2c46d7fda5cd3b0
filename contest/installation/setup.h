// All that the operator tells the installation.
#pragma once

#include <string>

#include "contest/installation/contest_menu.h"

namespace vesk::contest {

/// What is sent behind the report, by its key in the menu. Any other key stands for nothing.
enum class ExchangeItem : char {
    None = 0,
    QsoNumber = 'A',
    Zone = 'B',
    Age = 'C',
    Power = 'D',
    State = 'E',
    Time = 'F',
    Name = 'G',
};

struct Exchange {
    ExchangeItem first = ExchangeItem::QsoNumber;
    ExchangeItem second = ExchangeItem::None;
    std::string zone_or_age;
    std::string power;
    std::string state;
    std::string operator_name;
    std::string qth;

    bool Has(ExchangeItem item) const { return first == item || second == item; }
};

struct Setup : ContestSelection {
    std::string contest_name;
    std::string call;
    std::string template_name;
    bool use_generator = false;  ///< or else the template's messages stay as they are
    Exchange exchange;

    // The contests of a sub-menu whose exchange is not that of its first line.
    bool IsTaraPsk() const { return template_name == "CW.BAP"; }
    bool IsMillenniumPsk() const { return template_name == "CW.SAA"; }
};

}  // namespace vesk::contest

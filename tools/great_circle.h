#pragma once

#include <string>

namespace vesk::tools {

/// In degrees. North and west are positive.
struct Location {
    double latitude;
    double longitude;

    bool operator==(const Location&) const = default;
};

struct Heading {
    int degrees;
    int kilometres;
};

Heading GreatCircle(Location from, Location to);

/// As a prefix record holds it: "300-6732 ".
std::string BearingField(Heading heading);

}  // namespace vesk::tools

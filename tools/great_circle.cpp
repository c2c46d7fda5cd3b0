#include "tools/great_circle.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace vesk::tools {
namespace {

constexpr double DegreesPerRadian = 57.29577951308238;
constexpr double KilometresPerDegree = 111;

// The prefix files hold figures that were rounded with these two, in single precision.
constexpr double RightAngle = 1.57079F;
constexpr double Nudge = 5E-07F;

double ArcCos(double cosine) { return RightAngle - std::asin(std::clamp(cosine, -1.0, 1.0)); }
int Whole(double value) { return static_cast<int>(std::abs(std::lround(value))); }

}  // namespace

Heading GreatCircle(Location from, Location to) {
    if (from == to) return {0, 0};
    const double own = from.latitude / DegreesPerRadian;
    const double other = (to.latitude + Nudge) / DegreesPerRadian;
    const double eastward = (from.longitude - to.longitude + Nudge) / DegreesPerRadian;

    const double cos_arc = std::sin(own) * std::sin(other) + std::cos(own) * std::cos(other) * std::cos(eastward);
    const double arc = ArcCos(cos_arc);

    // At a pole the quotient is 0 / 0. Its limit is the bearing seen from just beside the pole, on the own meridian.
    const double cos_bearing = std::abs(from.latitude) == 90
                                   ? -std::sin(own) * std::cos(eastward)
                                   : (std::sin(other) - std::sin(own) * cos_arc) / (std::sin(arc) * std::cos(own));
    const double bearing = ArcCos(cos_bearing) * DegreesPerRadian;
    return {.degrees = Whole(std::sin(eastward) < 0 ? 360 - bearing : bearing),
            .kilometres = Whole(KilometresPerDegree * arc * DegreesPerRadian)};
}

std::string BearingField(Heading heading) {
    return Concat(InPlaces(heading.degrees, 3), '-', LeftJustified(std::to_string(heading.kilometres), 5));
}

}  // namespace vesk::tools

/*
 * Turns floats into interface text, either rounded or without needless decimals.
 */
#include "game/ui/MathDeal.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string MathDeal::MathRoundToString(float f) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(f))));
}

std::string MathDeal::HideZeroToString(float f) {
    const double truncated = std::trunc(static_cast<double>(f));
    if (std::fabs(static_cast<double>(f) - truncated) < 0.000001) return std::to_string(static_cast<long long>(truncated));
    char buf[32];
    // Seven significant digits without trailing zeros: 1.50 becomes "1.5".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
    return buf;
}

}  // namespace game

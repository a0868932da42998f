#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace kornavale::ofx {

// The integer part of value + 0.5, which is how a time becomes a frame number. Safe on whatever a host sends.
inline int NearestInteger(double value) {
    constexpr double LIMIT = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value + 0.5, -LIMIT, LIMIT));
}

}  // namespace kornavale::ofx

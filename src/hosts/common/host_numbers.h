// Numbers as hosts send them, turned into ours. Each function is safe on whatever a host may send.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/maths.h"

namespace kornavale {

// The nearest whole number, a half going up, held to what an int can hold.
inline int NearestInteger(double value) {
    constexpr double LIMIT = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(std::floor(value + 0.5), -LIMIT, LIMIT));
}

// The frame that shows at a host's time, before the first as after it: a time halfway shows the later frame.
inline int FrameAtTime(double time) { return NearestInteger(time); }

// A coordinate of the sample point, kept to what After Effects' fixed-point numbers can hold.
inline float WithinReach(float pixels) {
    constexpr float FARTHEST_PIXEL = 32767;
    return Clamp(pixels, -FARTHEST_PIXEL, FARTHEST_PIXEL);
}

// One scale for a frame that is rendered at these shares of its full width and height.
inline float RenderScaleOf(double across, double down) {
    return across > 0 && down > 0 ? static_cast<float>(std::sqrt(across * down)) : 1;
}

}  // namespace kornavale

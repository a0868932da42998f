#pragma once

#include "base/rgb.h"

namespace kornavale {

// Channels closer together than this have no hue to speak of.
inline constexpr float SMALLEST_HUE_SPAN = 0.001f;

KORNAVALE_PIXEL_BEGIN

// The HSV hue in sixths of a turn, 0..6: red, yellow, green, cyan, blue, magenta.
template <class F>
KORNAVALE_PIXEL F HueSextants(const Rgb<F>& light) {
    const F largest = LargestChannel(light);
    const F perSpan = 1.0f / Max(largest - SmallestChannel(light), SMALLEST_HUE_SPAN);
    const F unlessRed =
        Select(light.g == largest, (light.b - light.r) * perSpan + 2.0f, (light.r - light.g) * perSpan + 4.0f);
    const F hue = Select(light.r == largest, (light.g - light.b) * perSpan, unlessRed);
    return Select(hue < 0.0f, hue + 6.0f, hue);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

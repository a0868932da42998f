#pragma once

#include "base/maths.h"

namespace kornavale {

// In pixels, from a plotted curve to where it has faded out.
inline constexpr float CURVE_HALF_WIDTH = 3;

KORNAVALE_PIXEL_BEGIN

// How strongly a soft line shows at some offset from it.
template <class F>
KORNAVALE_PIXEL F LineStrength(F offset, float halfWidth) {
    return Smoothstep(1.0f - Abs(offset) / halfWidth);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

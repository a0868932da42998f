// What counts as a source of light, for the stages that spread it.
#pragma once

#include "colour/working_space.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// By how much light exceeds a threshold. A quartic rounds the corner, so that a source does not switch on abruptly.
template <class F>
KORNAVALE_PIXEL F SoftKnee(F light, float threshold) {
    constexpr float WIDTH_PER_THRESHOLD = 0.144f;
    const float width = WIDTH_PER_THRESHOLD * threshold;
    const F excess = light - threshold;
    const F along = Max((excess + width / 2) * (1 / Max(width, 1e-4f)), 0.0f);
    return Select(excess >= width / 2, excess, along * along * along * (1.0f - 0.5f * along) * width);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> SoftKnee(const Rgb<F>& light, float threshold) {
    return {SoftKnee(light.r, threshold), SoftKnee(light.g, threshold), SoftKnee(light.b, threshold)};
}

// The luma of light, moved by `redMix` towards what the red-sensitive layer sees.
template <class F>
KORNAVALE_PIXEL F LayerLuma(const Rgb<F>& light, float redMix) {
    return redMix > 0 ? Mix(Luma(light), 0.85f * light.r + 0.15f * light.g, redMix) : Luma(light);
}

// The same from code values.
template <class F>
KORNAVALE_PIXEL F StageLuma(const Rgb<F>& pixel, const WorkingSpacePlan& ws, float redMix = 0) {
    return LayerLuma(DecodeLight(pixel, ws), redMix);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

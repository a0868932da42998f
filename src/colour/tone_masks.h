// How much of a pixel counts as shadow, midtone and highlight, for the controls that tint or saturate them apart.
#pragma once

#include "colour/working_space.h"

namespace kornavale {

template <class T>
struct Tones {
    T shadow, midtone, highlight;
};

// In DaVinci Intermediate code values.
inline constexpr float SHADOWS_END = 1.19f * DI_MID_GRAY;
inline constexpr float HIGHLIGHTS_START = 1.3f * DI_MID_GRAY;
inline constexpr float HIGHLIGHTS_RAMP = 0.39f * DI_MID_GRAY;

KORNAVALE_PIXEL_BEGIN

// The three add up to 1.
template <class F>
KORNAVALE_PIXEL Tones<F> ToneMasks(F diLuma) {
    const F shadow = 1.0f - Smootherstep(diLuma * (1 / SHADOWS_END));
    const F highlight = Smootherstep((diLuma - HIGHLIGHTS_START) * (1 / HIGHLIGHTS_RAMP));
    return {shadow, Max(1.0f - shadow - highlight, 0.0f), highlight};
}

template <class F, class T>
KORNAVALE_PIXEL auto BlendTones(const Tones<F>& masks, const Tones<T>& values) {
    return values.shadow * masks.shadow + values.midtone * masks.midtone + values.highlight * masks.highlight;
}

// Scales the channels' distance from a grey.
template <class F, class Factor>
KORNAVALE_PIXEL Rgb<F> Saturate(const Rgb<F>& pixel, F grey, Factor factor) {
    return Mix(grey, pixel, factor);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

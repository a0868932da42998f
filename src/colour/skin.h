// What counts as skin, and the colour that skin is timed towards.
#pragma once

#include "colour/working_space.h"

namespace kornavale {

// Light in DaVinci Wide Gamut.
KORNAVALE_TABLE Rgb<float> SKIN_REFERENCE = {0.395f, 0.269f, 0.207f};

KORNAVALE_PIXEL_BEGIN

// As light in the working gamut.
KORNAVALE_PIXEL Rgb<float> SkinReference(const WorkingSpacePlan& ws) { return Transform(ws.fromDwg, SKIN_REFERENCE); }

// The HSV saturation of light that is not negative.
template <class F>
KORNAVALE_PIXEL F HsvSaturation(const Rgb<F>& light) {
    constexpr float FAINTEST_COLOUR = 1e-6f;
    const F largest = LargestChannel(light);
    return Select(largest > FAINTEST_COLOUR, (largest - SmallestChannel(light)) / Max(largest, FAINTEST_COLOUR), 0.0f);
}

// Neither too dark nor too bright for its colour to be trusted.
template <class F>
KORNAVALE_PIXEL MaskOf<F> HasSkinLevel(const Rgb<F>& pixel, const WorkingSpacePlan& ws) {
    const F luma = Luma(pixel);
    return luma >= 0.2f * ws.midGray && luma <= 0.95f * ws.diffuseWhite;
}

template <class F>
KORNAVALE_PIXEL MaskOf<F> HasSkinColour(const Rgb<F>& light) {
    constexpr float ORDER_SLACK = 0.98f, LEAST_SATURATION = 0.04f;
    return light.r > ORDER_SLACK * light.g && light.g > ORDER_SLACK * light.b &&
           HsvSaturation(light) >= LEAST_SATURATION;
}

template <class F>
KORNAVALE_PIXEL MaskOf<F> IsSkinPixel(const Rgb<F>& pixel, const WorkingSpacePlan& ws) {
    return HasSkinLevel(pixel, ws) && HasSkinColour(DecodeLight(pixel, ws));
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

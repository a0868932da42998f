// The segments from the negative on, where grain and dirt come in. Kernels and PointChainPixel call them; the CPU
// passes take the same steps a tile at a time.
#pragma once

#include "chain/pixel_settings.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// The exposure is the pixel itself, unless that holds densities.
KORNAVALE_PIXEL Rgb<float> AddGrain(const PixelSettings& settings, const Rgb<float>& pixel, const Rgb<float>& exposure,
                                    bool onDensities, int x, int y) {
    const GrainPlan& plan = settings.grain;
    const TextureShift shift = settings.weave.textureShift;
    return pixel + plan.Scale(onDensities) *
                       GrainPixel(exposure, ToFloat(x) + shift.dx, ToFloat(y) + shift.dy, plan, settings.ws);
}

KORNAVALE_PIXEL Rgb<float> AddGrainIfAt(GrainPosition position, const PixelSettings& settings, const Rgb<float>& pixel,
                                        int x, int y) {
    return settings.GrainIsAt(position) ? AddGrain(settings, pixel, pixel, false, x, y) : pixel;
}

KORNAVALE_PIXEL Rgb<float> DyeCloudFieldAt(const PixelSettings& settings, int x, int y, TextureShift shift) {
    return DyeCloudField(ToFloat(x) + shift.dx, ToFloat(y) + shift.dy, settings.dyeClouds);
}

// Without the density path: grain, negative, print and grain again.
KORNAVALE_PIXEL Rgb<float> SecondSegmentPixel(const PixelSettings& settings, Rgb<float> pixel, int x, int y) {
    pixel =
        NegativeAndPrintPixel(AddGrainIfAt(GrainPosition::Negative, settings, pixel, x, y), settings.film, settings.ws);
    return AddGrainIfAt(GrainPosition::Printed, settings, pixel, x, y);
}

KORNAVALE_PIXEL DirtCover<float> DirtCoverAt(const PixelSettings& settings, int x, int y, Specks wanted) {
    const TextureShift shift = settings.weave.textureShift;
    return DirtField(ToFloat(x) + shift.dx, ToFloat(y) + shift.dy, settings.dirt, wanted);
}

// The density path's grain and dirt on the negative.
KORNAVALE_PIXEL Rgb<float> TextureInDensityPixel(const PixelSettings& settings, const Rgb<float>& preNegative,
                                                 Rgb<float> densities, int x, int y) {
    if (settings.GrainIsAt(GrainPosition::Negative)) densities = AddGrain(settings, densities, preNegative, true, x, y);
    if (!settings.dirtOnNegative) return densities;
    return DirtLogExposure(densities, DirtCoverAt(settings, x, y, Specks::Light), settings.dirt);
}

// The density path's print, and the grain after it.
KORNAVALE_PIXEL Rgb<float> PrintSegmentPixel(const PixelSettings& settings, const Rgb<float>& preNegative,
                                             const Rgb<float>& densities, int x, int y) {
    return AddGrainIfAt(GrainPosition::Printed, settings,
                        PrintStockPixel(preNegative, densities, settings.film, settings.ws), x, y);
}

KORNAVALE_PIXEL Rgb<float> DirtAndFadePixel(const PixelSettings& settings, Rgb<float> pixel, int x, int y,
                                            Specks wanted) {
    if (settings.dirtOn) pixel = DirtPixel(pixel, DirtCoverAt(settings, x, y, wanted), settings.dirt, settings.ws);
    return FadePixel(pixel, settings.fade, settings.ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

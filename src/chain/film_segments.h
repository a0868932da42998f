// The segments from the negative on, where grain and dirt come in. Kernels and PointChainPixel call them; the CPU
// passes take the same steps a tile at a time.
#pragma once

#include "chain/pixel_settings.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// Without the density path: grain, negative, print and grain again.
KORNAVALE_PIXEL Rgb<float> SecondSegmentPixel(const PixelSettings& settings, Rgb<float> pixel, int, int) {
    return NegativeAndPrintPixel(pixel, settings.film, settings.ws);
}

// The density path's print, and the grain after it.
KORNAVALE_PIXEL Rgb<float> PrintSegmentPixel(const PixelSettings& settings, const Rgb<float>& preNegative,
                                             const Rgb<float>& densities, int, int) {
    return PrintStockPixel(preNegative, densities, settings.film, settings.ws);
}

KORNAVALE_PIXEL Rgb<float> DirtAndFadePixel(const PixelSettings& settings, Rgb<float> pixel, int, int) {
    return FadePixel(pixel, settings.fade, settings.ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

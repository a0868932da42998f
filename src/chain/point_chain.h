#pragma once

#include "chain/pixel_settings.h"

namespace kornavale {

// Whether the picture needs more than PointChainPixel can do.
constexpr bool NeedsSpatialStages(const PixelSettings& settings) {
    return !settings.show.preFilmDiag &&
           (settings.denoiseOn || settings.weave.active || settings.mtfOn || settings.halationOn ||
            settings.adjacencyOn || settings.diffusionOn || settings.dyeCloudOn || settings.localContrastOn);
}

// The whole chain for one source pixel, less the stages that read its neighbours.
Rgb<float> PointChainPixel(const PixelSettings& settings, const Rgb<float>& source, int x, int y);

}  // namespace kornavale

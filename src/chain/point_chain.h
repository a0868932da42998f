#pragma once

#include "chain/pixel_settings.h"

namespace kornavale {

// The whole chain for one source pixel, less the stages that read its neighbours. Whether that is the whole picture,
// the pass plan says (NeedsSpatialStages).
Rgb<float> PointChainPixel(const PixelSettings& settings, const Rgb<float>& source, int x, int y);

}  // namespace kornavale

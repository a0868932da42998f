#include "chain/point_chain.h"

#include "chain/film_segments.h"
#include "chain/output_stage.h"

namespace kornavale {

Rgb<float> PointChainPixel(const PixelSettings& settings, const Rgb<float>& source, int x, int y) {
    if (settings.bypass) return source;
    Rgb<float> pixel = LookSegmentPixel(settings, DecodeBalancePixel(settings, source), x, y);
    pixel = DirtAndFadePixel(settings, SecondSegmentPixel(settings, pixel, x, y), x, y);
    return FinishPixel(settings, pixel, source, x, y, settings.masterStrength);
}

}  // namespace kornavale

// Range Check's stripes, on output code values.
#pragma once

#include "base/geometry.h"
#include "base/rgb.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PICKS_INTEGER IntOf<F> ZebraStripe(int diagonal, F shift, FrameSize frame) {
    constexpr int STRIPES_ON_SHORT_SIDE = 108;
    const int width = Max(Min(frame.width, frame.height) / STRIPES_ON_SHORT_SIDE, 1);
    return Truncate(RoundedQuotient(ToFloat(Columns<F>(diagonal)) + 0.5f, ToFloat(width)) + shift);
}

// Four stripes make a period: white, the picture, black, the picture. `shift` moves them on by whole stripes.
template <class F>
KORNAVALE_PIXEL Rgb<F> PaintZebra(const Rgb<F>& signal, MaskOf<F> marked, int diagonal, F shift, FrameSize frame) {
    const IntOf<F> stripe = ZebraStripe(diagonal, shift, frame);
    const F level = Select((stripe & 2) == 0, Splat<F>(1.0f), 0.0f);
    return Select(marked && (stripe & 1) == 0, Grey(level), signal);
}

// Where the gamut clip acted, which is mostly after a creative LUT: the tone map has already fitted highlights in.
// What was not above white has its stripes half a period on.
template <class F>
KORNAVALE_PIXEL Rgb<F> PaintClipMarks(const Rgb<F>& clipped, const Rgb<F>& unclipped, int x, int y, FrameSize frame) {
    return PaintZebra(clipped, Differs(clipped, unclipped), x + y,
                      Select(LargestChannel(unclipped) > 1.0f, Splat<F>(0.0f), 2.0f), frame);
}

// These run along the other diagonal.
template <class F>
KORNAVALE_PIXEL Rgb<F> PaintCameraRangeMarks(const Rgb<F>& signal, MaskOf<F> outOfRange, int x, int y,
                                             FrameSize frame) {
    return PaintZebra(signal, outOfRange, x + frame.height - y, Splat<F>(0.0f), frame);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

// Lays a box's OverlayImage over the picture.
#pragma once

#include "diagnostics/overlay_image.h"
#include "diagnostics/paint_within.h"
#include "diagnostics/palette.h"

namespace kornavale {

inline constexpr float DISPLAY_GAMMA = 2.4f;

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL F DisplayGammaEncode(F light) {
    // Without the floor, a negative light would make Pow return NaN.
    return Pow(Max(light, 0.0f), 1 / DISPLAY_GAMMA);
}

template <class F>
KORNAVALE_PIXEL F DisplayGammaDecode(F signal) {
    return Pow(Max(signal, 0.0f), DISPLAY_GAMMA);
}

// The frame shows faintly through the box, and a trace adds to it, as both would on a display.
template <class F>
KORNAVALE_PIXEL F DimmedWithTrace(F light, F trace) {
    // The mix and the sum are done on display signal, not on light. White behind the box comes to
    // 0.75 * 0.0647 + 0.25 = 0.30 of signal, about 0.055 of light. A trace no brighter than the
    // floor adds nothing.
    constexpr float SHOWING_THROUGH = 0.25f;
    // Tied to both OVERLAY_FLOOR and DISPLAY_GAMMA: a change to either needs this number worked
    // out again.
    constexpr float FLOOR_SIGNAL = 0.06469738f;  // OVERLAY_FLOOR under the display gamma
    return DisplayGammaDecode(Mix(FLOOR_SIGNAL, DisplayGammaEncode(light), SHOWING_THROUGH) +
                              Max(DisplayGammaEncode(trace) - FLOOR_SIGNAL, 0.0f));
}

// A direct entry keeps its red, green and blue bytes at the same place in the three planes after
// the index plane. For other entries nothing beyond the index plane is read.
KORNAVALE_PIXEL Rgb<float> OverlayImageColour(const std::uint8_t* index, std::size_t planeBytes) {
    if (*index != PALETTE_DIRECT) return OverlayPalette[*index];
    return Rgb<float>{ToFloat(index[planeBytes]), ToFloat(index[2 * planeBytes]), ToFloat(index[3 * planeBytes])} *
           (1.0f / 255);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> CompositeScope(const Rgb<F>& pixel, int x, int y, const OverlayImageView& image,
                                      const WorkingSpacePlan& ws) {
    const LaneSpan span = LanesWithin<F>(image.box, x, y);
    // Past this point there is an image and at least one lane in the box, which the row pointer
    // below relies on.
    if (!image.planes || span.first >= span.end) return pixel;

    // Lanes outside the box keep index 0, so they come back unchanged only as long as
    // PALETTE_TRANSPARENT is 0.
    float indices[LANES_IN<F>] = {};
    float channels[3][LANES_IN<F>] = {};
    const RgbRow colours = {channels[0], channels[1], channels[2]};
    // Rows are packed at the box's width. The cast makes the product as wide as a pointer.
    const std::uint8_t* row = image.planes + static_cast<std::ptrdiff_t>(y - image.box.top) * image.box.Width();
    for (int lane = span.first; lane < span.end; ++lane) {
        const std::uint8_t* entry = row + (x + lane - image.box.left);
        indices[lane] = ToFloat(*entry);
        Store(colours, lane, OverlayImageColour(entry, image.PlaneBytes()));
    }
    const F index = Load<F>(indices);
    const Rgb<F> colour = Load<F>(colours, 0);
    const Rgb<F> dimmed =
        PerChannel([](F light, F trace) { return DimmedWithTrace(light, trace); }, WsLogToLinear(pixel, ws), colour);
    // Bytes are exact as floats, so the indices can be compared for equality. Dim and direct
    // entries let the frame show through, and other visible ones cover it.
    const Rgb<F> light = Select(index == ToFloat(PALETTE_DIM) || index == ToFloat(PALETTE_DIRECT), dimmed, colour);
    // Transparent lanes take the original code value rather than one that has been decoded and
    // encoded again.
    return Select(index == ToFloat(PALETTE_TRANSPARENT), pixel, OverlayCode(light, ws));
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

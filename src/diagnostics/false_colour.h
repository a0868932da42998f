// Views that colour the frame in bands of stops: exposure, and the sources of halation and glow.
#pragma once

#include "diagnostics/panel.h"

namespace kornavale {

// Tables run from the brightest band down, and the last takes all that is left. A band holds the values above its
// edge, and the edge itself when the edge is closed.
enum class Edge : bool { Open, Closed };
// Edges are in stops from whatever reference the view counts from. Colours are linear light and
// are encoded for the working space when used.
struct StopBand {
    float edge;
    Edge kind;
    Rgb<float> colour;
    TextLine legend;
};

// clang-format off
KORNAVALE_TABLE StopBand EXPOSURE_BANDS[] = {
    {4,       Edge::Open,   {0.8933f, 0.8933f, 0.8933f}, "OVER +4"},
    {3,       Edge::Open,   {0.8933f, 0.0008f, 0.0008f}, "+3 TO +4"},
    {2,       Edge::Open,   {0.8933f, 0.1726f, 0.0008f}, "+2 TO +3"},
    {1,       Edge::Open,   {0.8324f, 0.7549f, 0.0008f}, "+1 TO +2"},
    {0.5f,    Edge::Open,   {0.7549f, 0.1412f, 0.3569f}, "+.5 TO +1"},
    {0.125f,  Edge::Open,   {0.0039f, 0.7549f, 0.0039f}, "0 TO +.5"},
    {-0.125f, Edge::Closed, {0.0039f, 0.6f, 0.75f},      "18% GRAY"},
    {-0.5f,   Edge::Open,   {0.2176f, 0.2176f, 0.2176f}, "0 TO -.5"},
    {-1,      Edge::Open,   {0.12f, 0.12f, 0.12f},       "-.5 TO -1"},
    {-2,      Edge::Open,   {0.0608f, 0.0608f, 0.0608f}, "-1 TO -2"},
    {-3,      Edge::Open,   {0.0063f, 0.0132f, 0.1332f}, "-2 TO -3"},
    {-4,      Edge::Open,   {0.0014f, 0.0039f, 0.2684f}, "-3 TO -4"},
    {-128,    Edge::Open,   {0.0004f, 0.0008f, 0.0815f}, "UNDER -4"},
};

// Both the edge of the "-.1 TO +.1" band and the limit below which PaintSources shows the dimmed
// picture. The two must agree, so the grey of the last band appears on the key but not in the
// frame.
inline constexpr float FAINTEST_SOURCE_STOPS = -0.1f;
KORNAVALE_TABLE StopBand SOURCE_BANDS[] = {
    {3,                     Edge::Closed, {0.9f, 0.9f, 0.9f},      "OVER +3"},
    {1.5f,                  Edge::Closed, {0.85f, 0.001f, 0.001f}, "+1.5 TO +3"},
    {0.5f,                  Edge::Closed, {0.85f, 0.22f, 0.001f},  "+.5 TO +1.5"},
    {0.1f,                  Edge::Closed, {0.72f, 0.68f, 0.001f},  "+.1 TO +.5"},
    {FAINTEST_SOURCE_STOPS, Edge::Closed, {0.001f, 0.48f, 0.48f},  "-.1 TO +.1"},
    {-128,                  Edge::Closed, {0.03f, 0.03f, 0.03f},   "UNDER -.1"},
};
// clang-format on

Panel PlanExposureLegend(FrameSize frame, const WorkingSpacePlan& ws);
Panel PlanSourcesKey(FrameSize frame, const WorkingSpacePlan& ws);

KORNAVALE_PIXEL_BEGIN

template <class F, int Count>
KORNAVALE_PIXEL Rgb<F> BandColour(F stops, const StopBand (&bands)[Count], const WorkingSpacePlan& ws) {
    // The last band is the starting value and its edge is not tested, so black lands there however
    // low Log2 puts it.
    Rgb<F> colour = SplatRgb<F>(bands[Count - 1].colour);
    // Lanes can differ, so there is no early exit: the loop climbs from dim to bright and each
    // band that matches replaces the one before. At 2.5 stops the edges up to 2 all match, and "+2
    // TO +3" is written last.
    for (int i = Count - 2; i >= 0; --i) {
        const StopBand& band = bands[i];
        // Exactly 0.125 stops fails the open edge of "0 TO +.5" and stays in "18% GRAY", which
        // also holds -0.125 because its own edge is closed.
        const auto inBand = band.kind == Edge::Closed ? stops >= band.edge : stops > band.edge;
        colour = Select(inBand, SplatRgb<F>(band.colour), colour);
    }
    return OverlayCode(colour, ws);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintExposureStops(const Rgb<F>& pixel, const WorkingSpacePlan& ws) {
    // Light 1 is 2.47 stops over mid grey and so falls in "+2 TO +3".
    return BandColour(Log2(Luma(DecodeLight(pixel, ws)) * (1 / MID_GRAY_LIGHT)), EXPOSURE_BANDS, ws);
}

template <class F>
KORNAVALE_PIXEL F StopsOver(F light, float reference) {
    constexpr float FAINTEST_LIGHT = 1e-7f;
    // With both sides floored, a threshold of 0 does not divide by zero, and black against it
    // counts as 0 stops. Light 0.5 over a reference of 0.25 is +1.
    return Log2(Max(light, FAINTEST_LIGHT) / Max(reference, FAINTEST_LIGHT));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintSources(const Rgb<F>& pixel, F stops, const WorkingSpacePlan& ws) {
    constexpr float DIMMED = 0.15f;
    // The dimming scales code values, not light, so it is not the same number of stops in every
    // working space.
    return Select(stops >= FAINTEST_SOURCE_STOPS, BandColour(stops, SOURCE_BANDS, ws), pixel * DIMMED);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintHalationSources(const Rgb<F>& pixel, float threshold, const WorkingSpacePlan& ws) {
    // Luma is taken from light here, but from code values in PaintGlowSources. Greys agree;
    // saturated colours can land in different bands.
    return PaintSources(pixel, StopsOver(Luma(DecodeLight(pixel, ws)), threshold), ws);
}

// Without a threshold everything glows, and the bands count from mid grey.
template <class F>
KORNAVALE_PIXEL Rgb<F> PaintGlowSources(const Rgb<F>& pixel, float threshold, const WorkingSpacePlan& ws) {
    const float reference = threshold > 0 ? threshold : MID_GRAY_LIGHT;
    // The decoded value can be negative, and StopsOver floors it before the logarithm.
    return PaintSources(pixel, StopsOver(WsLogToLinear(Luma(pixel), ws), reference), ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

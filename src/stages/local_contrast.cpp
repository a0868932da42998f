/*
 * Turns the sliders into a plan for the pixel code: 24 placed taps, the rate at which their
 * weights fall, and two luma ramps. ReadLocalContrast fetches the settings, then PlanLocalContrast
 * fits them to the frame's size and the working space's grey and white.
 */
#include "stages/local_contrast.h"

#include <algorithm>

#include "params/host_param_array.h"

namespace kornavale {
namespace {

// The weights are a Gaussian of one radius.
constexpr TapRing TAP_RINGS[] = {{0.5f, 0, 0.8825f}, {1, 0, 0.6065f}, {2, 0, 0.1353f},
                                 {3, 0, 0.0111f},    {1, 1, 0.3679f}, {2, 2, 0.0183f}};

// The long side at which the radius is in pixels.
constexpr float REFERENCE_SIDE = 4096;
constexpr float SMALLEST_RADIUS = 0.5f;

constexpr float SHADOW_WINDOW_PER_REACH = 0.3f;      // of mid grey's code value
constexpr float HIGHLIGHT_WINDOW_PER_REACH = 0.45f;  // of the way from mid grey to white
constexpr float NARROWEST_WINDOW = 0.01f;

}  // namespace

LocalContrastParams ReadLocalContrast(const HostParamArray& params) {
    return {.amount = params.Slider(Param::LocalContrastAmount),
            .radius = params.Slider(Param::LocalContrastRadius),
            .edgeTolerance = params.Percent(Param::EdgeTolerance),
            .shadowReach = params.Slider(Param::ShadowReach),
            .highlightReach = params.Slider(Param::HighlightReach)};
}

LocalContrastPlan PlanLocalContrast(const LocalContrastParams& contrast, FrameSize frame, const WorkingSpacePlan& ws) {
    // The floor keeps the ramp's length above zero at a reach of 0. At a reach of 1 the window
    // opens between 0.7 of mid grey and mid grey itself.
    const float belowGray = std::max(NARROWEST_WINDOW, contrast.shadowReach * SHADOW_WINDOW_PER_REACH * ws.midGray);
    const float aboveGray = std::max(
        NARROWEST_WINDOW, contrast.highlightReach * HIGHLIGHT_WINDOW_PER_REACH * (ws.diffuseWhite - ws.midGray));
    // A luma step equal to the edge tolerance leaves a tap exp(-1/2), or 0.61, of its weight.
    // LOG2_E is needed because AddLocalContrast uses powers of 2.
    LocalContrastPlan plan = {.amount = contrast.amount,
                              .stopsPerSquaredStep = -LOG2_E / (2 * Square(contrast.edgeTolerance)),
                              .lumaToShadowWindow = Ramp(ws.midGray - belowGray, belowGray),
                              .lumaToHighlightWindow = Ramp(ws.midGray, aboveGray)};
    // A slider radius of 8 becomes 4 pixels on a long side of 2048.
    const float radius = std::max(SMALLEST_RADIUS, ToFloat(frame.LongSide()) * contrast.radius / REFERENCE_SIDE);
    PlaceTapRings(TAP_RINGS, radius, plan.taps);
    return plan;
}

}  // namespace kornavale

/*
 * Turns the Balance settings and the frame's size into the numbers that ShowModePixel reads, so
 * that exp2 and the colour encoding are not repeated at each pixel.
 */
#include "diagnostics/exposure_curve.h"

namespace kornavale {

ExposurePlot PlanExposurePlot(const BalanceParams& balance, FrameSize frame, const WorkingSpacePlan& ws) {
    constexpr int LEFT_MARGIN_DOTS = 20, BOTTOM_MARGIN_DOTS = 10;
    constexpr float GRID_LIGHT = 0.068f;
    constexpr Rgb<float> VIOLET = {0.52f, 0.14f, 0.86f};
    const int dot = PanelDotSize(frame);
    const Rect inset = {LEFT_MARGIN_DOTS * dot, 0, frame.width, frame.height - BOTTOM_MARGIN_DOTS * dot};
    // Margins are given up when they would leave less than half the frame in either direction; the
    // plot then fills the frame.
    const bool hasLabels = 2 * inset.Width() >= frame.width && 2 * inset.Height() >= frame.height;
    // The pivot is an offset in code value from mid grey, clamped so that its line stays on the
    // plot.
    return {.area = hasLabels ? inset : WholeFrame(frame),
            .hasLabels = hasLabels,
            .dotSize = dot,
            .exposureGain = std::exp2(balance.exposure),
            .pivotHeight = Clamp01((ws.midGray + balance.pivot) / ws.diffuseWhite),
            .gridLevel = OverlayCode(GRID_LIGHT, ws),
            .pivotColour = OverlayCode(VIOLET, ws)};
}

}  // namespace kornavale

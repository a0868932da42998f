// Skin Analysis: skin is grey where it lies on the reference, and turns cyan or purple as it strays.
#pragma once

#include "colour/hue.h"
#include "colour/skin.h"
#include "diagnostics/panel.h"

namespace kornavale {

// The last is only there for a hue width other than the default.
inline constexpr int SKIN_PANEL_ROWS = 5;

// The reference's hue, as a share of the circle.
float SkinHue(const WorkingSpacePlan& ws);

// With a live print the panel proposes printer lights, and otherwise a white balance.
Panel PlanSkinPanel(const FrameReadings& readings, bool printIsLive, float hueWidth, FrameSize frame,
                    const WorkingSpacePlan& ws);

KORNAVALE_PIXEL_BEGIN

// Up to 1 towards purple and down to -1 towards cyan. An implausible saturation counts before the hue.
template <class F>
KORNAVALE_PIXEL F SkinDeparture(const Rgb<F>& light, float skinHue, float hueWidth) {
    constexpr float PALEST = 0.12f, RICHEST = 0.6f;
    const auto hasHue = LargestChannel(light) - SmallestChannel(light) >= SMALLEST_HUE_SPAN;
    F turn = Select(hasHue, HueSextants(light) * (1.0f / 6), 0.0f) - skinHue;
    turn = Select(turn > 0.5f, turn - 1.0f, turn);
    const F offHue = Clamp01((Abs(turn) - hueWidth) / (2 * hueWidth));

    const F saturation = HsvSaturation(light);
    const F unlessRich =
        Select(saturation < PALEST, (PALEST - saturation) / PALEST, Select(turn < 0.0f, -offHue, offHue));
    return Select(saturation > RICHEST, (RICHEST - saturation) / (1 - RICHEST), unlessRich);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintSkinAnalysis(const Rgb<F>& pixel, float skinHue, float hueWidth,
                                         const WorkingSpacePlan& ws) {
    constexpr float DIMMED = 0.55f, ON_REFERENCE = 0.45f, RAMP_EXPONENT = 0.4f;
    const Rgb<F> light = DecodeLight(pixel, ws);
    const Rgb<F> elsewhere = Grey(Max(Luma(pixel) * DIMMED, 0.0f));
    const auto isSkin = HasSkinLevel(pixel, ws) && HasSkinColour(light);
    if (!Any(isSkin)) return elsewhere;

    const F departure = SkinDeparture(light, skinHue, hueWidth);
    const Rgb<float> toCyan = {-0.4f, 0.47f, 0.53f}, toPurple = {-0.15f, -0.43f, -0.21f};
    const Rgb<F> towards = Select(departure < 0.0f, SplatRgb<F>(toCyan), SplatRgb<F>(toPurple));
    return Select(isSkin, OverlayCode(towards * Pow(Abs(departure), RAMP_EXPONENT) + ON_REFERENCE, ws), elsewhere);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

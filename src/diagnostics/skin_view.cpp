/*
 * Lays out the skin readout as short lines of text with colour swatches, from readings taken
 * beforehand. The balance proposal comes first, then the measured and the reference colour, the
 * exposure and sometimes the hue width. The helpers turn single readings into text, or into the
 * length and colour of the cast bar.
 */
#include "diagnostics/skin_view.h"

namespace kornavale {
namespace {

TextLine SkinExposureText(const SkinReadout& skin) {
    if (!skin.exposureValid) return "NO SKIN";
    return SignText(skin.exposure) + CountText(RoundedCount(std::abs(skin.exposure) * 100, 999), 4, 2) + " STOP";
}

// In the colour of the cast, and as long as it is strong.
void AddCastBar(Panel& panel, const WhiteBalanceReading& reading, const WorkingSpacePlan& ws) {
    // Equal channels have ratios of 1, so both logarithms and the bar are zero. A red ratio of
    // 1.42 with blue at 1 gives a cast of 0.35, half a bar. LEAST_RATIO keeps the logarithm of a
    // zero ratio finite.
    constexpr float FULL_BAR_CAST = 0.7f, BAR_LEVEL = 0.3f, LEAST_RATIO = 1e-4f;
    const Rgb<float> ratios = {reading.redOverGreen, 1, reading.blueOverGreen};
    const float cast = std::hypot(std::log(Max(ratios.r, LEAST_RATIO)), std::log(Max(ratios.b, LEAST_RATIO)));
    panel.barLength = Min(cast / FULL_BAR_CAST, 1.0f) * ToFloat(panel.area.Width());
    panel.barColour = OverlayCode(Clamp01(ratios * BAR_LEVEL), ws);
}

}  // namespace

float SkinHue(const WorkingSpacePlan& ws) { return HueSextants(SkinReference(ws)) / 6; }

Panel PlanSkinPanel(const FrameReadings& readings, bool printIsLive, float hueWidth, FrameSize frame,
                    const WorkingSpacePlan& ws) {
    constexpr int DEFAULT_WIDTH = 25, EXPOSURE_CHARACTERS = 10;
    const SkinReadout& skin = readings.skin;
    const int width = RoundedCount(hueWidth * 1000, 999);
    const Rgb<float> plain = OverlayGrey(0.1f, ws);

    // The row count must agree with the lines added below: four at the default width, five
    // otherwise.
    Panel panel = ReadoutPanel(frame, READOUT_CHARACTERS, 0, SKIN_PANEL_ROWS - (width == DEFAULT_WIDTH), ws);
    panel.opaque = true;
    const auto add = [&](const TextLine& text, const Rgb<float>& swatch) { panel.Add({text, text.length, swatch}); };
    add(printIsLive ? PrinterLightsText(skin.lights) : BalanceCorrectionText(readings.whiteBalance), plain);
    if (!printIsLive) AddCastBar(panel, readings.whiteBalance, ws);
    add("BASE", OverlayCode(skin.colourValid ? skin.colour : Grey(MID_GRAY_LIGHT), ws));
    add("TARGET", OverlayCode(SkinReference(ws), ws));
    panel.Add({SkinExposureText(skin), EXPOSURE_CHARACTERS, plain});
    if (width != DEFAULT_WIDTH) add("SKIN WIDTH " + CountText(width, 3), plain);
    return panel;
}

}  // namespace kornavale

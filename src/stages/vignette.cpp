/*
 * Resolves a preset or the manual sliders to one lens, then turns it into linear maps from column
 * and row to radius and from radius to fall-off. VignettePixel evaluates those maps and needs
 * neither the frame's size nor the lens.
 */
#include "stages/vignette.h"

#include <algorithm>
#include <iterator>

#include "params/host_param_array.h"

namespace kornavale {
namespace {

constexpr VignetteLens VIGNETTE_PRESETS[] = {
    {0.25f, 2.5f, 0.45f, 1},   // Subtle
    {0.35f, 2.2f, 0.47f, 1},   // Cinema Prime
    {0.5f, 2, 0.5f, 1},        // Spherical Prime
    {0.65f, 1.7f, 0.55f, 1},   // Vintage Glass
    {0.55f, 2, 0.45f, 2},      // Anamorphic 2x
    {0.5f, 1.8f, 0.5f, 1},     // Super 16
    {0.15f, 2.8f, 0.4f, 1},    // Modern 35mm
    {0.55f, 1.85f, 0.55f, 1},  // Vintage 35mm
    {0.75f, 1.6f, 0.55f, 1},   // Super 8
};

constexpr float WEAKEST_STRENGTH = 0.001f;
constexpr Rgb<float> WARM_TINT = {0.036f, 0, -0.03f};

}  // namespace

std::optional<VignetteLens> VignettePresetValues(int preset) {
    // Item 0 and items past the table give nothing, which makes ReadVignette fall back on the
    // manual sliders. Item 1 is the table's first row.
    if (preset < 1 || preset > std::ssize(VIGNETTE_PRESETS)) return std::nullopt;
    return VIGNETTE_PRESETS[preset - 1];
}

VignetteParams ReadVignette(const HostParamArray& params) {
    const VignetteLens manual = {params.Slider(Param::VignetteStrength), params.Slider(Param::VignetteOuterRadius),
                                 params.Slider(Param::VignetteInnerFalloff), params.Slider(Param::VignetteStretch)};
    return {.lens = VignettePresetValues(params.Index(Param::VignettePreset)).value_or(manual),
            .shape = params.Choice<VignetteShape>(Param::VignetteShape),
            .centreX = params.Slider(Param::VignetteCenterX),
            .centreY = params.Slider(Param::VignetteCenterY),
            .tint = params.Slider(Param::VignetteTint)};
}

VignettePlan PlanVignette(const VignetteParams& vignette, FrameSize frame) {
    const VignetteLens& lens = vignette.lens;
    // The default plan has a strength of 0, at which VignettePixel returns its input untouched.
    // Leaving here also keeps an empty frame from reaching the division by its shorter side.
    if (lens.strength < WEAKEST_STRENGTH || frame.IsEmpty()) return {};

    const float radiusPerPixel = 2.0f / std::min(frame.width, frame.height);
    // Measures from the middle of the frame, at (length - 1) / 2 because pixels count from 0. In a
    // 1920 x 1080 frame, row 0 lies at -539.5 / 540, or about -1, and column 0 at about -1.78. A
    // stretch of 2 halves the distances across, so the fall-off reaches twice as wide.
    const auto axis = [&](int length, float centre, float stretch) {
        return Line{radiusPerPixel / stretch, -((length - 1) / 2.0f * radiusPerPixel + centre) / stretch};
    };
    // The inner fall-off is a fraction of the outer radius: 0.5 of 2 starts the darkening at
    // radius 1.
    const float innerRadius = lens.innerFalloff * lens.outerRadius;
    return {.columnToRadius = axis(frame.width, vignette.centreX, lens.stretch),
            .rowToRadius = axis(frame.height, vignette.centreY, 1),
            .radiusToFalloff = Ramp(innerRadius, lens.outerRadius - innerRadius),
            .shape = vignette.shape,
            .strength = lens.strength,
            .tint = WARM_TINT * vignette.tint};
}

}  // namespace kornavale

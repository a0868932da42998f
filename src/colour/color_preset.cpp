/*
 * Builds the colour preset from a table row for the chosen Look, then adjusts it with the sliders.
 */
#include "colour/color_preset.h"

#include "params/host_param_array.h"

namespace kornavale {
namespace {

// The control's index picks both the Look and its row in PC_LOOK_PRESETS, so the menu, this enum
// and the table have to keep the same order and length.
enum class Look { Manual, FadedMatte, WarmPrint, CoolBleach, TealOrange, BlackAndWhiteTone };

// Warmth, magenta, offset and saturation of each Look.
constexpr ColorPresetParams PC_LOOK_PRESETS[] = {
    {},
    {{0.02f, 0, -0.01f}, {0.01f, 0, -0.008f}, {0.012f, 0.01f, 0.014f}, {0.78f, 0.85f, 0.8f}},
    {{0.03f, 0.015f, 0.02f}, {0.006f, 0, -0.004f}, {0.02f, 0, -0.015f}, {1.05f, 1.1f, 1.05f}},
    {{-0.025f, -0.01f, -0.02f}, {-0.008f, 0, 0.006f}, {-0.01f, 0.004f, 0.018f}, {0.6f, 0.7f, 0.55f}},
    {{-0.03f, 0, 0.03f}, {-0.01f, 0, 0.004f}, {0.01f, 0, -0.006f}, {1.1f, 1, 1.15f}},
    {{0.018f, 0, 0.01f}, {-0.006f, 0, 0.004f}, {0, 0, 0}, {0, 0, 0}},
};

}  // namespace

ColorPresetParams ReadColorPreset(const HostParamArray& params) {
    ColorPresetParams preset = PC_LOOK_PRESETS[params.Index(Param::ColorPreset)];
    // The sliders scale the Look's own saturation: FadedMatte's 0.78 with a slider at 0.5 gives
    // 0.39. BlackAndWhiteTone stays at 0 wherever they stand.
    preset.saturation.shadow *= params.Slider(Param::ShadowSat);
    preset.saturation.midtone *= params.Slider(Param::MidtoneSat);
    preset.saturation.highlight *= params.Slider(Param::HighlightSat);
    preset.saturationModel = params.Choice<SaturationModel>(Param::SaturationModel);
    preset.strength = params.Slider(Param::ColorStrength);
    // At strength 0 the flag stays off even for BlackAndWhiteTone.
    preset.fadesToGrey = params.Choice<Look>(Param::ColorPreset) == Look::BlackAndWhiteTone && preset.strength > 0;
    return preset;
}

}  // namespace kornavale

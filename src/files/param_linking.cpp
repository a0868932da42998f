#include "files/param_linking.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "stages/dirt_presets.h"
#include "stages/vignette.h"

namespace kornavale {
namespace {

constexpr int MANUAL_ITEM = 1;
constexpr int BALANCE_WHEEL_INDEX = 1;

constexpr Param FILM_LOOK_LINKED_IDS[] = {
    Param::Stock,
    Param::StockStrength,
    Param::PrintStrength,
    Param::LightRed,
    Param::LightGreen,
    Param::LightBlue,
    Param::PushPull,
    Param::ShadowDensityTrim,
    Param::HighlightRolloffTrim,
    Param::SaturationTrim,
    Param::RedShadowTrim,
    Param::GreenShadowTrim,
    Param::BlueShadowTrim,
    Param::RedHighlightTrim,
    Param::GreenHighlightTrim,
    Param::BlueHighlightTrim,
    Param::HoldMidGray,
    Param::HighlightPrintStrength,
};

constexpr Param BALANCE_LINKED_IDS[] = {
    Param::Temperature,      Param::Tint,         Param::Exposure,        Param::Contrast, Param::ContrastPivot,
    Param::SourceSaturation, Param::ShadowWarmth, Param::HighlightWarmth,
};

std::optional<Param> ModuleSwitchForParam(Param edited, const ParamAccessor& params) {
    if (std::ranges::count(FILM_LOOK_LINKED_IDS, edited) > 0) return Param::FilmLook;
    if (std::ranges::count(BALANCE_LINKED_IDS, edited) > 0) return Param::Balance;
    if (edited == Param::Handle && params.Index(Param::Handle) == BALANCE_WHEEL_INDEX) return Param::Balance;
    return std::nullopt;
}

struct ControlValue {
    Param control;
    double value;
};

// What a group's manual controls must hold to match its preset: nothing while it is on "Manual".
struct PresetInForce {
    Param choice;
    std::vector<ControlValue> values;
};

PresetInForce VignetteInForce(const ParamAccessor& params) {
    const std::optional<VignetteLens> lens = VignettePresetValues(params.Index(Param::VignettePreset));
    if (!lens) return {Param::VignettePreset};
    return {Param::VignettePreset,
            {{Param::VignetteStrength, lens->strength},
             {Param::VignetteOuterRadius, lens->outerRadius},
             {Param::VignetteInnerFalloff, lens->innerFalloff},
             {Param::VignetteStretch, lens->stretch}}};
}

PresetInForce DirtInForce(const ParamAccessor& params) {
    const int preset = params.Index(Param::DirtPreset);
    if (preset == 0) return {Param::DirtPreset};
    const DirtLook& look = PD_PRESETS[preset];
    return {Param::DirtPreset,
            {{Param::DirtAmount, look.amount * 100.0},
             {Param::DirtSize, look.size},
             {Param::DarkSpeckShare, look.darkShare * 100.0},
             {Param::ParticleOpacity, look.opacity},
             {Param::DirtTint, look.tint}}};
}

std::optional<PresetInForce> PresetOverriding(Param edited, const ParamAccessor& params) {
    for (const PresetInForce& preset : {VignetteInForce(params), DirtInForce(params)}) {
        if (std::ranges::count(preset.values, edited, &ControlValue::control) > 0) return preset;
    }
    return std::nullopt;
}

}  // namespace

bool NeedsModuleSwitchOn(Param edited, const ParamAccessor& params) {
    const std::optional<Param> moduleSwitch = ModuleSwitchForParam(edited, params);
    return moduleSwitch && params.Get(*moduleSwitch) < 0.5;
}

bool NeedsManualPreset(Param edited, const ParamAccessor& params) {
    return PresetOverriding(edited, params).has_value();
}

void ParamLinking(Param edited, const ParamAccessor& params) {
    if (NeedsModuleSwitchOn(edited, params)) {
        params.Set(*ModuleSwitchForParam(edited, params), 1);
    } else if (const std::optional<PresetInForce> preset = PresetOverriding(edited, params)) {
        for (const auto& [control, value] : preset->values) {
            if (control != edited) params.Set(control, value);
        }
        params.Set(preset->choice, MANUAL_ITEM);
    }
}

}  // namespace kornavale

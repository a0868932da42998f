/*
 * Decides which other controls must follow an edit. Film Look and Balance controls lead to their
 * module's switch, while Vignette and Dirt controls lead to the preset that overrides them. The
 * lists share no control, so at most one of the two rules applies to an edit. The Needs functions
 * only ask, and ParamLinking acts on the same answers.
 */
#include "files/param_linking.h"

#include <optional>
#include <span>
#include <vector>

#include "stages/dirt_presets.h"
#include "stages/vignette.h"

namespace kornavale {
namespace {

// Set counts a choice's items from 1, whereas Index counts from 0, which is why DirtInForce tests
// for 0.
constexpr int MANUAL_ITEM = 1;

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

// The order here must match the order of the values in VignetteInForce and DirtInForce, as
// ParamLinking pairs them by position.
constexpr std::array VIGNETTE_MANUAL_IDS = {Param::VignetteStrength, Param::VignetteOuterRadius,
                                            Param::VignetteInnerFalloff, Param::VignetteStretch};
constexpr std::array DIRT_MANUAL_IDS = {Param::DirtAmount, Param::DirtSize, Param::DarkSpeckShare,
                                        Param::ParticleOpacity, Param::DirtTint};

std::optional<Param> ModuleSwitchForParam(Param edited, const ParamAccessor& params) {
    if (IsAmong(edited, FILM_LOOK_LINKED_IDS)) return Param::FilmLook;
    if (IsAmong(edited, BALANCE_LINKED_IDS)) return Param::Balance;
    // The handle counts as a Balance control only while it acts as the balance wheel.
    if (edited == Param::Handle && params.Choice<HandleRole>(edited) == HandleRole::BalanceWheel) return Param::Balance;
    return std::nullopt;
}

// What a group's manual controls must hold to match its preset.
struct PresetInForce {
    Param choice;
    // Views one of the constant lists above, which outlive any PresetInForce.
    std::span<const Param> controls;
    std::vector<double> values;
};

// These two give nothing while the group is on "Manual".
std::optional<PresetInForce> VignetteInForce(const ParamAccessor& params) {
    const std::optional<VignetteLens> lens = VignettePresetValues(params.Index(Param::VignettePreset));
    if (!lens) return std::nullopt;
    return PresetInForce{Param::VignettePreset,
                         VIGNETTE_MANUAL_IDS,
                         {lens->strength, lens->outerRadius, lens->innerFalloff, lens->stretch}};
}

std::optional<PresetInForce> DirtInForce(const ParamAccessor& params) {
    const int preset = params.Index(Param::DirtPreset);
    if (preset == 0) return std::nullopt;
    const DirtLook& look = PD_PRESETS[preset];
    // The table holds amount and dark share as fractions and the controls hold percentages: 0.25
    // becomes 25.
    return PresetInForce{Param::DirtPreset,
                         DIRT_MANUAL_IDS,
                         {look.amount * 100.0, look.size, look.darkShare * 100.0, look.opacity, look.tint}};
}

std::optional<PresetInForce> PresetOverriding(Param edited, const ParamAccessor& params) {
    if (IsAmong(edited, VIGNETTE_MANUAL_IDS)) return VignetteInForce(params);
    return IsAmong(edited, DIRT_MANUAL_IDS) ? DirtInForce(params) : std::nullopt;
}

}  // namespace

bool IsLinked(Param param) {
    // Handle is listed whatever its present role, since no parameters are at hand here to read it.
    return param == Param::Handle || IsAmong(param, FILM_LOOK_LINKED_IDS) || IsAmong(param, BALANCE_LINKED_IDS) ||
           IsAmong(param, VIGNETTE_MANUAL_IDS) || IsAmong(param, DIRT_MANUAL_IDS);
}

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
        for (std::size_t i = 0; i < preset->controls.size(); ++i) {
            // The edited control keeps the user's new value. If DirtSize is edited under a preset,
            // the other four Dirt controls take the preset's values, so only the size changes in
            // the picture.
            if (preset->controls[i] != edited) params.Set(preset->controls[i], preset->values[i]);
        }
        // With the choice on "Manual", PresetOverriding gives nothing, so the next edit in the
        // group leaves the others alone.
        params.Set(preset->choice, MANUAL_ITEM);
    }
}

}  // namespace kornavale

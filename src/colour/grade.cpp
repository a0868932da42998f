/*
 * Reads the colourist's controls into the ColorGradeParams that ColorGradePixel applies. The
 * shadow and highlight ramps are set as shares of the working space's own mid grey and diffuse
 * white, so they follow its log curve. Bleach is read before the switch is tested and so works
 * without the rest.
 */
#include "colour/grade.h"

#include <algorithm>

#include "params/host_param_array.h"

namespace kornavale {
namespace {

constexpr Param HUE_DENSITY_CONTROLS[HUE_SECTORS] = {Param::RedDensity,  Param::YellowDensity, Param::GreenDensity,
                                                     Param::CyanDensity, Param::BlueDensity,   Param::MagentaDensity};

// Shares of mid grey's code value.
constexpr float DRAIN_BEGINS = 0.65f;
constexpr float DRAIN_IS_FULL = 0.3f;
// Shares of diffuse white's. LogC4 keeps so much room above white that its highlights begin earlier.
constexpr float DESATURATION_BEGINS = 0.92f;
constexpr float DESATURATION_BEGINS_IN_LOGC4 = 0.89f;
constexpr float DESATURATION_IS_FULL = 0.98f;
constexpr float NARROWEST_RAMP = 0.001f;

// With diffuse white at 0.6 and no shift, the ramp runs from 0.552 to 0.588. A shift of 0.1 would
// start it at 0.612, past its end, so the narrowest ramp keeps the span positive.
Line HighlightRamp(float startShift, const WorkingSpacePlan& ws) {
    const float share = ws.id == WorkingSpace::LogC4 ? DESATURATION_BEGINS_IN_LOGC4 : DESATURATION_BEGINS;
    const float start = (share + startShift) * ws.diffuseWhite;
    return Ramp(start, std::max(NARROWEST_RAMP, DESATURATION_IS_FULL * ws.diffuseWhite - start));
}

}  // namespace

ColorGradeParams ReadColorGrade(const HostParamArray& params, const WorkingSpacePlan& ws) {
    ColorGradeParams grade = {.bleach = params.Slider(Param::BleachBypass)};
    if (!params.Checked(Param::ColorGrade)) return grade;

    grade.densityAll = params.Slider(Param::ColorDensity);
    // The extra last entry repeats red, so that HueSectorMix can read sector + 1 without wrapping.
    for (int sector = 0; sector <= HUE_SECTORS; ++sector) {
        grade.hueDensities[sector] = params.Slider(HUE_DENSITY_CONTROLS[sector % HUE_SECTORS]);
    }
    grade.hasHueDensities = std::ranges::max(grade.hueDensities) > 0;
    grade.saturationModel = params.Choice<SaturationModel>(Param::SaturationModel);
    grade.shadowDrain = params.Slider(Param::ShadowColorDrain);
    grade.highlightDesaturation = params.Percent(Param::HighlightDesat);
    // The span is negative because the mask grows as luma falls: with mid grey at 0.4 it begins at
    // 0.26 and is full at 0.12.
    grade.lumaToShadow = Ramp(DRAIN_BEGINS * ws.midGray, (DRAIN_IS_FULL - DRAIN_BEGINS) * ws.midGray);
    grade.lumaToHighlight = HighlightRamp(params.Percent(Param::HighlightDesatStart), ws);
    return grade;
}

}  // namespace kornavale

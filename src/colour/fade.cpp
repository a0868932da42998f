/*
 * Turns the fade controls into the FadeParams that FadePixel applies. SetupFade gathers the
 * controls in an Ageing and hands it to one of two planners, or returns the inactive default when
 * there is nothing to age. Both planners scale the years by storage, turn rate times years into
 * shares lost, and cap dye loss and stain. The physical plan leaves strength to the pixel code,
 * while the classic plan uses it up here.
 */
#include "colour/fade.h"

#include <algorithm>

#include "params/host_param_array.h"

namespace kornavale {
namespace {

// Shares lost in a year at room temperature.
struct Era {
    float physicalDyeRate;
    Rgb<float> classicDyeRates;
    float stainRate;
};

// The era control's index picks the row, so rows and choices must keep the same order.
constexpr Era ERAS[] = {
    {0.0211f, {0.01f, 0.002f, 0.007f}, 0.002f},     // Manual
    {0.006f, {0.003f, 0.001f, 0.002f}, 0.0005f},    // Teatro 2383 Modern
    {0.0181f, {0.008f, 0.0015f, 0.006f}, 0.0015f},  // 90s 5386
    {0.0241f, {0.012f, 0.002f, 0.008f}, 0.002f},    // 80s 5384
    {0.0362f, {0.018f, 0.003f, 0.012f}, 0.003f},    // Early 70s 5381
    {0, {0.0005f, 0.0005f, 0.0005f}, 0},            // Dye Transfer IB
};

// How much faster than at room temperature a print ages: cool and dry, in a room, hot and humid.
constexpr float PHYSICAL_STORAGE_FACTORS[] = {0.07f, 1, 9};
constexpr float CLASSIC_STORAGE_FACTORS[] = {0.1f, 1, 5};

// A yellow stain holds back blue, and this much as much green.
constexpr float STAIN_GREEN_SHARE = 0.3f;

struct Ageing {
    const Era& era;
    int storage;
    float years;
    Rgb<float> dyeRateTrims;
    float yellowing;
    float strength;
};

// Each year takes the same share of what is left: a rate of 0.02 over 10 years loses 1 -
// exp(-0.2), about 0.18.
float ShareLost(float exponent) { return 1 - std::exp(-exponent); }

// The cap takes hold at an exponent of about 3. It keeps 1 - loss, the power in PhysicalFade, at
// 0.05 or more, so no channel goes wholly flat.
Rgb<float> DyeLoss(const Rgb<float>& exponents) {
    constexpr float MOST_DYE_LOST = 0.95f;
    return Min(PerChannel(ShareLost, exponents), MOST_DYE_LOST);
}

FadeParams PlanPhysicalFade(const Ageing& ageing) {
    constexpr Rgb<float> DYE_FRAILTY = {1.15f * 0.33f, 0.45f * 0.33f, 0.33f};
    constexpr float STAIN_DENSITY_GAIN = 2.1715f, DENSEST_STAIN = 0.2218f;
    const float years = ageing.years * PHYSICAL_STORAGE_FACTORS[ageing.storage];
    const Rgb<float> loss = DyeLoss(DYE_FRAILTY * ageing.dyeRateTrims * (ageing.era.physicalDyeRate * years));
    const float stain =
        std::min(ShareLost(ageing.era.stainRate * years) * ageing.yellowing * STAIN_DENSITY_GAIN, DENSEST_STAIN);
    // An era whose physical rates are 0, such as the last, stays inactive, and FadePixel then
    // returns the pixel without decoding it.
    return {.active = LargestChannel(loss) > 0 || stain > 0,
            .model = FadeModel::Physical,
            .dyeLoss = loss,
            .baseTransmission = {1, std::pow(10.0f, -STAIN_GREEN_SHARE * stain), std::pow(10.0f, -stain)},
            .strength = ageing.strength};
}

FadeParams PlanClassicFade(const Ageing& ageing) {
    constexpr float STAIN_GAIN = 5, HEAVIEST_STAIN = 0.4f, DESATURATION_PER_LOSS = 0.12f;
    // Strength shortens the years and also scales the stain below, so half strength leaves about a
    // quarter of a light stain.
    const float years = ageing.years * CLASSIC_STORAGE_FACTORS[ageing.storage] * ageing.strength;
    const Rgb<float> loss = DyeLoss(ageing.era.classicDyeRates * ageing.dyeRateTrims * years);
    const float stain = std::min(
        ShareLost(ageing.era.stainRate * years) * ageing.yellowing * STAIN_GAIN * ageing.strength, HEAVIEST_STAIN);
    return {.active = true,
            .model = FadeModel::Classic,
            .dyeLoss = loss,
            .baseTransmission = {1, 1 - STAIN_GREEN_SHARE * stain, 1 - stain},
            .desaturation = DESATURATION_PER_LOSS * LargestChannel(loss)};
}

}  // namespace

FadeParams SetupFade(const HostParamArray& params) {
    const Ageing ageing = {
        .era = ERAS[params.Index(Param::FadeStockEra)],
        .storage = params.Index(Param::FadeStorage),
        .years = params.Slider(Param::FadeAge),
        .dyeRateTrims = {params.Slider(Param::CyanFadeRate), params.Slider(Param::MagentaFadeRate),
                         params.Slider(Param::YellowFadeRate)},
        .yellowing = params.Percent(Param::BaseYellowing),
        .strength = params.Slider(Param::FadeStrength),
    };
    if (!params.Checked(Param::Fade) || ageing.strength == 0 || ageing.years == 0) return {};
    const bool physical = params.Choice<FadeModel>(Param::FadeModel) == FadeModel::Physical;
    return physical ? PlanPhysicalFade(ageing) : PlanClassicFade(ageing);
}

}  // namespace kornavale

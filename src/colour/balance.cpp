/*
 * Reads the camera-side controls into BalanceParams and VeilParams. White balance and exposure are
 * folded into one gain per channel here, so that BalancePixel needs a single multiplication in
 * linear light.
 */
#include "colour/balance.h"

#include "params/host_param_array.h"

namespace kornavale {
namespace {

// One pair for each working space, since the same gel moves each gamut's channels differently.
constexpr GelExponents KORNAVALE_GEL_K[] = {
    {-0.00236391881f, 0.00362321851f}, {-0.00289319223f, 0.00421888661f}, {-0.00200151256f, 0.00511017442f},
    {-0.00198710314f, 0.00557885505f}, {-0.00227193441f, 0.00329678645f}, {-0.00300092925f, 0.0040702098f},
};
static_assert(std::size(KORNAVALE_GEL_K) == WORKING_SPACE_COUNT, "KORNAVALE_GEL_K needs a row for every WorkingSpace");

// A warmth slider at 20 becomes 0.02, which BalancePixel adds to red and takes from blue.
constexpr float WARMTH_STEPS_PER_CODE_VALUE = 1000;

}  // namespace

const GelExponents& GelExponentsOf(WorkingSpace space) { return KORNAVALE_GEL_K[static_cast<int>(space)]; }

// With the table's first row, a temperature of 100 gives red exp(0.236) = 1.27 and blue
// exp(-0.362) = 0.70. Zero temperature and tint give gains of exactly 1.
Rgb<float> WhiteBalanceGains(WhiteBalance whiteBalance, WorkingSpace space) {
    const GelExponents& gel = GelExponentsOf(space);
    return {std::exp(-gel.red * whiteBalance.temperature), std::exp(-TINT_EXPONENT * whiteBalance.tint),
            std::exp(-gel.blue * whiteBalance.temperature)};
}

// Reads `balance.exposure`, so that has to be set first; whoever changes the exposure later has to
// call this again, or the gains keep the old one.
void SetWhiteBalance(BalanceParams& balance, WhiteBalance whiteBalance, WorkingSpace space) {
    balance.whiteBalance = whiteBalance;
    balance.gains = WhiteBalanceGains(whiteBalance, space) * std::exp2(balance.exposure);
}

BalanceParams ReadBalance(const HostParamArray& params, WorkingSpace space) {
    BalanceParams balance = {
        .exposure = params.Slider(Param::Exposure),
        .contrast = params.Slider(Param::Contrast),
        .pivot = params.Slider(Param::ContrastPivot),
        .saturation = params.Slider(Param::SourceSaturation),
        .warmth = {.shadow = params.Slider(Param::ShadowWarmth) / WARMTH_STEPS_PER_CODE_VALUE,
                   .highlight = params.Slider(Param::HighlightWarmth) / WARMTH_STEPS_PER_CODE_VALUE},
    };
    SetWhiteBalance(balance, {params.Slider(Param::Temperature), params.Slider(Param::Tint)}, space);
    return balance;
}

// The veil scales with exposure like the picture does: one stop up doubles the added light.
// Unchecked, it adds 0, which LensVeilPixel passes through.
VeilParams ReadVeil(const HostParamArray& params, float exposure) {
    if (!params.Checked(Param::LensVeil)) return {};
    return {params.Percent(Param::LensVeilAmount) * MID_GRAY_LIGHT * std::exp2(exposure)};
}

}  // namespace kornavale

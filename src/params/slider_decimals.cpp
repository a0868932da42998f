/*
 * Settles how finely a slider's value is shown and stepped. SliderDecimals finds a parameter in
 * one of three lists or falls back to two decimals, and NudgeOf starts from that number and
 * refines it by the slider's range.
 */
#include <cmath>

#include "params/param_table.h"

namespace kornavale {
namespace {

using enum Param;

// Every other slider shows two.
constexpr Param NO_DECIMALS[] = {ManualCeiling, LutIdA,   LutIdB,  WeaveCycle,  GrainSeed,
                                 CoarseHold,    DirtSeed, FadeAge, FlickerSeed, LocalContrastRadius};
constexpr Param ONE_DECIMAL[] = {
    MasterStrength,  SkinXPercent,   SkinYPercent,     SkinHueWidth,        Temperature,       Tint,
    StockStrength,   PrintStrength,  GrainAmount,      HalationAmount,      ShadowWarmth,      HighlightWarmth,
    NoiseLevel,      ShadowLift,     HighlightDesat,   HighlightDesatStart, ShadowDensityTrim, RedShadowTrim,
    GreenShadowTrim, BlueShadowTrim, RedHighlightTrim, GreenHighlightTrim,  BlueHighlightTrim, GrainSize,
    GrainCrispness,  HalationFog,    SharpenRadius,    AdjacencyAmount,     AdjacencyRadius,   EdgeThreshold,
    CyanSize,        MagentaSize,    YellowSize,       DirtAmount,          DarkSpeckShare,    BaseYellowing,
    FlickerSpeed,    DropoutChance,  EdgeTolerance,    ShadowReach,         HighlightReach,    LutMix};
constexpr Param THREE_DECIMALS[] = {WeaveAmount,       ContrastPivot,    HaloTailAmount,  HaloGrowth,     HaloTailShape,
                                    SoftnessTailShape, HighlightScatter, AdjacencyManual, CrossColorEdges};

}  // namespace

// The lists are tried from the top, so a parameter entered in two of them would take the earlier
// answer.
int SliderDecimals(Param param) {
    if (IsAmong(param, NO_DECIMALS)) return 0;
    if (IsAmong(param, ONE_DECIMAL)) return 1;
    return IsAmong(param, THREE_DECIMALS) ? 3 : 2;
}

SliderNudge NudgeOf(const ParamRow& slider) {
    constexpr int MOST_DECIMALS = 6;
    constexpr double FEWEST_STEPS = 10;
    const auto stepOf = [](int decimals) { return 1 / std::pow(10.0, decimals); };
    // A row's disk id doubles as its Param value. With two decimals and a range of 0.05, ten steps
    // of 0.01 make 0.1, which is too coarse, so the loop goes on to three decimals and a step of
    // 0.001. An empty range stops at MOST_DECIMALS.
    int decimals = SliderDecimals(static_cast<Param>(slider.diskId));
    while (decimals < MOST_DECIMALS && stepOf(decimals) * FEWEST_STEPS > slider.maximum - slider.minimum) ++decimals;
    return {decimals, stepOf(decimals)};
}

}  // namespace kornavale

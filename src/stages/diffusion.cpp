/*
 * Turns the diffusion filter's controls into the plan that the pixel code follows. ReadDiffusion
 * takes a look from the table or from the manual sliders, and adds the controls that apply to
 * both. PlanDiffusion scales that look by its amount and the frame's long side. It does not
 * consult `on`, so that is left to the caller.
 */
#include "stages/diffusion.h"

#include <algorithm>

#include "params/host_param_array.h"

namespace kornavale {
namespace {

// Radii as shares of the frame's long side.
constexpr float GLOW_PER_SPREAD = 1.0f / 48;
constexpr float SKIN_RADIUS = 0.00104f;
// Floors for small frames: at 1920 pixels the skin radius is about 2 pixels, and below some 960 it
// would drop under 1.
constexpr float LEAST_GLOW_PIXELS = 2, LEAST_SKIN_PIXELS = 1;

Rgb<float> AtUnitLuma(const Rgb<float>& colour) { return colour / Luma(colour); }

// Green is the geometric mean of red and blue: a ratio of 6 gives 6, 2.45, 1.
Rgb<float> WarmColour(float redOverBlue) { return {redOverBlue, std::sqrt(redOverBlue), 1}; }

DiffusionLook ReadManualLook(const HostParamArray& params) {
    constexpr float TINT_RATIO = 6;
    return {.amount = params.Slider(Param::DiffusionAmount),
            .scatter = params.Slider(Param::ScatterAmount),
            .glowSpread = params.Slider(Param::GlowSpread),
            .lift = params.Slider(Param::ShadowLift) / 1000,
            .liftKnee = 1,
            .contrastLoss = params.Slider(Param::ContrastLoss),
            .veilFactor = 0.1f,
            .skinSoften = params.Slider(Param::SkinSoften),
            .tint = {TINT_RATIO, WarmColour(TINT_RATIO)}};
}

}  // namespace

DiffusionParams ReadDiffusion(const HostParamArray& params) {
    const int item = params.Index(Param::DiffusionFilter);
    // The menu item indexes the table directly, even when the filter is off, so the rows must
    // follow the menu's order.
    return {.on = item != DIFFUSION_OFF_ITEM,
            .look = item == DIFFUSION_MANUAL_ITEM ? ReadManualLook(params) : DIFFUSION_LOOKS[item],
            .glowThreshold = params.Slider(Param::GlowThreshold),
            .tintAmount = params.Slider(Param::GlowTintAmount),
            .veilAmount = params.Slider(Param::FilterVeilAmount),
            .edgeWarmth = params.Slider(Param::GlowEdgeWarmth)};
}

DiffusionPlan PlanDiffusion(const DiffusionParams& diffusion, FrameSize frame, const WorkingSpacePlan& ws) {
    const DiffusionLook& look = diffusion.look;
    const float side = ToFloat(frame.LongSide());
    // Both ends of the mix have a luma of 1, so the gains shift colour without changing the luma
    // of a grey. A share of 0 gives gains of 1.
    const auto gainsFor = [](const Rgb<float>& colour, float share) { return Mix(1.0f, AtUnitLuma(colour), share); };
    // Scatter is held to 1 because a pixel would otherwise give away more than its own light over
    // the threshold. The veil does not depend on the look's amount. The disc takes all
    // MOST_DISC_TAPS taps, since GLOW_WEIGHTS sums to 1 only over the full set.
    return {.skinSoften = Clamp01(look.amount * look.skinSoften),
            .skinRadius = std::max(LEAST_SKIN_PIXELS, side * SKIN_RADIUS),
            .lift = look.amount * look.lift,
            .liftEnd = ws.midGray * look.liftKnee,
            .threshold = diffusion.glowThreshold,
            .scatter = Clamp01(look.amount * look.scatter),
            .veil = diffusion.veilAmount * look.veilFactor,
            .disc = {.taps = MOST_DISC_TAPS,
                     .radius = std::max(LEAST_GLOW_PIXELS, side * look.glowSpread * GLOW_PER_SPREAD),
                     .angleSalt = 547,
                     .jitterSalt = 661},
            .coreGains = gainsFor(look.tint.core, diffusion.tintAmount),
            .edgeGains = gainsFor(look.tint.edge, diffusion.tintAmount * diffusion.edgeWarmth),
            .contrastLoss = look.amount * look.contrastLoss,
            .warm = diffusion.tintAmount > 0,
            .shadowGains = gainsFor(WarmColour(look.tint.ratio), diffusion.tintAmount)};
}

}  // namespace kornavale

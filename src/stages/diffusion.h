// A diffusion filter on the lens: it softens skin, lifts the deepest shadows, spreads a glow and a veil, and takes
// contrast out of the highlights.
#pragma once

#include "base/image_view.h"
#include "stages/diffusion_looks.h"
#include "stages/glow_disc.h"
#include "stages/soft_knee.h"

namespace kornavale {

class HostParamArray;

struct DiffusionParams {
    bool on = false;
    DiffusionLook look = {};
    float glowThreshold = 0;
    float tintAmount = 0;
    float veilAmount = 0;
    float edgeWarmth = 0;
};

DiffusionParams ReadDiffusion(const HostParamArray& params);

struct DiffusionPlan {
    float skinSoften = 0;
    float skinRadius = 0;

    float lift = 0;
    float liftEnd = 1;  // the code luma from which on nothing is lifted

    float threshold = 0;  // in light
    float scatter = 0;
    float veil = 0;
    GlowDisc disc;
    Rgb<float> coreGains = {};
    Rgb<float> edgeGains = {};

    float contrastLoss = 0;

    // A warm filter works in light, and tints what it adds to the shadows.
    bool warm = false;
    Rgb<float> shadowGains = {};

    constexpr bool Glows() const { return scatter > 0 || veil > 0; }
};

DiffusionPlan PlanDiffusion(const DiffusionParams& diffusion, FrameSize frame, const WorkingSpacePlan& ws);

// All that the glow needs to know of a neighbour.
template <class F>
struct GlowTap {
    Rgb<F> source;  // its light over the threshold
    F luma;
};

// A Gaussian of the reach, e^(-3 reach^2), normalised. The disc's jitter scales all alike, and so drops out.
constexpr std::array<float, MOST_DISC_TAPS> MakeGlowWeights() {
    constexpr double FROM_TAP_TO_TAP = 0.9692332344763441;  // e^(-3 / 96)
    constexpr double AT_THE_RIM = 0.049787068367863944;     // e^-3
    std::array<float, MOST_DISC_TAPS> weights = {};
    double weight = (1 - FROM_TAP_TO_TAP) / (1 - AT_THE_RIM);
    for (float& entry : weights) {
        entry = static_cast<float>(weight);
        weight *= FROM_TAP_TO_TAP;
    }
    return weights;
}

KORNAVALE_TABLE std::array<float, MOST_DISC_TAPS> GLOW_WEIGHTS = MakeGlowWeights();

// Four taps each: this offset in radii, and its quarter turns. The weights are a Gaussian of one radius.
struct SkinTapRing {
    float across, down, weight;
};
KORNAVALE_TABLE SkinTapRing SKIN_TAP_RINGS[] = {
    {0.70710678f, 0.70710678f, 0.60653067f}, {2, 0, 0.13533528f}, {1.41421356f, 1.41421356f, 0.13533528f}};

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL GlowTap<F> GlowTapOf(const Rgb<F>& light, const DiffusionPlan& plan) {
    return {SoftKnee(light, plan.threshold), Luma(light)};
}

template <class F>
KORNAVALE_PIXEL Rgb<F> SoftenSkin(const ImageView& picture, int x, int y, const DiffusionPlan& plan,
                                  const WorkingSpacePlan& ws) {
    const auto offset = [&](float radii) { return Truncate(Floor(radii * plan.skinRadius)); };
    const Rgb<F> light = DecodeLight(At<F>(picture, x, y), ws);
    Rgb<F> sum = light;
    float weights = 1;
    for (SkinTapRing ring : SKIN_TAP_RINGS) {
        for (int turn = 0; turn < 4; ++turn) {
            sum += ring.weight * DecodeLight(At<F>(picture, x + offset(ring.across), y + offset(ring.down)), ws);
            weights += ring.weight;
            ring = {-ring.down, ring.across, ring.weight};
        }
    }
    return EncodeLight(Mix(light, sum * (1 / weights), plan.skinSoften), ws);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> ShadowWarmth(const Rgb<F>& pixel, const DiffusionPlan& plan) {
    constexpr Line LUMA_TO_DEPTH = Ramp(0.09f, -0.07f);
    return Mix(1.0f, plan.shadowGains, Clamp01(Along(LUMA_TO_DEPTH, Luma(pixel))));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> LiftShadows(const Rgb<F>& pixel, const Rgb<F>& warmth, const DiffusionPlan& plan,
                                   const WorkingSpacePlan& ws) {
    const Rgb<F> lifted = pixel + Square(Clamp01(1.0f - Luma(pixel) / plan.liftEnd)) * plan.lift;
    if (!plan.warm) return lifted;

    // The added light takes on the warmth, but keeps its luma.
    const Rgb<F> light = DecodeLight(pixel, ws);
    const Rgb<F> added = WsLogToLinear(lifted, ws) - light;
    const F plainLuma = Luma(added), warmLuma = Luma(added * warmth);
    const auto tinted = warmLuma > 1e-12f && plainLuma > 0.0f;
    return EncodeLight(light + Select(tinted, added * warmth * (plainLuma / warmLuma), added), ws);
}

// visitTaps(add) calls add(index, reach, tap) with the GlowTap of every tap of the plan's disc.
template <class F, class VisitTaps>
KORNAVALE_PIXEL Rgb<F> AddGlowAndVeil(const Rgb<F>& light, const Rgb<F>& warmth, const VisitTaps& visitTaps,
                                      const DiffusionPlan& plan) {
    const float threshold = plan.threshold;
    const GlowTap<F> own = GlowTapOf(light, plan);
    const F ownSource = SoftKnee(own.luma, threshold);
    GlowTap<F> mean = {};
    F gained = {}, gainedFromAfar = {};
    visitTaps([&](int index, F reach, const GlowTap<F>& tap) {
        const float weight = GLOW_WEIGHTS[index];
        mean.source += weight * tap.source;
        mean.luma += weight * tap.luma;
        const F gain = weight * ((threshold > 0 ? SoftKnee(tap.luma, threshold) : tap.luma) - ownSource);
        gained += gain;
        gainedFromAfar += gain * reach;
    });

    // Only light that a pixel gains is tinted: by the core's colour from near by, by the edge's from afar.
    const Rgb<F> tint = (plan.coreGains - 1.0f) * gained + (plan.edgeGains - plan.coreGains) * gainedFromAfar;
    const Rgb<F> glow = (mean.source - own.source + Select(gained > 0.0f, tint, Rgb<F>{})) * plan.scatter;
    if (plan.warm) return light + (mean.luma - own.luma) * plan.veil * warmth + glow;
    return Mix(light, mean.luma, plan.veil) + glow;
}

template <class F>
KORNAVALE_PIXEL Rgb<F> LoseContrast(const Rgb<F>& pixel, const DiffusionPlan& plan, const WorkingSpacePlan& ws) {
    const F luma = Luma(pixel);
    const F overGray = Max(luma - ws.midGray, 0.0f);
    const F change = overGray / (3 * plan.contrastLoss * overGray + 1.0f) - overGray;
    if (!plan.warm) return pixel + change;
    const F gain = WsLogToLinear(luma + change, ws) / WsLogToLinear(luma, ws);
    return Select(overGray > 0.0f, EncodeLight(WsLogToLinear(pixel, ws) * gain, ws), pixel);
}

template <class F, class VisitTaps>
KORNAVALE_PIXEL Rgb<F> Diffuse(const ImageView& picture, int x, int y, const VisitTaps& visitTaps,
                               const DiffusionPlan& plan, const WorkingSpacePlan& ws) {
    Rgb<F> pixel = At<F>(picture, x, y);
    const Rgb<F> warmth = ShadowWarmth(pixel, plan);
    if (plan.skinSoften > 0) pixel = SoftenSkin<F>(picture, x, y, plan, ws);
    if (plan.lift > 0) pixel = LiftShadows(pixel, warmth, plan, ws);
    if (plan.Glows()) pixel = EncodeLight(AddGlowAndVeil(DecodeLight(pixel, ws), warmth, visitTaps, plan), ws);
    return plan.contrastLoss > 0 ? LoseContrast(pixel, plan, ws) : pixel;
}

// The direct variant. `linear` may be absent: it holds the picture's WsLogToLinear, and saves decoding each tap. A
// luma plane would save nothing, since a tap needs its three channels anyway.
template <class F>
KORNAVALE_PIXEL Rgb<F> DiffusionPixel(const ImageView& picture, const ImageView& linear, int x, int y,
                                      const DiffusionPlan& plan, const WorkingSpacePlan& ws) {
    const auto visitTaps = [&](const auto& add) {
        VisitDisc<F>(plan.disc, x, y, [&](int index, F reach, IntOf<F> column, IntOf<F> row) {
            const Rgb<F> light =
                linear ? GatherAt(linear, column, row) : WsLogToLinear(GatherAt(picture, column, row), ws);
            add(index, reach, GlowTapOf(Max(light, 0.0f), plan));
        });
    };
    return Diffuse<F>(picture, x, y, visitTaps, plan, ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

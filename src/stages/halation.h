// Halation: bright light passes through the emulsion, bounces off the base and exposes the deepest layer again from
// behind. It shows as a halo around highlights, and optionally as a wide aura and a local fog.
#pragma once

#include "base/image_view.h"
#include "stages/gaussian_kernel.h"
#include "stages/glow_disc.h"
#include "stages/soft_knee.h"

namespace kornavale {

class HostParamArray;

enum class HaloShape { Bloom, Ring };

// All of the stage that does not depend on the frame's size.
struct HalationLook {
    float threshold = 0;  // in light
    float redMix = 0;
    HaloShape shape = HaloShape::Ring;
    Rgb<float> haloGains = {};

    // The bloom's profile.
    Rgb<float> steepness = {};
    float growth = 0;
    float tailAmount = 0;
    float tailShape = 0;

    bool auraOn = false;
    Rgb<float> auraGains = {};
    bool fogOn = false;
    Rgb<float> fogGains = {};
};

struct HalationParams {
    HalationLook look;
    bool highQuality = false;
    float softness = 0;
    float auraSize = 0;
    float gaugeFactor = 1;
};

HalationParams ReadHalation(const HostParamArray& params);

struct HalationPlan : HalationLook {
    GlowDisc halo;
    float ringReach = 0;  // where the ring peaks, in the halo's radii
    Line reachToRingFalloff = {};
    GaussianKernel auraKernel;
    GlowDisc aura;  // for when there is no memory to blur in
};

HalationPlan PlanHalation(const HalationParams& halation, FrameSize frame);

// The mean of the aura's profile over its disc, (1 - e^-2) / 2: it makes the blurred aura match the sampled one.
inline constexpr float AURA_BLUR_SCALE = 0.43233237f;

KORNAVALE_PIXEL_BEGIN

// Total reflection sets in at one angle, so the inside of the ring is nearly dark.
template <class F>
KORNAVALE_PIXEL F RingProfile(F reach, const HalationPlan& plan) {
    constexpr float INSIDE = 0.03746098f;
    return Select(reach < plan.ringReach, INSIDE, 1.0f / Square(Square(Along(plan.reachToRingFalloff, reach))));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> BloomProfile(F reach, F source, const HalationPlan& plan) {
    constexpr float POWER_TAIL_CORE = 0.35f;
    const F grown = reach / (Log2(source + 1.0f) * plan.growth + 1.0f);
    const auto profile = [&](float steepness) {
        const F distance = grown * steepness;
        F tail = Exp(-4.0f * distance);
        if (plan.tailShape > 0)
            tail = Mix(tail, Square(POWER_TAIL_CORE / (distance + POWER_TAIL_CORE)), plan.tailShape);
        return Mix(Exp(-3.0f * grown * distance), tail, plan.tailAmount);
    };
    return PerChannel(profile, plan.steepness);
}

// The light that halo and fog add. visitTaps(add) calls add(reach, luma, source) for the taps of the halo's disc,
// where source is the luma's SoftKnee. Without fog the luma is not read, and taps with no source may be left out.
template <class F, class VisitTaps>
KORNAVALE_PIXEL Rgb<F> HaloAndFog(const VisitTaps& visitTaps, const HalationPlan& plan) {
    F ring = {}, fog = {}, fogWeights = {};
    Rgb<F> bloom = {};
    visitTaps([&](F reach, F luma, F source) {
        if (plan.shape == HaloShape::Ring) {
            ring += source * RingProfile(reach, plan);
        } else if (Any(source > 0.0f)) {
            bloom += source * BloomProfile(reach, source, plan);
        }
        if (plan.fogOn) {
            const F weight = Exp(-3.0f * Square(reach));
            fog += weight * luma;
            fogWeights += weight;
        }
    });
    const Rgb<F> halo = (bloom + ring) * plan.haloGains * (1 / ToFloat(plan.halo.taps));
    return plan.fogOn ? halo + plan.fogGains * (fog / fogWeights) : halo;
}

// The two passes that blur a plane of StageLuma into the aura plane.
KORNAVALE_PIXEL float HalationRowPass(const PlaneView& luma, int x, int y, const HalationPlan& plan) {
    const auto sourceAt = [&](int column, int row) { return SoftKnee(At<float>(luma, column, row), plan.threshold); };
    return ConvolveRow(plan.auraKernel, sourceAt, x, y);
}

KORNAVALE_PIXEL float HalationColumnPass(const PlaneView& rows, int x, int y, const HalationPlan& plan) {
    return ConvolveColumn(plan.auraKernel, rows, x, y) * AURA_BLUR_SCALE;
}

// The aura without a blurred plane, from sourceAt(column, row).
template <class F, class SourceAt>
KORNAVALE_PIXEL F SampledAura(int x, int y, const SourceAt& sourceAt, const HalationPlan& plan) {
    F sum = {};
    VisitDisc<F>(plan.aura, x, y, [&](int, F reach, IntOf<F> column, IntOf<F> row) {
        sum += Exp(-2.0f * Square(reach)) * sourceAt(column, row);
    });
    return sum / ToFloat(plan.aura.taps);
}

// The direct variant. Either plane may be absent: `luma` holds StageLuma with the plan's red mix, and `aura` the
// result of HalationColumnPass.
template <class F>
KORNAVALE_PIXEL Rgb<F> HalationPixel(const ImageView& picture, const PlaneView& luma, const PlaneView& aura, int x,
                                     int y, const HalationPlan& plan, const WorkingSpacePlan& ws) {
    const auto lumaAt = [&](IntOf<F> column, IntOf<F> row) {
        return luma ? GatherAt(luma, column, row) : StageLuma(GatherAt(picture, column, row), ws, plan.redMix);
    };
    const auto visitTaps = [&](const auto& add) {
        VisitDisc<F>(plan.halo, x, y, [&](int, F reach, IntOf<F> column, IntOf<F> row) {
            const F tap = lumaAt(column, row);
            add(reach, tap, SoftKnee(tap, plan.threshold));
        });
    };
    Rgb<F> light = DecodeLight(At<F>(picture, x, y), ws) + HaloAndFog<F>(visitTaps, plan);
    if (plan.auraOn) {
        const auto sourceAt = [&](IntOf<F> column, IntOf<F> row) {
            return SoftKnee(lumaAt(column, row), plan.threshold);
        };
        light += plan.auraGains * (aura ? At<F>(aura, x, y) : SampledAura<F>(x, y, sourceAt, plan));
    }
    return EncodeLight(light, ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

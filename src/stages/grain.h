// Film grain: three octaves of Gaussian noise, clumped by a slow warp and sharpened, over a coarse layer that can be
// held for some frames. Its strength follows the exposure.
#pragma once

#include "stages/film_format.h"
#include "stages/grain_presets.h"
#include "stages/lattice_noise.h"

namespace kornavale {

enum class GrainPosition { Printed, Negative };

// The character includes the user's amount, size and softness, and the gauge.
struct GrainParams {
    GrainCharacter character = {};
    bool mono = true;
    float stretch = 1;
    float streak = 0;
    float crispness = 0;
    Rgb<float> layerGains = {1, 1, 1};
    std::int32_t seed = 0;
    int coarseHold = 1;
};

GrainParams ReadGrain(const HostParamArray& params, int frameNumber);
// These two serve the dye clouds too, which form around the same grains.
std::int32_t ReadGrainSeed(const HostParamArray& params, int frameNumber);
Rgb<float> ReadLayerGains(const HostParamArray& params);

inline constexpr int GRAIN_OCTAVES = 3;

struct GrainPlan {
    static constexpr int WARP = 0, FINE = 1, SOFT = FINE + GRAIN_OCTAVES, STREAK = SOFT + GRAIN_OCTAVES,
                         COARSE = STREAK + 1;
    // A lattice that has no gain is never read. Octaves have their weight in their gain.
    std::array<Lattice, COARSE + 1> lattices = {};

    bool mono = true;
    float warpPixels = 0;
    float shape = 0;
    float softness = 0;
    float streak = 0;
    float unsharpAmount = 0;
    float fineGain = 0;  // with what keeps the sharpened noise at unit variance
    float coarseGain = 0;
    Tones<float> levels = {};
    Rgb<float> amplitude = {};
    Rgb<float> midtoneTint = {};
};

GrainPlan PlanGrain(const GrainParams& grain, FrameSize frame);

// The blur that crispness takes away, in fine cells.
struct CrispTap {
    float dx, dy, weight;
};
inline constexpr float CRISP_CENTRE_WEIGHT = 0.1700002f, CRISP_REACH = 2.183f;
// clang-format off
KORNAVALE_TABLE CrispTap PG_CRISP_TAPS[] = {
    {1.2f, 0, 0.0995f}, {0.6f, 1.03923f, 0.0995f}, {-0.6f, 1.03923f, 0.0995f},
    {-1.2f, 0, 0.0995f}, {-0.6f, -1.03923f, 0.0995f}, {0.6f, -1.03923f, 0.0995f},
    {1.890534f, 1.0915f, 0.0388333f}, {0, 2.183f, 0.0388333f}, {-1.890534f, 1.0915f, 0.0388333f},
    {-1.890534f, -1.0915f, 0.0388333f}, {0, -2.183f, 0.0388333f}, {1.890534f, -1.0915f, 0.0388333f},
};
// clang-format on

KORNAVALE_PIXEL_BEGIN

// Larger grain has heavier tails.
template <int Count, class F>
KORNAVALE_PIXEL Rgb<F> GrainShape(Rgb<F> noise, float shape) {
    constexpr float KEEPS_VARIANCE = 0.901f;
    if (shape <= 0) return noise;
    for (int i = 0; i < Count; ++i) noise[i] *= (shape * KEEPS_VARIANCE) * Sqrt(Sqrt(Abs(noise[i]))) + (1 - shape);
    return noise;
}

// The strength at an exposure in DaVinci Intermediate. It vanishes where hardly any grains have developed.
template <class F>
KORNAVALE_PIXEL F GrainResponse(F exposure, const Tones<float>& levels) {
    constexpr float TOE_END = 0.35f * DI_MID_GRAY, DEVELOPED_AT_TOE_END = 0.39346933f, TOE_GAIN = 5.4365635f;
    F shadow = 1.0f - Smoothstep(exposure * (1 / SHADOWS_END));
    const F highlight = Smoothstep((exposure - HIGHLIGHTS_START) * (1 / HIGHLIGHTS_RAMP));
    const auto inToe = exposure < TOE_END;
    if (Any(inToe)) {
        const F clear = 1.0f - exposure * (DEVELOPED_AT_TOE_END / TOE_END);
        shadow = Select(inToe, shadow * Sqrt(Max(-Ln(clear) * Square(clear) * TOE_GAIN, 0.0f)), shadow);
    }
    return BlendTones(Tones<F>{shadow, Max(1.0f - shadow - highlight, 0.0f), highlight}, levels);
}

// The first Count layers' noise, from the first `octaves` of the fine lattices.
template <int Count, class F, class Noise>
KORNAVALE_PIXEL Rgb<F> GrainNoise(const Noise& noise, const NoisePosition<F>& at, int octaves, const GrainPlan& plan) {
    NoisePosition<F> warped = at;
    if (plan.warpPixels > 0) {
        const Rgb<F> warp = noise.template Sample<2>(GrainPlan::WARP, at) * plan.warpPixels;
        warped = {at.x + warp.r, at.y + warp.g, at.firstX, at.rowY, plan.warpPixels};
    }
    Rgb<F> grain = {};
    for (int octave = 0; octave < octaves; ++octave)
        grain += noise.template Sample<Count>(GrainPlan::FINE + octave, warped);
    grain = GrainShape<Count>(grain, plan.shape);

    if (plan.softness > 0) {
        Rgb<F> soft = {};
        for (int octave = 0; octave < GRAIN_OCTAVES; ++octave)
            soft += noise.template Sample<Count>(GrainPlan::SOFT + octave, at);
        grain = Mix(grain, soft, plan.softness);
    }
    if (plan.streak <= 0) return grain;
    const float total = Mix(1.0f, STREAK_OWN_SHARE + STREAK_COMMON_SHARE, plan.streak);
    return Mix(grain, noise.template Sample<3>(GrainPlan::STREAK, at), plan.streak) * (1 / total);
}

// The blur is made of the first octave alone, and for monochromatic grain without the blue layer.
template <class F, class Noise>
KORNAVALE_PIXEL Rgb<F> CrispGrain(const Noise& noise, const NoisePosition<F>& at, const GrainPlan& plan) {
    const Rgb<F> grain = GrainNoise<3>(noise, at, GRAIN_OCTAVES, plan);
    if (plan.unsharpAmount <= 0) return grain;
    const Lattice& fine = plan.lattices[GrainPlan::FINE];
    Rgb<F> blur = grain * CRISP_CENTRE_WEIGHT;
    for (const CrispTap& tap : PG_CRISP_TAPS) {
        const float dx = tap.dx * fine.cellWidth;
        const NoisePosition<F> beside = StraightRow(at.x + dx, at.firstX + dx, at.rowY + tap.dy * fine.cellHeight);
        blur +=
            (plan.mono ? GrainNoise<2>(noise, beside, 1, plan) : GrainNoise<3>(noise, beside, 1, plan)) * tap.weight;
    }
    return grain - blur * plan.unsharpAmount;
}

template <class F>
KORNAVALE_PIXEL F GrainMidtoneWeight(F exposure) {
    constexpr float SHADOWS_BEGIN = 0.65f * DI_MID_GRAY, SHADOW_RAMP = 0.35f * DI_MID_GRAY;
    constexpr float HIGHLIGHTS_BEGIN = 0.72f * DI_DIFFUSE_WHITE, HIGHLIGHT_RAMP = 0.2f * DI_DIFFUSE_WHITE;
    return 1.0f - Smoothstep((SHADOWS_BEGIN - exposure) * (1 / SHADOW_RAMP)) -
           Smoothstep((exposure - HIGHLIGHTS_BEGIN) * (1 / HIGHLIGHT_RAMP));
}

// The grain of a pixel with these code values, in DaVinci Intermediate code values.
template <class F, class Noise>
KORNAVALE_PIXEL Rgb<F> GrainOf(const Rgb<F>& pixel, const Noise& noise, const NoisePosition<F>& at,
                               const GrainPlan& plan, const WorkingSpacePlan& ws) {
    const auto exposureOf = [&](F code) { return Clamp01(WsLogToDiLog(code, ws)); };
    const F exposure = exposureOf(Luma(pixel));
    Rgb<F> grain = CrispGrain(noise, at, plan) * plan.fineGain;
    if (plan.mono) {
        F level = Luma(grain);
        if (plan.coarseGain > 0) {
            level += GrainShape<1>(noise.template Sample<1>(GrainPlan::COARSE, at), plan.shape).r * plan.coarseGain;
        }
        grain = Grey(level * GrainResponse(exposure, plan.levels));
    } else {
        if (plan.coarseGain > 0) {
            grain += GrainShape<3>(noise.template Sample<3>(GrainPlan::COARSE, at), plan.shape) * plan.coarseGain;
        }
        grain *= PerChannel([&](F code) { return GrainResponse(exposureOf(code), plan.levels); }, pixel);
    }
    return grain * plan.amplitude * (1.0f + plan.midtoneTint * GrainMidtoneWeight(exposure));
}

// Adds grain to code values, or to the densities that the code values of `exposure` have developed to.
template <class F, class Noise>
KORNAVALE_PIXEL Rgb<F> GrainPixel(const Rgb<F>& pixel, const Rgb<F>& exposure, bool onDensities, const Noise& noise,
                                  const NoisePosition<F>& at, const GrainPlan& plan, const WorkingSpacePlan& ws) {
    constexpr float DI_EXPOSURE_SCALE = 2.434813f;
    const float scale = onDensities ? WsExposureScale(ws) : DI_EXPOSURE_SCALE / WsExposureScale(ws);
    return pixel + GrainOf(exposure, noise, at, plan, ws) * scale;
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

// Film grain: a fine and a coarse layer of noise, each as strong as the pixel's exposure makes it.
#pragma once

#include "base/geometry.h"
#include "colour/working_space.h"
#include "stages/grain_noise.h"

namespace kornavale {

class HostParamArray;

enum class GrainPosition { Printed, Negative };

struct GrainLevels {
    float shadows, midtones, highlights;
};

// What tells one stock's grain from another's.
struct GrainCharacter {
    float amplitude;
    float size;
    GrainLevels levels;
    float fine, coarse;
    float warmth;
    float softness;
};

struct GrainParams {
    GrainCharacter character = {};  // with the user's amount, size and softness and the gauge worked in
    std::int32_t seed = 0;
    int coarseHold = 1;  // in frames
    bool mono = false;
    float stretch = 1;
    float streak = 0;
    float crispness = 0;
    Rgb<float> layerGains = {};
};

GrainParams ReadGrain(const HostParamArray& params, int frameNumber);

// How grainy the red, green and blue layers are. Dye clouds follow them too.
Rgb<float> ReadLayerGains(const HostParamArray& params);

struct GrainPlan {
    GrainNoisePlan noise;
    GrainLevels levels = {};
    Rgb<float> amplitude = {};  // the same three for mono grain
    float fine = 0;
    float coarse = 0;
    Rgb<float> midtoneTint = {};  // what warmth adds to each channel's gain
    float densityPerGrain = 0;
    float codePerGrain = 0;

    constexpr float Scale(bool onDensities) const { return onDensities ? densityPerGrain : codePerGrain; }
};

GrainPlan PlanGrain(const GrainParams& grain, FrameSize frame, const WorkingSpacePlan& ws);

KORNAVALE_PIXEL_BEGIN

// How strong grain is at an exposure, given as DaVinci Intermediate within 0..1.
template <class F>
KORNAVALE_PIXEL F GrainResponse(F exposure, const GrainLevels& levels) {
    constexpr Line OUT_OF_SHADOWS = Ramp(0, 1.19f * DI_MID_GRAY);
    constexpr Line INTO_HIGHLIGHTS = Ramp(1.3f * DI_MID_GRAY, 0.39f * DI_MID_GRAY);
    constexpr float TOE_END = 0.35f * DI_MID_GRAY;
    F shadow = 1.0f - Smoothstep(Along(OUT_OF_SHADOWS, exposure));
    const F highlight = Smoothstep(Along(INTO_HIGHLIGHTS, exposure));
    if (const auto inToe = exposure < TOE_END; Any(inToe)) {
        // Hardly any crystals develop in the toe, so their noise dies away towards black.
        const F clear = 1.0f - Min(exposure, TOE_END) * (0.39346933f / TOE_END);
        shadow = Select(inToe, shadow * Sqrt(Max(Ln(clear) * Square(clear) * -5.4365635f, 0.0f)), shadow);
    }
    return Max(1.0f - shadow - highlight, 0.0f) * levels.midtones + shadow * levels.shadows +
           highlight * levels.highlights;
}

// The grain that two layers of noise make on a pixel, before it is scaled to code values or densities.
template <class F>
KORNAVALE_PIXEL Rgb<F> GrainOf(const Rgb<F>& pixel, const Rgb<F>& fineNoise, const Rgb<F>& coarseNoise,
                               const GrainPlan& plan, const WorkingSpacePlan& ws) {
    constexpr Line INTO_SHADOWS = Ramp(0.2184f, -0.1176f);
    constexpr Line INTO_WHITES = Ramp(0.72f * DI_DIFFUSE_WHITE, 0.2f * DI_DIFFUSE_WHITE);
    const auto exposureOf = [&](F code) { return Clamp01(WsLogToDiLog(code, ws)); };
    const auto layer = [&](F exposure, F fine, F coarse) {
        F noise = fine * plan.fine;
        if (plan.noise.coarse) noise += (plan.noise.warp ? GrainShape(coarse, plan.noise.shape) : coarse) * plan.coarse;
        return noise * GrainResponse(exposure, plan.levels);
    };
    const F luma = exposureOf(Luma(pixel));
    const F midtone = Max(1.0f - Smoothstep(Along(INTO_SHADOWS, luma)) - Smoothstep(Along(INTO_WHITES, luma)), 0.0f);
    const Rgb<F> gain = (plan.midtoneTint * midtone + 1.0f) * plan.amplitude;
    if (plan.noise.mono) return gain * layer(luma, Luma(fineNoise), coarseNoise.r);
    return gain * PerChannel(layer, PerChannel(exposureOf, pixel), fineNoise, coarseNoise);
}

// The same with the noise hashed on the spot, at a position on the film.
KORNAVALE_PIXEL Rgb<float> GrainPixel(const Rgb<float>& pixel, float x, float y, const GrainPlan& plan,
                                      const WorkingSpacePlan& ws) {
    return GrainOf(pixel, FineGrainNoise(x, y, plan.noise), CoarseGrainNoise(x, y, plan.noise), plan, ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

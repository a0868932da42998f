// Chroma denoise: takes the camera's colour noise out before the film's grain goes in. A temporal blend with the
// neighbouring frames comes first, then an edge-aware mean over 5 x 5 pixels. One model of the noise drives both.
#pragma once

#include <optional>

#include "base/image_view.h"
#include "colour/working_space.h"
#include "stages/temporal_status.h"

namespace kornavale {

class HostParamArray;

struct DenoiseParams {
    float noiseLevel = 0;  // sigma at mid grey, in percent of it
    float shadowBias = 0;
    float gainShare = 0;
    float chromaStrength = 0;
    float lumaSmoothing = 0;
    float temporalStrength = 0;

    constexpr bool Acts() const { return lumaSmoothing > 0 || chromaStrength > 0; }
};

DenoiseParams ReadDenoise(const HostParamArray& params);

inline constexpr int DENOISE_RADIUS = 2;

struct DenoisePlan : DenoiseParams {
    float midGrayVariance = 0;
    // By distance down and across. A proxy's pixels are further apart, and its outer weights are 0.
    float weights[DENOISE_RADIUS + 1][DENOISE_RADIUS + 1] = {};
};

DenoisePlan PlanDenoise(const DenoiseParams& denoise, float renderScale);

// How the search for neighbours went.
struct NeighbourCounts {
    int supplied = 0;
    bool noisePlaneFailed = false;
    int kept = 0;
};

TemporalReport ReportTemporal(bool denoiseOn, bool temporalOn, std::optional<TemporalStatus> hostReason,
                              NeighbourCounts counts);

template <class F>
struct LumaChroma {
    F luma;
    Rgb<F> chroma;
};

template <class F>
struct TemporalResult {
    Rgb<F> pixel;
    F framesAveraged;  // what the noise plane holds
};

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL LumaChroma<F> SplitLight(const Rgb<F>& light) {
    const F luma = Luma(light);
    return {luma, light - luma};
}

// Read noise is constant, shot noise grows with the light, and gain noise with its square.
template <class F>
KORNAVALE_PIXEL F NoiseVariance(F luma, const DenoisePlan& plan) {
    const F midGrays = Max(luma, 0.0f) * (1 / MID_GRAY_LIGHT);
    const F relative = Mix(Mix(midGrays, 1.0f, plan.shadowBias), Square(midGrays), plan.gainShare);
    return Max(relative, 1e-6f) * plan.midGrayVariance;
}

// Judges how alike a neighbour is, given the noise that is expected at a pixel.
template <class F>
struct NoiseJudge {
    // The chroma's three differences together vary this much more than luma.
    static constexpr float CHROMA_SPREAD = 4.7796f;

    LumaChroma<F> centre;
    F variance;

    // What squared differences exceed those of two noisy samples of one colour by.
    KORNAVALE_PIXEL F LumaExcess(const LumaChroma<F>& other) const {
        return Max(Square(other.luma - centre.luma) - 2.0f * variance, 0.0f);
    }
    KORNAVALE_PIXEL F ChromaExcess(const LumaChroma<F>& other) const {
        const Rgb<F> difference = other.chroma - centre.chroma;
        return Max(Dot(difference, difference) * (1 / CHROMA_SPREAD) - 2.0f * variance, 0.0f);
    }
    // A weight is Exp2 of an excess times this.
    KORNAVALE_PIXEL F Falloff(float variances) const { return -LOG2_E / Max(variance * variances, 1e-12f); }
};

// A running weighted mean that starts from the pixel itself. It sums how far each neighbour lies from the pixel, not
// the neighbour itself: among neighbours of its own colour a pixel then keeps that colour to the last bit, where a
// dark channel beside bright ones would otherwise be the rounding left over from two large sums.
template <class F>
struct DenoiseSums {
    LumaChroma<F> centre;
    LumaChroma<F> apart = {};
    F lumaWeight = Splat<F>(1.0f);
    F chromaWeight = Splat<F>(1.0f);

    KORNAVALE_PIXEL void Add(const LumaChroma<F>& other, F forLuma, F forChroma) {
        apart.luma += (other.luma - centre.luma) * forLuma;
        lumaWeight += forLuma;
        apart.chroma += (other.chroma - centre.chroma) * forChroma;
        chromaWeight += forChroma;
    }
    // `light` is the pixel's own, which centre was split from. The change is kept only as finely as the luma holds it:
    // finer than that it is what rounding left of large sums, and would differ from one machine to the next.
    KORNAVALE_PIXEL Rgb<F> Light(const Rgb<F>& light, float lumaShare, float chromaShare) const {
        const Rgb<F> change = apart.chroma * (chromaShare / chromaWeight) + apart.luma * (lumaShare / lumaWeight);
        return light + ((change + centre.luma) - centre.luma);
    }
};

// lightAt(x, y) gives linear light that is never negative.
template <class F, class LightAt>
KORNAVALE_PIXEL Rgb<F> DenoiseSpatialPixel(const LightAt& lightAt, F framesAveraged, int x, int y,
                                           const DenoisePlan& plan, const WorkingSpacePlan& ws) {
    constexpr float CHROMA_TOLERANCE = 16, LUMA_TOLERANCE = 7.7618f;
    const Rgb<F> light = lightAt(x, y);
    const LumaChroma<F> centre = SplitLight(light);
    const NoiseJudge<F> judge = {centre, NoiseVariance(centre.luma, plan) / Max(framesAveraged, 1.0f)};
    const F chromaFalloff = judge.Falloff(CHROMA_TOLERANCE);
    const F lumaFalloff = judge.Falloff(LUMA_TOLERANCE);

    DenoiseSums<F> sums = {centre};
    for (int down = -DENOISE_RADIUS; down <= DENOISE_RADIUS; ++down) {
        for (int across = -DENOISE_RADIUS; across <= DENOISE_RADIUS; ++across) {
            const float weight = plan.weights[Max(down, -down)][Max(across, -across)];
            if (weight <= 0 || (down == 0 && across == 0)) continue;
            const LumaChroma<F> other = SplitLight(lightAt(x + across, y + down));
            const F lumaExcess = judge.LumaExcess(other);
            sums.Add(other, plan.lumaSmoothing > 0 ? weight * Exp2(lumaExcess * lumaFalloff) : F{},
                     weight * Exp2((lumaExcess + judge.ChromaExcess(other)) * chromaFalloff));
        }
    }
    return EncodeLight(sums.Light(light, plan.lumaSmoothing, plan.chromaStrength), ws);
}

// neighbourLight(i) gives this pixel's light, never negative, in each of the kept neighbours.
template <class F, class NeighbourLight>
KORNAVALE_PIXEL TemporalResult<F> DenoiseTemporalPixel(const Rgb<F>& pixel, int neighbours,
                                                       const NeighbourLight& neighbourLight, const DenoisePlan& plan,
                                                       const WorkingSpacePlan& ws) {
    constexpr float LUMA_TOLERANCE = 2.05f, CHROMA_TOLERANCE = 4.2f;
    const Rgb<F> light = DecodeLight(pixel, ws);
    const LumaChroma<F> centre = SplitLight(light);
    const NoiseJudge<F> judge = {centre, NoiseVariance(centre.luma, plan)};
    const F lumaFalloff = judge.Falloff(LUMA_TOLERANCE);
    const F chromaFalloff = judge.Falloff(CHROMA_TOLERANCE);

    DenoiseSums<F> sums = {centre};
    F squaredWeights = {};
    for (int i = 0; i < neighbours; ++i) {
        const LumaChroma<F> other = SplitLight(neighbourLight(i));
        const F lumaWeight = Exp2(judge.LumaExcess(other) * lumaFalloff);
        sums.Add(other, lumaWeight, Exp2(judge.ChromaExcess(other) * chromaFalloff));
        squaredWeights += Square(lumaWeight);
    }
    // A weighted mean is as quiet as a plain one of 1 / (the sum of its squared shares) frames.
    const float strength = plan.temporalStrength;
    const F sharePerWeight = strength / sums.lumaWeight;
    const F squaredShares = Square(sharePerWeight) * squaredWeights + Square(1 - strength + sharePerWeight);
    return {EncodeLight(sums.Light(light, strength, strength), ws), 1.0f / squaredShares};
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

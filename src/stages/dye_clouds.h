// Dye clouds: the colour image is made of clouds of dye around developed grains, of another size in each layer.
#pragma once

#include "colour/working_space.h"
#include "stages/film_format.h"
#include "stages/lattice_noise.h"

namespace kornavale {

struct DyeCloudParams {
    bool silverStock = false;  // the matched stock has no dye
    FilmGauge gauge = FilmGauge::Super35;
    float amount = 0;
    Rgb<float> sizes = {};  // micrometres
    float colourVariation = 0;
    Rgb<float> layerGains = {};
    std::int32_t seed = 0;
};

DyeCloudParams ReadDyeClouds(const HostParamArray& params, int frameNumber);

struct DyeCloudPlan {
    // One for each layer and one that they share, with their weights in their gains. Without gain, one is never read.
    static constexpr int SHARED = 3;
    std::array<Lattice, SHARED + 1> lattices = {};
    bool acts = false;
    Rgb<float> depth = {};
};

DyeCloudPlan PlanDyeClouds(const DyeCloudParams& clouds, FrameSize frame);

enum class DyeCloudUse { OnCodeValues, OnDensities, Map };

KORNAVALE_PIXEL_BEGIN

// Each layer in about -1..1.
template <class F, class Noise>
KORNAVALE_PIXEL Rgb<F> DyeCloudField(const Noise& noise, const NoisePosition<F>& at, const DyeCloudPlan& plan) {
    F fields[DyeCloudPlan::SHARED + 1] = {};
    for (int i = 0; i <= DyeCloudPlan::SHARED; ++i) {
        if (plan.lattices[i].gain > 0) fields[i] = noise.template Sample<1>(i, at).r;
    }
    return Rgb<F>{fields[0], fields[1], fields[2]} + fields[DyeCloudPlan::SHARED];
}

// What the light is multiplied by. Like any count of random things, dye varies with the square root of its amount.
template <class F>
KORNAVALE_PIXEL Rgb<F> DyeCloudGains(const Rgb<F>& densities, const Rgb<F>& field, const DyeCloudPlan& plan) {
    constexpr float DEEPEST = 0.5f;
    const Rgb<F> spread = PerChannel([](F density) { return Sqrt(density); }, Max(densities, 0.0f));
    return 1.0f + Clamp(spread * plan.depth * field, -DEEPEST, DEEPEST);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> DyeCloudsOnDensities(const Rgb<F>& densities, const Rgb<F>& field, const DyeCloudPlan& plan) {
    return densities +
           PerChannel([](F gain) { return NEGATIVE_GAMMA * Log10(gain); }, DyeCloudGains(densities, field, plan));
}

// Without a negative, the density is estimated from the code value.
template <class F>
KORNAVALE_PIXEL Rgb<F> DyeCloudPixel(const Rgb<F>& pixel, const Rgb<F>& field, const DyeCloudPlan& plan,
                                     const WorkingSpacePlan& ws) {
    const Rgb<F> densities = (Clamp01(pixel) - ws.midGray) * WsExposureScale(ws) + MID_GRAY_DENSITY;
    return EncodeLight(DecodeLight(pixel, ws) * DyeCloudGains(densities, field, plan), ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

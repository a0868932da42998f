// Dye clouds: colour film's picture is made of specks of dye, of another size in each layer, which mottle its density.
#pragma once

#include "base/geometry.h"
#include "colour/working_space.h"
#include "stages/film_format.h"
#include "stages/lattice_noise.h"

namespace kornavale {

struct DyeCloudParams {
    bool silverStock = false;  // the matched stock has no dye
    FilmGauge gauge = FilmGauge::Super35;
    Rgb<float> micrometres = {};  // of the cyan, magenta and yellow clouds
    float amount = 0;
    float colourVariation = 0;
    Rgb<float> layerGains = {};
    std::int32_t seed = 0;
};

DyeCloudParams ReadDyeClouds(const HostParamArray& params, int frameNumber);

// The sum of three even spreads, which is nearly Gaussian.
struct CloudLattice {
    static constexpr int CHANNELS = 1;
    std::uint32_t seed;
};

struct DyeCloudPlan {
    bool acts = false;
    // Colour variation divides the field between these.
    Rgb<Noise<CloudLattice>> layers = {};
    Noise<CloudLattice> shared;
    Rgb<float> depth = {};  // of the mottle, at density 1
};

DyeCloudPlan PlanDyeClouds(const DyeCloudParams& clouds, FrameSize frame);

enum class DyeCloudUse { OnCodeValues, OnDensities, Map };

KORNAVALE_PIXEL_BEGIN

template <class Ints>
KORNAVALE_PIXEL NoiseValues<FloatOf<Ints>, 1> NodeValues(const CloudLattice& lattice, Ints column, Ints row) {
    return {{UniformAt(column, row, lattice.seed + 211) + UniformAt(column, row, lattice.seed + 101) +
             UniformAt(column, row, lattice.seed + 307)}};
}

// Each layer's clouds at a position on the film, about within -1..1.
template <class F>
KORNAVALE_PIXEL Rgb<F> DyeCloudField(F x, F y, const DyeCloudPlan& plan) {
    const auto valueOf = [&](const Noise<CloudLattice>& noise) {
        return noise ? NoiseAt<1>(noise, x, y).channel[0] : F{};
    };
    return PerChannel(valueOf, plan.layers) + valueOf(plan.shared);
}

// What the clouds multiply the exposure by.
template <class F>
KORNAVALE_PIXEL Rgb<F> DyeCloudGain(const Rgb<F>& densities, const Rgb<F>& field, const DyeCloudPlan& plan) {
    const auto gainOf = [](F density, F mottle) {
        return 1.0f + Clamp(Sqrt(Max(density, 0.0f)) * mottle, -0.5f, 0.5f);
    };
    return PerChannel(gainOf, densities, field * plan.depth);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> DyeCloudsOnDensities(const Rgb<F>& densities, const Rgb<F>& field, const DyeCloudPlan& plan) {
    const auto densityOf = [](F gain) { return NEGATIVE_GAMMA * Log10(gain); };
    return densities + PerChannel(densityOf, DyeCloudGain(densities, field, plan));
}

// On code values, with the density that a straight negative curve would give them.
template <class F>
KORNAVALE_PIXEL Rgb<F> DyeCloudPixel(const Rgb<F>& pixel, const Rgb<F>& field, const DyeCloudPlan& plan,
                                     const WorkingSpacePlan& ws) {
    const Rgb<F> densities = (Clamp01(pixel) - ws.midGray) * WsExposureScale(ws) + MID_GRAY_DENSITY;
    return EncodeLight(DecodeLight(pixel, ws) * DyeCloudGain(densities, field, plan), ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

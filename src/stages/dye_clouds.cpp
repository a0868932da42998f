#include "stages/dye_clouds.h"

#include "colour/negative_stocks.h"
#include "stages/grain.h"

namespace kornavale {
namespace {

// For each LayerProfile but Manual.
constexpr Rgb<float> PDC_STOCKS[] = {{5, 3.5f, 2.5f}, {5.8f, 4.1f, 2.9f}, {2.7f, 1.9f, 1.4f}, {4.6f, 3.2f, 2.3f}};

constexpr std::uint32_t FIELD_SALTS[] = {1009, 2003, 3001, 4001};
constexpr float DEPTH_PER_AMOUNT = 0.0328f;

// The sum of three noises, scaled by what averaging would leave of it in a UHD frame.
Lattice DyeCloudNoise(std::uint32_t seed, float micrometres, float weight, FilmGauge gauge, FrameSize frame) {
    constexpr float REFERENCE_SIDE = 3840, SMALLEST_CELL = 0.001f, SUM_OF_THREE_GAIN = 0.5774f;
    const auto cellAt = [&](float side) {
        return Max(micrometres / (GaugeFrameWidthMm(gauge) * 1000 / side), SMALLEST_CELL);
    };
    Lattice lattice =
        ValueNoise(LatticeValues::UniformSum, {seed + 211, seed + 101, seed + 307}, cellAt(ToFloat(frame.LongSide())));
    lattice.gain *= weight * SUM_OF_THREE_GAIN / NoiseVarianceFactor(cellAt(REFERENCE_SIDE));
    return lattice;
}

}  // namespace

DyeCloudParams ReadDyeClouds(const HostParamArray& params, int frameNumber) {
    const LayerProfile profile = ResolveLayerProfile(params, Param::DyeCloudStock);
    const Rgb<float> manual = {params.Slider(Param::CyanSize), params.Slider(Param::MagentaSize),
                               params.Slider(Param::YellowSize)};
    return {
        .silverStock = MatchesStock(params, Param::DyeCloudStock) && IsMonochrome(params.Choice<Stock>(Param::Stock)),
        .gauge = params.Choice<FilmGauge>(Param::FilmGauge),
        .amount = params.Slider(Param::DyeCloudAmount),
        .sizes = profile == LayerProfile::Manual ? manual : PDC_STOCKS[static_cast<int>(profile)],
        .colourVariation = params.Slider(Param::CloudColorVariation),
        .layerGains = ReadLayerGains(params),
        .seed = ReadGrainSeed(params, frameNumber)};
}

DyeCloudPlan PlanDyeClouds(const DyeCloudParams& clouds, FrameSize frame) {
    constexpr int SEED_SHIFT = 12;
    const Rgb<float>& sizes = clouds.sizes;
    DyeCloudPlan plan = {.acts = clouds.amount != 0, .depth = clouds.layerGains * (clouds.amount * DEPTH_PER_AMOUNT)};
    for (int i = 0; i <= DyeCloudPlan::SHARED; ++i) {
        const bool shared = i == DyeCloudPlan::SHARED;
        plan.lattices[i] =
            DyeCloudNoise((Wrapping(clouds.seed) << SEED_SHIFT) + FIELD_SALTS[i],
                          shared ? (sizes.r + sizes.g + sizes.b) / 3 : sizes[i],
                          std::sqrt(shared ? 1 - clouds.colourVariation : clouds.colourVariation), clouds.gauge, frame);
    }
    return plan;
}

}  // namespace kornavale

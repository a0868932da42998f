/*
 * Turns the dye cloud controls into noise fields, which DyeCloudField adds up and DyeCloudGain
 * scales by depth. ReadDyeClouds settles the cloud sizes in micrometres; PlanDyeClouds converts
 * them to pixels for the gauge and frame, and gives each layer a field of its own besides one that
 * all three share.
 */
#include "stages/dye_clouds.h"

#include "colour/negative_stocks.h"
#include "stages/grain.h"

namespace kornavale {
namespace {

// Cloud sizes in micrometres, in the order of LayerProfile.
constexpr Rgb<float> PDC_STOCKS[] = {{5, 3.5f, 2.5f}, {5.8f, 4.1f, 2.9f}, {2.7f, 1.9f, 1.4f}, {4.6f, 3.2f, 2.3f}};
static_assert(std::size(PDC_STOCKS) == STOCK_LAYER_PROFILES,
              "PDC_STOCKS needs a row for every LayerProfile but Manual");

constexpr float DEPTH_PER_AMOUNT = 0.0328f;
constexpr float SMALLEST_CELL = 0.001f;
// The long side at which clouds of every size are equally strong.
constexpr int REFERENCE_SIDE = 3840;
constexpr float ONE_OF_THREE_SPREADS = 0.5774f;

// Divides by the micrometres that one pixel covers. On a gauge 24 mm wide and 3840 pixels across
// that is 6.25, so a cloud of 5 micrometres spans 0.8 pixels.
float CellInPixels(float micrometres, FilmGauge gauge, int longSide) {
    return Max(micrometres / (GaugeFrameWidthMm(gauge) * 1000 / ToFloat(longSide)), SMALLEST_CELL);
}

Rgb<float> ReadSizes(const HostParamArray& params) {
    const LayerProfile profile = ResolveLayerProfile(params, Param::DyeCloudStock);
    if (profile != LayerProfile::Manual) return PDC_STOCKS[static_cast<int>(profile)];
    return {params.Slider(Param::CyanSize), params.Slider(Param::MagentaSize), params.Slider(Param::YellowSize)};
}

}  // namespace

DyeCloudParams ReadDyeClouds(const HostParamArray& params, int frameNumber) {
    return {
        .silverStock = MatchesStock(params, Param::DyeCloudStock) && IsMonochrome(params.Choice<Stock>(Param::Stock)),
        .gauge = params.Choice<FilmGauge>(Param::FilmGauge),
        .micrometres = ReadSizes(params),
        .amount = params.Slider(Param::DyeCloudAmount),
        .colourVariation = params.Slider(Param::CloudColorVariation),
        .layerGains = ReadLayerGains(params),
        .seed = AnimatedSeed(params, Param::GrainSeed, Param::AnimateGrain, frameNumber)};
}

DyeCloudPlan PlanDyeClouds(const DyeCloudParams& clouds, FrameSize frame) {
    // Shifting the seed by 12 bits leaves 4096 numbers to each seed. The salts must stay below
    // that and differ, so that the fields do not repeat one another.
    const auto noiseOf = [&](float micrometres, std::uint32_t salt, float varianceShare) {
        const float cell = CellInPixels(micrometres, clouds.gauge, frame.LongSide());
        const float atReference = NoiseVarianceFactor(CellInPixels(micrometres, clouds.gauge, REFERENCE_SIDE));
        return Noise<CloudLattice>{
            ValueNoiseGrid({cell, cell}, Sqrt(varianceShare) * ONE_OF_THREE_SPREADS / atReference),
            {(Wrapping(clouds.seed) << 12) + salt}};
    };
    const Rgb<float> sizes = clouds.micrometres;
    // The variance shares add up to 1, and the gains follow their square roots. At a colour
    // variation of 0.25 the layers get a factor of 0.5 and the shared field 0.866.
    return {.acts = clouds.amount != 0,
            .layers = PerChannel(noiseOf, sizes, Rgb<std::uint32_t>{1009, 2003, 3001}, clouds.colourVariation),
            .shared = noiseOf((sizes.r + sizes.g + sizes.b) / 3, 4001, 1 - clouds.colourVariation),
            .depth = clouds.layerGains * (clouds.amount * DEPTH_PER_AMOUNT)};
}

}  // namespace kornavale

/*
 * Turns the host's halation settings into a plan for the pixel code. ReadHalation gathers what
 * does not depend on the frame: it takes a stock's row or the manual sliders, picks an emulsion,
 * and converts tints and gains from film layers to picture channels. PlanHalation then adds the
 * radii in pixels, the tap counts and the aura's blur kernel for one frame size. The tables are
 * indexed directly by their enums, so their rows must keep the enums' order.
 */
#include "stages/halation.h"

#include <algorithm>
#include <ranges>

#include "colour/negative_stocks.h"
#include "stages/film_format.h"

namespace kornavale {
namespace {

struct HalationStock {
    // The strength is squared on its way to a gain, and the desaturation affects the Bloom shape
    // alone.
    float strength, threshold, desaturation;
};

// By LayerProfile.
constexpr HalationStock PH_ROWS[] = {{0.4f, 0.65f, 0.8f}, {0.55f, 0.6f, 1}, {0.15f, 0.75f, 0.6f}, {0.3f, 0.68f, 0.8f}};
static_assert(std::size(PH_ROWS) == STOCK_LAYER_PROFILES, "PH_ROWS needs a row for every LayerProfile but Manual");
constexpr HalationStock GENERIC_NEGATIVE = PH_ROWS[0];

// Colours are designed layer by layer from the base up, which for a camera negative is red, green, blue.
enum class Emulsion { Negative, WarmNegative, Print, Silver };
constexpr int EMULSION_COUNT = 4;
constexpr Rgb<float> PH_TINT[] = {{1, 0.25f, 0.06f}, {1, 0.55f, 0.2f}, {1, 0.457246f, 0.19172f}, {1, 1, 1}};
static_assert(std::size(PH_TINT) == EMULSION_COUNT, "PH_TINT needs a row for every Emulsion");
constexpr Rgb<float> FOG_TINT = {1, 0.35f, 0.06f};
constexpr float AURA_TOP_LAYER = 0.05f;
constexpr Rgb<float> TINT_PER_DESATURATION = {0, 0.12f, 0.04f};
// With the fringe slider at 1 the layers get steepness 1, 2.6 and 4.9. The upper layers' light
// then dies off sooner, which leaves the halo's rim in the deepest layer's colour.
constexpr Rgb<float> STEEPNESS_PER_FRINGE = {0, 1.6f, 3.9f};

// Each stock's halo under "Match Stock", by Stock.
constexpr Emulsion STOCK_EMULSIONS[] = {
    Emulsion::Negative,      // Aurora 50D
    Emulsion::Negative,      // Vesper 500T
    Emulsion::Negative,      // Meridian 250D
    Emulsion::Negative,      // Vesper 500T Day
    Emulsion::WarmNegative,  // Sempra 500T
    Emulsion::Print,         // Teatro 2383, unless "Print Halation" asks for a negative's
    Emulsion::Negative,      // Vivezza 50
    Emulsion::Silver,        // Noir 5222
    Emulsion::WarmNegative,  // Sempra 250D
    Emulsion::Negative,      // Nocturne 200T
    Emulsion::Silver,        // Noir 5231
};
static_assert(std::size(STOCK_EMULSIONS) == STOCK_COUNT, "STOCK_EMULSIONS needs a row for every Stock");
// A black-and-white negative's halo has the one layer, as its grain and dye clouds have.
static_assert(std::ranges::all_of(std::views::iota(0, static_cast<int>(std::size(STOCK_EMULSIONS))),
                                  [](int stock) {
                                      return (STOCK_EMULSIONS[stock] == Emulsion::Silver) ==
                                             IsMonochrome(static_cast<Stock>(stock));
                                  }),
              "STOCK_EMULSIONS gives Silver to other stocks than those that IsMonochrome names");

enum class PrintHalation { Physical, StylizedRed };

// Radii as shares of the frame's long side, for 35mm.
constexpr float HALO_PER_SOFTNESS = 1.0f / 96, WIDEST_HALO = 1.0f / 20;
constexpr float AURA_PER_SIZE = 1.0f / 24, WIDEST_AURA = 1.0f / 6;
// SampledAura weighs its taps by e^(-2 reach²), a Gaussian whose sigma is half the radius. The
// blurred aura matches it only while this stays 0.5.
constexpr float AURA_SIGMA_PER_RADIUS = 0.5f;
constexpr float RING_RADIUS = 0.00994243f;

constexpr float LEAST_HALO_PIXELS = 2, LEAST_AURA_PIXELS = 4;
constexpr float HALO_PER_RING_RADIUS = 4;
// Being below 1, this leaves the falloff from ring to rim some length.
constexpr float OUTERMOST_RING = 0.95f;
constexpr float RING_FALLOFF_LENGTH = 0.35f;  // of the way from the ring to the halo's rim

HalationStock ReadHalationStock(const HostParamArray& params) {
    const LayerProfile profile = ResolveLayerProfile(params, Param::HalationStock);
    if (profile != LayerProfile::Manual) return PH_ROWS[static_cast<int>(profile)];
    // Manual has no strength of its own and borrows the generic one. Its threshold slider counts
    // in stops from mid grey, so 0 is mid grey itself and 1 is twice its light.
    return {GENERIC_NEGATIVE.strength, MID_GRAY_LIGHT * std::exp2(params.Slider(Param::HalationThreshold)),
            params.Slider(Param::HaloDesat)};
}

// Without stock matching the halo is an ordinary negative's. The print option has a say only where
// the stock's own emulsion is Print.
Emulsion ReadEmulsion(const HostParamArray& params) {
    if (!MatchesStock(params, Param::HalationStock)) return Emulsion::Negative;
    const Emulsion emulsion = STOCK_EMULSIONS[params.Index(Param::Stock)];
    const bool stylized = params.Choice<PrintHalation>(Param::PrintHalation) == PrintHalation::StylizedRed;
    return emulsion == Emulsion::Print && stylized ? Emulsion::Negative : emulsion;
}

// Print film has its blue layer on the base, and silver film has only the one.
Rgb<float> LayersToChannels(const Rgb<float>& layers, Emulsion emulsion) {
    // Silver drops whatever the layers hold, so tint, fringe and the aura's green have no effect
    // on it: every channel gets 1.
    if (emulsion == Emulsion::Silver) return Grey(1.0f);
    // The print tint {1, 0.457, 0.192} comes out as red 0.457, green 0.192 and blue 1, a mostly
    // blue halo.
    return emulsion == Emulsion::Print ? Rgb<float>{layers.g, layers.b, layers.r} : layers;
}

// Works on layers, before LayersToChannels. A desaturation of 1 is 0.2 above the generic 0.8 and
// adds 0.024 to the second layer and 0.008 to the third. The first two layers are then rotated
// into each other by twice the hue shift, and the third stays as it is.
Rgb<float> BloomTint(Rgb<float> tint, float desaturation, float hueShift) {
    tint += TINT_PER_DESATURATION * (desaturation - GENERIC_NEGATIVE.desaturation);
    const float cosine = std::cos(2 * hueShift), sine = std::sin(2 * hueShift);
    return {tint.r * cosine - tint.g * sine, tint.g * cosine + tint.r * sine, tint.b};
}

HalationLook ReadLook(const HostParamArray& params) {
    const HalationStock stock = ReadHalationStock(params);
    const Emulsion emulsion = ReadEmulsion(params);
    const auto channels = [emulsion](const Rgb<float>& layers) { return LayersToChannels(layers, emulsion); };
    const HaloShape shape = params.Choice<HaloShape>(Param::HaloShape);
    Rgb<float> tint = PH_TINT[static_cast<int>(emulsion)];
    if (shape == HaloShape::Bloom) tint = BloomTint(tint, stock.desaturation, params.Slider(Param::HaloHueShift));
    const float aura = params.Slider(Param::HalationAura);
    const float fog = params.Percent(Param::HalationFog);
    // Strength times amount is squared: 0.4 at a full amount gives a gain of 0.16, and at half the
    // amount 0.04.
    return {.threshold = stock.threshold * std::exp2(params.Slider(Param::HalationThresholdTrim)),
            .redMix = params.Slider(Param::HaloFromRedLayer),
            .shape = shape,
            .haloGains = channels(tint) * Square(stock.strength * params.Percent(Param::HalationAmount)),
            .steepness = channels(1.0f + STEEPNESS_PER_FRINGE * params.Slider(Param::HaloColorFringe)),
            .growth = params.Slider(Param::HaloGrowth),
            .tailAmount = params.Slider(Param::HaloTailAmount),
            .tailShape = params.Slider(Param::HaloTailShape),
            .auraOn = aura > 0,
            .auraGains = channels({1, params.Slider(Param::AuraGreenTint), AURA_TOP_LAYER}) * Square(aura),
            .fogOn = fog > 0,
            .fogGains = channels(FOG_TINT) * fog};
}

}  // namespace

HalationParams ReadHalation(const HostParamArray& params) {
    return {.look = ReadLook(params),
            .highQuality = params.Checked(Param::HighQuality),
            .softness = params.Slider(Param::HalationSoftness),
            .auraSize = params.Slider(Param::AuraSize),
            .gaugeFactor = ByGauge(params.Choice<FilmGauge>(Param::FilmGauge), 1, 1.7f, 2.4f)};
}

// For a long side of 1920 at gauge factor 1 and softness 1, the bloom's radius is 1920 / 96 = 20
// pixels, with a cap of 96.
HalationPlan PlanHalation(const HalationParams& halation, FrameSize frame) {
    const float side = ToFloat(frame.LongSide());
    // The gauge enlarges the radii but not their caps, which stay shares of the plain frame.
    const float enlargedSide = side * halation.gaugeFactor;
    const float widestHalo = side * WIDEST_HALO;
    float haloRadius =
        std::max(LEAST_HALO_PIXELS, std::min(widestHalo, enlargedSide * halation.softness * HALO_PER_SOFTNESS));

    HalationPlan plan = {halation.look};
    if (plan.shape == HaloShape::Ring) {
        const float ringRadius = enlargedSide * RING_RADIUS;
        // In the example above the ring's radius is about 19 pixels, so the halo grows to 76 and
        // the ring peaks at a quarter of it. The cap comes last here, so in frames under 40 pixels
        // long it overrides the two-pixel minimum.
        haloRadius = std::min(widestHalo, std::max(haloRadius, HALO_PER_RING_RADIUS * ringRadius));
        plan.ringReach = std::min(OUTERMOST_RING, ringRadius / haloRadius);
        plan.reachToRingFalloff = Ramp(plan.ringReach, (1 - plan.ringReach) * RING_FALLOFF_LENGTH);
        // RingProfile divides by the fourth power of this line, so it has to start from 1 at the
        // ring, not from 0.
        plan.reachToRingFalloff.offset += 1;
    }
    plan.halo = {.taps = halation.highQuality ? 32 : 16, .radius = haloRadius, .angleSalt = 101, .jitterSalt = 211};

    const float auraRadius = std::min(side * WIDEST_AURA, enlargedSide * halation.auraSize * AURA_PER_SIZE);
    // The kernel takes the radius without the four-pixel minimum, which is for the sampled disc
    // alone.
    if (plan.auraOn) plan.auraKernel = BuildGaussianKernel(AURA_SIGMA_PER_RADIUS * auraRadius);
    plan.aura = {.taps = halation.highQuality ? 16 : 12,
                 .radius = std::max(LEAST_AURA_PIXELS, auraRadius),
                 .angleSalt = 307,
                 .jitterSalt = 419};
    return plan;
}

}  // namespace kornavale

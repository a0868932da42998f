#include "stages/grain.h"

#include <algorithm>

#include "colour/negative_stocks.h"

namespace kornavale {
namespace {

// The long side at which a grain of size 1 is one pixel.
constexpr float REFERENCE_SIDE = 2048;
constexpr float CODE_VALUES_PER_AMPLITUDE = 0.018f;

struct Octave {
    float scale;  // fine cells shrink by it, soft cells grow
    float fineWeight;
    std::uint32_t fineSalt, angleSalt;
    float softWeight;
    Rgb<std::uint32_t> softSalts;
};

constexpr Octave OCTAVES[GRAIN_OCTAVES] = {{1, 0.866f, 0, 17, 0.6f, {401, 709, 1013}},
                                           {1.73205f, 0.433f, 31, 16, 0.28f, {503, 811, 1117}},
                                           {2.64575f, 0.25f, 59, 14, 0.12f, {607, 911, 1223}}};

struct LayerSeeds {
    std::uint32_t first, second, third;
};

LayerSeeds SeedsOf(std::int32_t seed) {
    const std::uint32_t base = 37 * Wrapping(seed);
    return {base + 3, base + 11, base + 19};
}

GrainCharacter CharacterOf(const HostParamArray& params) {
    const GrainProfile profile = ResolveGrainProfile(params);
    if (profile != GrainProfile::Manual)
        return PG_PRESETS[static_cast<int>(profile) - 1][params.Index(Param::GrainPosition)];
    return {.amplitude = 0.7f,
            .size = 1,
            .levels = {1, params.Slider(Param::GrainMidtones), 0.3f},
            .fine = params.Slider(Param::FineGrain),
            .coarse = params.Slider(Param::CoarseGrain),
            .warmth = params.Slider(Param::GrainWarmth)};
}

// No two stretches of a roll are quite alike.
float AmplitudeDrift(std::int32_t seed) {
    constexpr int PERIOD = 18;
    constexpr float RANGE = 0.14f;
    const auto driftAt = [](int key) { return 1 + RANGE * (Hash(53 * Wrapping(key) + 11) - 0.5f); };
    return Mix(driftAt(seed / PERIOD), driftAt(seed / PERIOD + 1), ToFloat(seed % PERIOD) / PERIOD);
}

// What is left of unit variance when this much of the blur is taken away. The two moments are fitted in the cell size.
float VarianceAfterUnsharp(float amount, float size) {
    const float cell = 1.875f * size;
    const float covariance =
        Polynomial(cell, 0.1621944f, -0.02578f, 0.20483f) / Polynomial(cell, 0.17579f, 0.0217f, 1.0f);
    const float blurVariance =
        Polynomial(cell, 0.08796814f, -0.00752f, 0.10241f) / Polynomial(cell, 0.09757f, 0.03013f, 1.0f);
    return 1 - 2 * amount * covariance + Square(amount) * blurVariance;
}

Rgb<float> MidtoneTint(float warmth) {
    constexpr Rgb<float> WARM = {0.15f, 0, -0.12f}, COOL = {-0.1f, 0, 0.15f};
    return warmth > 0 ? WARM * warmth : COOL * -warmth;
}

void PlanLattices(GrainPlan& plan, const GrainParams& grain, float cell) {
    constexpr float WARP_CELLS = 1.5f, COARSE_CELLS = 3.5f;
    using enum LatticeValues;
    const auto [first, second, third] = SeedsOf(grain.seed);
    const float stretch = grain.stretch;
    auto& lattices = plan.lattices;
    for (int i = 0; i < GRAIN_OCTAVES; ++i) {
        const Octave& octave = OCTAVES[i];
        Lattice& fine = lattices[GrainPlan::FINE + i];
        fine = GaussianPairNoise(GaussianAndPair, Rgb<std::uint32_t>{first, second} + octave.fineSalt,
                                 cell / octave.scale, stretch);
        fine.angleSalt = octave.angleSalt;
        fine.gain *= octave.fineWeight;
        Lattice& soft = lattices[GrainPlan::SOFT + i];
        soft = ValueNoise(Uniform, Rgb<std::uint32_t>{second, first, third} + octave.softSalts, cell * octave.scale);
        soft.gain *= plan.softness > 0 ? octave.softWeight : 0;
    }
    if (plan.warpPixels > 0) {
        lattices[GrainPlan::WARP] = ValueNoise(Uniform, {first + 101, first + 103}, WARP_CELLS * cell, stretch);
    }
    if (plan.streak > 0) {
        lattices[GrainPlan::STREAK] = BlockNoise(Streak, {first + 1301, second + 1301, first + 1409}, cell, stretch);
    }
    if (plan.coarseGain > 0) {
        const LayerSeeds held = SeedsOf(grain.seed - grain.seed % grain.coarseHold);
        lattices[GrainPlan::COARSE] =
            GaussianPairNoise(Gaussian, {held.third, held.first, held.second}, COARSE_CELLS * cell, stretch);
    }
}

}  // namespace

std::int32_t ReadGrainSeed(const HostParamArray& params, int frameNumber) {
    return AnimatedSeed(params, Param::GrainSeed, Param::AnimateGrain, frameNumber);
}

Rgb<float> ReadLayerGains(const HostParamArray& params) {
    return {params.Slider(Param::RedLayerGrain), params.Slider(Param::GreenLayerGrain),
            params.Slider(Param::BlueLayerGrain)};
}

GrainParams ReadGrain(const HostParamArray& params, int frameNumber) {
    const auto gauge = params.Choice<FilmGauge>(Param::FilmGauge);
    GrainCharacter character = CharacterOf(params);
    character.amplitude *= params.Percent(Param::GrainAmount);
    character.size = character.size * params.Slider(Param::GrainSize) * ByGauge(gauge, 1, 1.2f, 1.47f);
    character.softness =
        std::clamp(character.softness + params.Slider(Param::GrainSoftness), ByGauge(gauge, 0, 0, 0.35f), 1.0f);

    const bool silver = MatchesStock(params, Param::GrainStock) && IsMonochrome(params.Choice<Stock>(Param::Stock));
    return {.character = character,
            .mono = silver || params.Checked(Param::MonochromaticGrain),
            .stretch = params.Slider(Param::GrainStretch),
            .streak = params.Slider(Param::GrainStreak),
            .crispness = params.Percent(Param::GrainCrispness),
            .layerGains = ReadLayerGains(params),
            .seed = ReadGrainSeed(params, frameNumber),
            .coarseHold = Truncate(params.Slider(Param::CoarseHold))};
}

GrainPlan PlanGrain(const GrainParams& grain, FrameSize frame) {
    constexpr float WIDEST_WARP_CELLS = 0.25f, MOST_UNSHARP = 0.8f, COARSE_SHARE = 0.7f;
    const GrainCharacter& character = grain.character;
    const float cell = ToFloat(frame.LongSide()) * character.size / REFERENCE_SIDE;
    const float unsharp = MOST_UNSHARP * grain.crispness;
    const Rgb<float> layerGains = grain.mono ? Grey(Luma(grain.layerGains)) : grain.layerGains;
    GrainPlan plan = {
        .mono = grain.mono,
        .warpPixels = WIDEST_WARP_CELLS * cell * Smoothstep((character.size - 1) / 2),
        .shape = Smoothstep(character.size - 1),
        .softness = character.softness,
        .streak = grain.streak,
        .unsharpAmount = unsharp,
        .fineGain = character.fine / std::sqrt(VarianceAfterUnsharp(unsharp, character.size)),
        .coarseGain = COARSE_SHARE * character.coarse,
        .levels = character.levels,
        .amplitude = layerGains * (character.amplitude * CODE_VALUES_PER_AMPLITUDE * AmplitudeDrift(grain.seed)),
        .midtoneTint = MidtoneTint(character.warmth),
    };
    PlanLattices(plan, grain, cell);
    return plan;
}

}  // namespace kornavale

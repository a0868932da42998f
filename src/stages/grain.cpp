/*
 * Turns the user's grain settings into a plan from which the pixel code can compute grain.
 * ReadGrain starts from the character of a stock or of the manual controls and works in amount,
 * size, softness and gauge. PlanGrain then fits that to the frame size and working space:
 * PlanGrainNoise lays out the noise grids in pixels, and the remaining fields say how strong the
 * noise is and how it is tinted. The random choices all come from the one seed that ReadGrain
 * settles, so equal settings and seed give equal grain.
 */
#include "stages/grain.h"

#include "colour/negative_stocks.h"
#include "stages/film_format.h"
#include "stages/grain_presets.h"

namespace kornavale {
namespace {

// The long side at which grain of size 1 has cells of one pixel.
constexpr float REFERENCE_SIDE = 2048;
constexpr float GRAIN_PER_AMPLITUDE = 0.018f;
// The product of densityPerGrain and codePerGrain in any working space, since one is the exposure
// scale and the other is this number divided by it.
constexpr float CODE_TIMES_DENSITY_PER_GRAIN = 2.434813f;

constexpr float COARSE_CELLS = 3.5f;
constexpr float COARSE_SHARE = 0.7f;
constexpr float WARP_CELLS = 1.5f;
constexpr float FURTHEST_WARP = 0.25f;  // of a cell

// The octaves get finer by these ratios, and the soft noise coarser.
constexpr float OCTAVE_RATIOS[] = {1, 1.73205f, 2.64575f};
// Their squares add up to 1 (0.75 + 0.1875 + 0.0625), so independent octaves of equal variance sum
// to that same variance.
constexpr float OCTAVE_SHARES[] = {0.866f, 0.433f, 0.25f};
constexpr std::uint32_t OCTAVE_SALTS[] = {0, 31, 59};
constexpr std::uint32_t OCTAVE_ANGLE_STEPS[] = {GRAIN_ANGLE_STEP, 16, 14};
constexpr float SOFT_SHARES[] = {0.6f, 0.28f, 0.12f};
constexpr Rgb<std::uint32_t> SOFT_SALTS[] = {{401, 709, 1013}, {503, 811, 1117}, {607, 911, 1223}};

// The blur that crispness takes away: two rings, in cells.
constexpr float CRISP_CENTRE = 0.1700002f, INNER = 0.0995f, OUTER = 0.0388333f;
// Six taps at distance 1.2 and six at 2.183, turned by 30 degrees against the first. With
// CRISP_CENTRE the weights add up to 1, so changing one means changing the others.
constexpr GrainSample PG_CRISP_TAPS[] = {
    {1.2f, 0, INNER},    {0.6f, 1.03923f, INNER},      {-0.6f, 1.03923f, INNER},
    {-1.2f, 0, INNER},   {-0.6f, -1.03923f, INNER},    {0.6f, -1.03923f, INNER},
    {0, 2.183f, OUTER},  {1.890534f, 1.0915f, OUTER},  {-1.890534f, 1.0915f, OUTER},
    {0, -2.183f, OUTER}, {1.890534f, -1.0915f, OUTER}, {-1.890534f, -1.0915f, OUTER}};

struct GrainSeeds {
    std::uint32_t first, second, third;
};

// Seed 2 gives 77, 85 and 93, and seed 3 gives 114, 122 and 130. The offsets stay below the step
// of 37, so consecutive seeds have no value in common.
GrainSeeds SeedsOf(std::int32_t seed) {
    const std::uint32_t base = 37 * Wrapping(seed);
    return {base + 3, base + 11, base + 19};
}

GrainCharacter ReadCharacter(const HostParamArray& params) {
    const GrainProfile profile = ResolveGrainProfile(params);
    if (profile == GrainProfile::Manual) {
        return {.amplitude = 0.7f,
                .size = 1,
                .levels = {1, params.Slider(Param::GrainMidtones), 0.3f},
                .fine = params.Slider(Param::FineGrain),
                .coarse = params.Slider(Param::CoarseGrain),
                .warmth = params.Slider(Param::GrainWarmth),
                .softness = 0};
    }
    // Manual is 0 and has no row, so Vesper500T, which is 1, reads row 0. The rows must keep the
    // order of the enum.
    const StockGrain& stock = PG_PRESETS[static_cast<int>(profile) - 1];
    const bool printed = params.Choice<GrainPosition>(Param::GrainPosition) == GrainPosition::Printed;
    return printed ? stock.printed : stock.negative;
}

// No two stretches of a roll are quite as grainy.
float AmplitudeDrift(std::int32_t seed) {
    constexpr int FRAMES_PER_KEY = 18;
    const auto keyValue = [](std::uint32_t key) { return 1 + 0.14f * (Hash(53 * key + 11) - 0.5f); };
    const std::uint32_t key = Wrapping(seed / FRAMES_PER_KEY);
    // Blends between random gains set 18 seeds apart, so the drift has no jumps: seed 27 lies
    // halfway between keys 1 and 2, and at 36 key 2 takes over alone.
    return Mix(keyValue(key), keyValue(key + 1), ToFloat(seed % FRAMES_PER_KEY) / FRAMES_PER_KEY);
}

// What is left of the noise's variance once `strength` of its blur is taken away: a fit over the grain's size.
float CrispVariance(float strength, float size) {
    const float cell = 1.875f * size;
    const float covariance =
        Polynomial(cell, 0.1621944f, -0.02578f, 0.20483f) / Polynomial(cell, 0.17579f, 0.0217f, 1.0f);
    const float ofBlur =
        Polynomial(cell, 0.08796814f, -0.00752f, 0.10241f) / Polynomial(cell, 0.09757f, 0.03013f, 1.0f);
    // The variance of a difference, for noise of variance 1: its own, less twice the covariance
    // with the blur taken away, plus the variance of that blur.
    return 1 - 2 * strength * covariance + Square(strength) * ofBlur;
}

void PlanCrispness(GrainNoisePlan& plan, const GrainParams& grain, CellSize cell) {
    plan.centre = {0, 0, 1};
    plan.crisp = grain.crispness > 0;
    if (!plan.crisp) return;
    const float strength = 0.8f * grain.crispness;
    // Brings the variance back to 1, so that crispness changes the texture of the grain and not
    // its strength.
    const float gain = 1 / Sqrt(CrispVariance(strength, grain.character.size));
    // The blur includes the centre sample itself, so its share comes off here: at crispness 0.5
    // the strength is 0.4 and the weight is 0.932 times the gain.
    plan.centre.weight = gain * (1 - strength * CRISP_CENTRE);
    std::ranges::transform(PG_CRISP_TAPS, plan.taps.begin(), [&](const GrainSample& tap) {
        return GrainSample{tap.dx * cell.across, tap.dy * cell.down, -gain * strength * tap.weight};
    });
}

void PlanFineLayer(GrainNoisePlan& plan, const GrainParams& grain, CellSize cell) {
    const auto [first, second, third] = SeedsOf(grain.seed);
    const float size = grain.character.size, softness = grain.character.softness;
    // Both effects are absent at size 1. The shape is fully in at size 2, while the warp is then
    // at half and reaches its quarter of a cell at size 3.
    plan.shape = Smoothstep(size - 1);
    plan.warp = {ValueNoiseGrid(cell * WARP_CELLS, FURTHEST_WARP * cell.down * Smoothstep((size - 1) / 2)),
                 {{first + 101, first + 103}}};

    // Dividing by the sum keeps the smooth and streaky shares together at 1 for any streak.
    // Softness then splits the smooth share between the octaves and the soft noise.
    const float allShares = 1 - grain.streak + (STREAK_OWN_SHARE + STREAK_SHARED_SHARE) * grain.streak;
    const float smoothShare = (1 - grain.streak) / allShares;
    plan.streak = {BlockyNoiseGrid(cell, grain.streak / allShares),
                   {{first + 1301, second + 1301, GRAIN_ANGLE_STEP}, first + 1409}};
    plan.octaveShare = smoothShare * (1 - softness);
    for (std::size_t i = 0; i < plan.octaves.size(); ++i) {
        plan.octaves[i] = {GaussianNoiseGrid(cell / OCTAVE_RATIOS[i], OCTAVE_SHARES[i]),
                           {first + OCTAVE_SALTS[i], second + OCTAVE_SALTS[i], OCTAVE_ANGLE_STEPS[i]}};
        // Built from the height alone, so the stretch setting leaves soft noise round.
        const CellSize softCell = CellSize{cell.down, cell.down} * OCTAVE_RATIOS[i];
        plan.soft[i] = {ValueNoiseGrid(softCell, smoothShare * softness * SOFT_SHARES[i]),
                        {{second + SOFT_SALTS[i].r, first + SOFT_SALTS[i].g, third + SOFT_SALTS[i].b}}};
    }
}

GrainNoisePlan PlanGrainNoise(const GrainParams& grain, FrameSize frame) {
    // Tied to the frame's long side, so grain keeps its size relative to the picture: at size 1 a
    // side of 4096 gives cells 2 pixels high.
    const float cellHeight = ToFloat(frame.LongSide()) * grain.character.size / REFERENCE_SIDE;
    const CellSize cell = {cellHeight * grain.stretch, cellHeight};
    GrainNoisePlan plan = {.mono = grain.mono};
    PlanFineLayer(plan, grain, cell);
    PlanCrispness(plan, grain, cell);
    if (grain.character.coarse > 0) {
        // Rounds the seed down to a multiple of coarseHold, which must be at least 1. With a hold
        // of 4, seeds 12 to 15 all use 12 and share one coarse pattern.
        const GrainSeeds held = SeedsOf(grain.seed - grain.seed % grain.coarseHold);
        plan.coarse = {GaussianNoiseGrid(cell * COARSE_CELLS, 1), {{held.third, held.first, held.second}}};
    }
    return plan;
}

}  // namespace

Rgb<float> ReadLayerGains(const HostParamArray& params) {
    return {params.Slider(Param::RedLayerGrain), params.Slider(Param::GreenLayerGrain),
            params.Slider(Param::BlueLayerGrain)};
}

GrainParams ReadGrain(const HostParamArray& params, int frameNumber) {
    const auto gauge = params.Choice<FilmGauge>(Param::FilmGauge);
    GrainCharacter character = ReadCharacter(params);
    character.amplitude *= params.Percent(Param::GrainAmount);
    character.size = character.size * params.Slider(Param::GrainSize) * ByGauge(gauge, 1, 1.2f, 1.47f);
    // On Super 8 softness never falls below 0.35, whatever the stock and slider add up to.
    character.softness =
        Clamp(character.softness + params.Slider(Param::GrainSoftness), ByGauge(gauge, 0, 0, 0.35f), 1.0f);
    // A monochrome negative forces mono grain only while the grain follows the stock; with a
    // profile picked by hand, the checkbox decides.
    const bool silver = MatchesStock(params, Param::GrainStock) && IsMonochrome(params.Choice<Stock>(Param::Stock));
    return {.character = character,
            .seed = AnimatedSeed(params, Param::GrainSeed, Param::AnimateGrain, frameNumber),
            .coarseHold = Truncate(params.Slider(Param::CoarseHold)),
            .mono = silver || params.Checked(Param::MonochromaticGrain),
            .stretch = params.Slider(Param::GrainStretch),
            .streak = params.Slider(Param::GrainStreak),
            .crispness = params.Percent(Param::GrainCrispness),
            .layerGains = ReadLayerGains(params)};
}

GrainPlan PlanGrain(const GrainParams& grain, FrameSize frame, const WorkingSpacePlan& ws) {
    const GrainCharacter& character = grain.character;
    // At most one of the two is above 0. Warmth 0.5 tints red by 0.075 and blue by -0.06; warmth
    // -0.5 tints red by -0.05 and blue by 0.075.
    const float warm = Max(character.warmth, 0.0f), cool = Max(-character.warmth, 0.0f);
    const Rgb<float> layerGains = grain.mono ? Grey(Luma(grain.layerGains)) : grain.layerGains;
    return {.noise = PlanGrainNoise(grain, frame),
            .levels = character.levels,
            .amplitude = layerGains * (character.amplitude * GRAIN_PER_AMPLITUDE * AmplitudeDrift(grain.seed)),
            .fine = character.fine,
            .coarse = character.coarse * COARSE_SHARE,
            .midtoneTint = {0.15f * warm - 0.1f * cool, 0, 0.15f * cool - 0.12f * warm},
            .densityPerGrain = WsExposureScale(ws),
            .codePerGrain = CODE_TIMES_DENSITY_PER_GRAIN / WsExposureScale(ws)};
}

}  // namespace kornavale

/*
 * Turns the dirt controls into a plan from which the pixel code draws specks. ReadDirt takes the
 * look from a preset or the sliders; PlanDirt scales it to the frame and fills one lattice for
 * each recipe, fine and coarse, light and dark. The seed acts through the salts alone, so equal
 * settings and frame size give the same specks.
 */
#include "stages/dirt.h"

#include <algorithm>

namespace kornavale {
namespace {

// The long side at which the lengths below are in pixels.
constexpr float REFERENCE_SIDE = 2048;
constexpr float CELL_UNIT = 64;
// Applied to the shared unit and again to each recipe's cell, so that SpeckCell never divides by
// zero. A long side of 32 gives a unit of 1, raised to 2; half of that is 1, raised to 2 again.
constexpr float SMALLEST_CELL = 2;

// Lengths run from shortest to shortest + lengthRange, before size, gauge and frame scale them.
// The dark rows leave the brightness and tint salts at zero, because AddSpeck ignores a dark
// speck's colour.
struct LatticeRecipe {
    Specks kind;
    float cellUnits;
    float probabilityPerAmount;
    float shortest, lengthRange;
    float mostElongation;
    SpeckSalts<float> salts;
};

// Saved projects depend on the salts to the last bit, so the sums among them must stay sums.
// clang-format off
constexpr LatticeRecipe LATTICE_RECIPES[] = {
    {Specks::Light, 0.5f, 0.7f, 0.2f, 0.4f, 1.5f, {1.37f, 2.71f, 3.14f, 4.19f, 7.41f, 7.41f + 1.14f, 5.23f, 6.37f}},
    {Specks::Dark,  0.5f, 0.7f, 0.3f, 0.5f, 2,    {9.73f, 10.87f, 11.11f, 12.25f, 13.39f, 14.53f}},
    {Specks::Light, 1.5f, 0.4f, 0.6f, 0.8f, 1.5f, {15.67f, 16.81f, 17.95f, 18.09f, 21.51f, 21.51f + 1.14f, 19.23f, 20.37f}},
    {Specks::Dark,  1.5f, 0.4f, 0.8f, 1,    2.5f, {23.79f, 24.93f, 25.07f, 26.21f, 27.35f, 28.49f}},
};
// clang-format on

SpeckSalts<std::int32_t> SeededSalts(const SpeckSalts<float>& salts, std::int32_t seed) {
    // One hash shifts all the salts alike, so they keep their distances: 1.37 and 2.71 end up
    // about 1340 apart whatever the seed.
    const float seedValue = Hash(Wrapping(seed) * 113 + 7);
    const auto seeded = [seedValue](float salt) { return Truncate(1000 * (seedValue + salt)); };
    return {seeded(salts.presence), seeded(salts.length), seeded(salts.angle),      seeded(salts.elongation),
            seeded(salts.across),   seeded(salts.down),   seeded(salts.brightness), seeded(salts.tint)};
}

DirtLook ReadManualLook(const HostParamArray& params) {
    return {.amount = params.Percent(Param::DirtAmount),
            .size = params.Slider(Param::DirtSize),
            .opacity = params.Slider(Param::ParticleOpacity),
            .darkShare = params.Percent(Param::DarkSpeckShare),
            .tint = params.Slider(Param::DirtTint)};
}

}  // namespace

DirtParams ReadDirt(const HostParamArray& params, int frameNumber) {
    const int preset = params.Index(Param::DirtPreset);
    return {.look = preset > 0 ? PD_PRESETS[preset] : ReadManualLook(params),
            .strength = params.Slider(Param::DirtStrength),
            .seed = AnimatedSeed(params, Param::DirtSeed, Param::AnimateDirt, frameNumber),
            .gauge = params.Choice<FilmGauge>(Param::FilmGauge)};
}

DirtPlan PlanDirt(const DirtParams& dirt, FrameSize frame) {
    const DirtLook& look = dirt.look;
    // The empty plan has zero probabilities, so Holds turns down every lattice and DirtField finds
    // no specks.
    if (dirt.strength == 0 || look.opacity <= 0) return {};
    const float frameScale = ToFloat(frame.LongSide()) / REFERENCE_SIDE;
    const float cellUnit = std::max(SMALLEST_CELL, CELL_UNIT * frameScale);
    // Dust is the same size on any film, and a smaller gauge is enlarged more.
    const float lengthScale =
        look.size * GaugeFrameWidthMm(FilmGauge::Super35) / GaugeFrameWidthMm(dirt.gauge) * frameScale;

    DirtPlan plan = {.strength = dirt.strength, .opacity = look.opacity, .tint = look.tint};
    std::ranges::transform(LATTICE_RECIPES, plan.lattices.begin(), [&](const LatticeRecipe& recipe) {
        // With Worn 35mm Print, a fine cell holds a light speck with probability 0.028 * 0.7 =
        // 0.0196, and a dark one with 0.016 * 0.7 = 0.0112.
        const float amount = recipe.kind == Specks::Light ? look.amount : look.darkShare;
        return SpeckLattice{.kind = recipe.kind,
                            .cell = std::max(SMALLEST_CELL, recipe.cellUnits * cellUnit),
                            .probability = amount * recipe.probabilityPerAmount,
                            .lotToLength = {recipe.lengthRange * lengthScale, recipe.shortest * lengthScale},
                            .mostElongation = recipe.mostElongation,
                            .salts = SeededSalts(recipe.salts, dirt.seed)};
    });
    return plan;
}

}  // namespace kornavale

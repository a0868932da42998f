/*
 * Paints a harbour at dusk as a function of one place in the frame, with no state, so places can
 * be computed in any order. Y grows downwards: above the horizon Shore layers two rows of
 * buildings over a hill or the sky, and below it Water looks up a rippled mirror image of that
 * same shore.
 */
#include "demo/paint.h"

namespace kornavale::demo {
namespace {

constexpr float HORIZON = 0.55f;
constexpr Place SUN = {1.22f, 0.455f};
constexpr float SUN_RADIUS = 0.02f;

constexpr Light ZENITH = {0.025f, 0.06f, 0.16f};
constexpr Light MID_SKY = {0.2f, 0.17f, 0.27f};
constexpr Light LOW_SKY = {0.85f, 0.36f, 0.13f};
constexpr Light SUNLIGHT = {1, 0.56f, 0.2f};
constexpr Light CLOUD_IN_SHADE = {0.07f, 0.055f, 0.1f};
constexpr Light CLOUD_IN_SUN = {1.1f, 0.36f, 0.2f};
constexpr Light HILL = {0.085f, 0.06f, 0.095f};
constexpr Light WALL = {0.014f, 0.016f, 0.028f};
constexpr Light WARM_WINDOW = {1, 0.6f, 0.24f};
constexpr Light COOL_WINDOW = {0.55f, 0.85f, 1};
constexpr Light DEEP_WATER = {0.006f, 0.018f, 0.032f};

Light Sky(Place place) {
    const float fromSun = (place - SUN).Length();
    Light sky = Mix(Mix(ZENITH, MID_SKY, Ease(-0.05f, 0.36f, place.y)), LOW_SKY, Ease(0.24f, 0.56f, place.y));
    sky = sky + SUNLIGHT * (1.3f * std::exp(-9 * fromSun));
    // Stretches the cloud pattern as if it lay on a flat ceiling: 1.33 at the top, 5 at the
    // horizon, so clouds get finer with distance. The added 0.2 keeps the divisor above zero
    // there.
    const float depth = 1 / (HORIZON + 0.2f - place.y);
    const float cover = Ease(0.5f, 0.72f, Billows(1.5f * (place.x - 0.9f) * depth + 4, 5 * depth, 5));
    sky = Mix(sky, Mix(CLOUD_IN_SHADE, CLOUD_IN_SUN, std::exp(-2.6f * fromSun)), 0.8f * cover);
    // Comes last, so clouds do not cover the disc. The factor of 45 puts it far above white, as a
    // highlight for the grade.
    return fromSun < SUN_RADIUS ? SUNLIGHT * 45.0f : sky;
}

// One row of buildings, which thins out towards the sun.
Light Town(Place place, float buildingWidth, float tallest, Light behind) {
    const float building = std::floor(place.x / buildingWidth);
    // The second argument is 90 for one row and 180 for the other, so equal building numbers do
    // not give equal draws.
    const float height = tallest * (0.25f + 0.75f * Chance(building, 900 * tallest));
    const float thinning = Ease(0.06f, 0.55f, std::abs(building * buildingWidth - SUN.x));
    // The 0.008 leaves a low strip of wall even where the thinning brings the buildings down to
    // nothing.
    if (HORIZON - place.y > 0.008f + height * thinning) return behind;

    // Six windows across a building, and 105 storeys to a frame height; the fractions tell where
    // in its cell a place lies.
    const Place window = {place.x / buildingWidth * 6, (HORIZON - place.y) * 105};
    const float luck = Chance(window.x, window.y);
    const bool isPane = std::abs(Fraction(window.x) - 0.5f) < 0.22f && Fraction(window.y) < 0.42f;
    if (!isPane || luck > 0.22f) return Mix(WALL, HILL, 1.6f * tallest);
    // Luck up to 0.22 lights a pane, and below 0.035 makes it a cool one. The cube leaves most lit
    // windows dim and a few bright.
    return (luck < 0.035f ? COOL_WINDOW : WARM_WINDOW) * (0.15f + 4 * std::pow(Chance(window.y, window.x), 3.0f));
}

Light Shore(Place place) {
    const bool onHill = HORIZON - place.y < 0.015f + 0.085f * Billows(2.6f * place.x, 5, 4);
    const Light far = onHill ? HILL + SUNLIGHT * (0.5f * std::exp(-9 * (place - SUN).Length())) : Sky(place);
    // The inner call is the farther row, narrower and taller, which shows wherever the nearer one
    // leaves a gap.
    return Town(place, 0.067f, 0.1f, Town(place, 0.049f, 0.2f, far));
}

Light Water(Place place) {
    const float nearness = place.y - HORIZON;
    // The 0.07 bounds this at about 14 on the horizon; at the bottom edge it is near 1.9, which
    // makes the ripples wider there.
    const float distance = 1 / (nearness + 0.07f);
    const float ripple = Billows(3.5f * (place.x - 0.9f) * distance, 15 * distance, 3) - 0.5f;
    const Place mirrored = {place.x + 0.3f * ripple * nearness, HORIZON - nearness * (1 + 2.4f * ripple)};
    // A ripple below about -0.42 would flip the mirrored place under the horizon, hence the limit.
    // The reflection fades from 0.45 at the horizon to nothing at y = 1.
    return DEEP_WATER + Shore({mirrored.x, std::min(mirrored.y, HORIZON)}) * (0.45f - nearness);
}

}  // namespace

Light Harbour(Place place) { return place.y < HORIZON ? Shore(place) : Water(place); }

}  // namespace kornavale::demo

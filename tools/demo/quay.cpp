/*
 * Paints the front layer of the harbour scene, one place at a time. Quay starts with the paving,
 * the railing or the light behind, then passes that light through one function for each object. A
 * function returns its own light where its object covers the place, and otherwise what it was
 * given, which Ball darkens for its shadow. A later call therefore lies in front of an earlier
 * one. Nothing here keeps state.
 */
#include <iterator>

#include "demo/paint.h"

namespace kornavale::demo {
namespace {

constexpr float QUAY_EDGE = 0.82f;
constexpr float RAIL_TOP = 0.69f;
constexpr float GROUND_LINE = 0.94f;  // where the test objects stand

constexpr Light IRON = {0.005f, 0.005f, 0.007f};
constexpr Light STONE = {0.06f, 0.055f, 0.055f};
constexpr Light LAMPLIGHT = {1, 0.72f, 0.4f};
constexpr Light SKYLIGHT = {0.1f, 0.13f, 0.2f};
constexpr Light WHITE = {0.85f, 0.85f, 0.85f};

constexpr Place STREET_LAMPS[] = {{0.17f, 0.27f}, {1.63f, 0.27f}};
constexpr Light SKIN_TONES[] = {
    {0.66f, 0.43f, 0.33f}, {0.53f, 0.3f, 0.2f}, {0.38f, 0.2f, 0.115f}, {0.2f, 0.095f, 0.052f}, {0.09f, 0.043f, 0.027f}};
constexpr Light PATCHES[] = {{0.44f, 0.035f, 0.04f}, {0.7f, 0.21f, 0.025f}, {0.8f, 0.57f, 0.015f}, {0.07f, 0.3f, 0.07f},
                             {0.01f, 0.24f, 0.37f},  {0.03f, 0.05f, 0.3f},  {0.5f, 0.09f, 0.3f}};

// Flat ground in perspective, with its horizon at 0.6, so `place.y` must be greater than that.
// Depth falls from 4.5 at the quay's edge to 2.5 at the bottom of the frame, which puts row 11 at
// the edge and row 6 in front.
Light Paving(Place place) {
    const float depth = 1 / (place.y - 0.6f);
    const float row = 2.6f * depth;
    // Half a slab for each row staggers the joints between neighbouring rows.
    const float column = 2.4f * (place.x - 0.9f) * depth + 0.5f * std::floor(row);
    const bool isJoint = Fraction(row) < 0.07f || Fraction(column) < 0.03f;
    const float wear = (0.7f + 0.6f * Chance(column, row)) * (0.7f + 0.6f * Billows(90 * place.x, 240 * place.y, 2));
    Light falling = SKYLIGHT * 3.0f;
    for (const Place lamp : STREET_LAMPS)
        falling = falling + LAMPLIGHT * (1.6f * Ease(0.7f, 0, std::abs(place.x - lamp.x)));
    return STONE * falling * (isJoint ? 0.35f : wear);
}

bool IsRailing(Place place) {
    if (place.y < RAIL_TOP || place.y > QUAY_EDGE) return false;
    return place.y < RAIL_TOP + 0.006f || std::abs(place.y - RAIL_TOP - 0.025f) < 0.001f ||
           Fraction(place.x * 42) < 0.09f;
}

Light StreetLamp(Place fromGlobe, Light behind) {
    constexpr float GLOBE_RADIUS = 0.022f;
    if (fromGlobe.Length() < GLOBE_RADIUS && fromGlobe.y < 0.8f * GLOBE_RADIUS) return LAMPLIGHT * 28.0f;
    const float halfWidth = fromGlobe.y < 0.03f || fromGlobe.y > 0.5f ? 0.011f : 0.003f + 0.006f * fromGlobe.y;
    return fromGlobe.y > 0 && fromGlobe.y < 0.59f && std::abs(fromGlobe.x) < halfWidth ? IRON : behind;
}

// Bulbs on a wire, brighter towards the right, to show where halation sets in.
Light Festoon(Place place, Light behind) {
    constexpr float SPACING = 0.085f;
    const auto wire = [](float x) { return 0.17f - 0.16f * (x - 0.8f) * (x - 0.8f); };
    const float bulb = std::floor(place.x / SPACING);
    const float bulbX = (bulb + 0.5f) * SPACING;
    // Bulb 0 has 2 stops, or 4 times LAMPLIGHT; bulb 20, the last in a 16:9 frame, has 6 stops, or
    // 64 times.
    const float stops = 2 + 0.2f * bulb;
    if ((place - Place{bulbX, wire(bulbX) + 0.014f}).Length() < 0.0065f) return LAMPLIGHT * std::exp2(stops);
    const float belowWire = place.y - wire(place.x);
    const bool isHolder = std::abs(place.x - bulbX) < 0.003f && belowWire > 0 && belowWire < 0.01f;
    return isHolder || std::abs(belowWire) < 0.0008f ? IRON : behind;
}

Light Ball(Place fromFoot, Light colour, Light behind) {
    constexpr float RADIUS = 0.058f;
    const Place on = {fromFoot.x / RADIUS, fromFoot.y / RADIUS + 1};
    // Around the foot the light behind is darkened by a flat shadow, shifted a little to the
    // right. Height counts four times, so the shadow reaches only a third of a radius up or down.
    if (on.Length() >= 1) return behind * Ease(0.2f, 1.3f, Place{on.x - 0.2f, 4 * (on.y - 1)}.Length());
    const float towardsUs = std::sqrt(1 - on.Length() * on.Length());
    const float key = std::max(0.0f, -0.5f * on.x - 0.55f * on.y + 0.67f * towardsUs);
    const float rim = std::pow(1 - towardsUs, 3.0f) * std::max(0.0f, 0.8f * on.x - 0.6f * on.y);
    return colour * (WHITE * (1.15f * key) + SKYLIGHT) + WHITE * (0.12f * std::pow(key, 40.0f)) + LAMPLIGHT * rim;
}

// Colour patches over greys a stop apart.
Light PatchBoard(Place fromFoot, Light behind) {
    constexpr float CELL = 0.058f;
    constexpr float COLUMNS = std::size(PATCHES);
    const Place cell = {fromFoot.x / CELL, fromFoot.y / CELL + 2.1f};
    // Negative inside the seven by two cells, and otherwise how many cells out the place is.
    const float outside = std::max(std::abs(cell.x - COLUMNS / 2) - COLUMNS / 2, std::abs(cell.y - 1) - 1);
    if (outside > 0.1f) return behind;
    // This must come before the table is read: it leaves `cell.x` between 0 and 7, so the index
    // stays in 0..6.
    if (outside >= 0 || std::max(std::abs(Fraction(cell.x) - 0.5f), std::abs(Fraction(cell.y) - 0.5f)) > 0.43f)
        return IRON;
    // The greys run from 0.72 in column 0 down to about 0.011 in column 6.
    return cell.y < 1 ? PATCHES[static_cast<int>(cell.x)] : Grey(0.18f) * std::exp2(2 - std::floor(cell.x));
}

// Spokes that grow finer towards the middle, to show sharpness.
Light FocusStar(Place fromFoot, Light behind) {
    constexpr float RADIUS = 0.07f;
    const Place on = {fromFoot.x, fromFoot.y + RADIUS};
    if (on.Length() > RADIUS) return behind;
    // A spoke is pi/32 of its distance from the middle wide: in a frame of 1080 lines, about 7
    // pixels at the rim but only 1 pixel at 10 pixels from the middle.
    return on.Length() < 0.94f * RADIUS && std::sin(32 * std::atan2(on.y, on.x)) > 0 ? WHITE * 0.7f : IRON;
}

}  // namespace

Light Quay(Place place, Light behind) {
    Light light = place.y > QUAY_EDGE ? Paving(place) : IsRailing(place) ? IRON : behind;
    for (const Place lamp : STREET_LAMPS) light = StreetLamp(place - lamp, light);
    Place foot = {0.31f, GROUND_LINE};
    for (const Light tone : SKIN_TONES) {
        light = Ball(place - foot, tone, light);
        foot.x += 0.128f;
    }
    light = PatchBoard(place - Place{0.94f, GROUND_LINE}, light);
    light = FocusStar(place - Place{1.46f, GROUND_LINE}, light);
    return Festoon(place, light);
}

}  // namespace kornavale::demo

// How halation and diffusion sample the light around a pixel: a sunflower of taps that covers a disc evenly. Each
// pixel turns and stretches its own by lot, which trades banding for fine noise that stands still between frames.
#pragma once

#include "base/hash.h"
#include "base/maths.h"

namespace kornavale {

inline constexpr int MOST_DISC_TAPS = 96;

struct GlowDisc {
    int taps = 0;
    float radius = 0;
    int angleSalt = 0;
    int jitterSalt = 0;
};

// Tap i lies i golden angles on from the first.
constexpr std::array<SineCosine<float>, MOST_DISC_TAPS> MakeGoldenTurns() {
    constexpr SineCosine<double> STEP = {0.67549044f, -0.7373687f};
    std::array<SineCosine<float>, MOST_DISC_TAPS> turns = {};
    SineCosine<double> turn = {0, 1};
    for (SineCosine<float>& entry : turns) {
        entry = {static_cast<float>(turn.sine), static_cast<float>(turn.cosine)};
        turn = {turn.sine * STEP.cosine + turn.cosine * STEP.sine, turn.cosine * STEP.cosine - turn.sine * STEP.sine};
    }
    return turns;
}

KORNAVALE_TABLE std::array<SineCosine<float>, MOST_DISC_TAPS> GOLDEN_TURNS = MakeGoldenTurns();

KORNAVALE_PIXEL_BEGIN

// visit(index, reach, column, row) for each tap from `firstTap` outwards. Its reach is its distance in radii, and its
// place may lie outside the frame. The place is truncated to a pixel, so it is worked out alike on every machine: a
// last bit there moves a tap onto another pixel, which beside a lamp shows.
template <class F, class Visit>
KORNAVALE_PIXEL void VisitDisc(const GlowDisc& disc, int x, int y, const Visit& visit, int firstTap = 0) {
    const IntOf<F> columns = Columns<F>(x);
    const SineCosine<F> start = SinCosPolynomial(PixelHash(columns, y, disc.angleSalt) * HASHED_TURN);
    const F across = start.cosine * disc.radius, down = start.sine * disc.radius;
    const F jitter = PixelHash(columns, y, disc.jitterSalt);
    const int taps = disc.taps;
    const float areaPerTap = 1 / ToFloat(taps);
    for (int index = firstTap; index < taps; ++index) {
        const SineCosine<float> turn = GOLDEN_TURNS[index];
        const F reach = RoundedSqrt((ToFloat(index) + jitter) * areaPerTap);
        visit(index, reach, Truncate(ToFloat(columns) + reach * (across * turn.cosine - down * turn.sine)),
              Truncate(ToFloat(y) + reach * (down * turn.cosine + across * turn.sine)));
    }
}

// How many of the innermost taps cannot reach a pixel this far away.
KORNAVALE_PIXEL int TapsShortOf(const GlowDisc& disc, float distance) {
    constexpr float MOST_MOVED_BY_TRUNCATION = 1.5f;
    return Truncate(Square(Clamp01((distance - MOST_MOVED_BY_TRUNCATION) / disc.radius)) * ToFloat(disc.taps));
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

// What the demo's scene is painted with. A place has x from the left and y from the top, both in frame heights.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/rgb.h"
#include "pictures/chart.h"

namespace kornavale::demo {

// Scene-linear, in Rec.709 primaries; 0.18 is mid grey.
using Light = Rgb<float>;

struct Place {
    float x = 0;
    float y = 0;

    friend Place operator-(Place a, Place b) { return {a.x - b.x, a.y - b.y}; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

// From 0 at `start` to 1 at `end`, without corners.
inline float Ease(float start, float end, float value) { return Smoothstep((value - start) / (end - start)); }

inline float Fraction(float value) { return value - std::floor(value); }

// In 0..1, and the same throughout each unit square.
inline float Chance(float x, float y) {
    const auto cell = [](float value) { return static_cast<std::uint32_t>(static_cast<int>(std::floor(value))); };
    return static_cast<float>(Scramble(Scramble(cell(x)) + cell(y) + 1) >> 8) / (1 << 24);
}

// Smooth noise in 0..1, with finer layers over it.
inline float Billows(float x, float y, int layers) {
    const auto along = [&](float row) { return Mix(Chance(x, row), Chance(x + 1, row), Smoothstep(Fraction(x))); };
    const float coarse = Mix(along(y), along(y + 1), Smoothstep(Fraction(y)));
    return layers > 1 ? Mix(coarse, Billows(2.1f * x + 7, 2.1f * y + 3, layers - 1), 0.45f) : coarse;
}

// The sky, the sun and the far shore, and their reflection in the water.
Light Harbour(Place place);

// The quay with its lamps and test objects, in front of `behind`.
Light Quay(Place place, Light behind);

}  // namespace kornavale::demo

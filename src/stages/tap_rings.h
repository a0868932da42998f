// Sparse patterns of taps that spread with a radius instead of growing.
#pragma once

#include <span>

#include "base/maths.h"

namespace kornavale {

struct WeightedTap {
    int dx, dy;
    float weight;
};

// Four taps: this offset in radii, and its quarter turns.
struct TapRing {
    float across, down, weight;
};

inline void PlaceTapRings(std::span<const TapRing> rings, float radius, std::span<WeightedTap> taps) {
    auto tap = taps.begin();
    for (TapRing ring : rings) {
        for (int turn = 0; turn < 4; ++turn) {
            *tap++ = {Truncate(Floor(ring.across * radius)), Truncate(Floor(ring.down * radius)), ring.weight};
            ring = {-ring.down, ring.across, ring.weight};
        }
    }
}

}  // namespace kornavale

#pragma once

#include "base/hash.h"
#include "base/maths.h"

namespace kornavale {

// How far a frame has eased from one key of the noise towards the next.
inline float SmoothNoisePhase(int frame, int period) {
    return SmoothstepCubic(ToFloat(frame % period) / ToFloat(period));
}

// A slow wander in -1..1, with a new random key every `period` frames.
inline float SmoothNoise1D(int frame, int period, std::uint32_t multiplier, std::uint32_t offset) {
    const auto keyValue = [&](std::uint32_t key) { return 2 * Hash(offset + multiplier * key) - 1; };
    const std::uint32_t key = Wrapping(frame / period);
    return Mix(keyValue(key), keyValue(key + 1), SmoothNoisePhase(frame, period));
}

}  // namespace kornavale

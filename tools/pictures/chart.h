// The synthetic clip of the picture test and the benchmark.
#pragma once

#include <cstdint>

#include "pictures/picture.h"

namespace kornavale {

// A grey ramp, colour patches, soft lamps on a dark wall, fine stripes and a drifting square, under sensor noise that
// differs from frame to frame. It is drawn in integers, so every compiler gives the same bits, and the expected
// samples in tests/data depend on each of them.
Picture ChartFrame(FrameSize size, int frame);

// A well-mixed hash, for drawing noise.
constexpr std::uint32_t Scramble(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

}  // namespace kornavale

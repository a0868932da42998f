// Between Temperature and Tint and what they do to a grey, by small closed models instead of the whole chain.
#pragma once

#include <span>

#include "chain/pixel_settings.h"
#include "colour/chroma.h"

namespace kornavale {

// Where a grey lands on the vectorscope, against where it lands without a balance.
Chroma<float> WheelMarkerOffset(WhiteBalance balance, const PixelSettings& settings);

struct BalanceSolution {
    WhiteBalance balance;  // the best found, within the sliders' ranges
    bool exact = false;
};

// The inverse of WheelMarkerOffset.
BalanceSolution BalanceSolver(Chroma<float> target, WhiteBalance start, const PixelSettings& settings);

// The settings that make the brightest cells of a frame neutral. The cells are light, after the present balance.
WhiteBalanceReading AutoBalanceReading(const PixelSettings& settings, std::span<const Rgb<float>> cells);

}  // namespace kornavale

// The steps of a trace that run over lanes, each in place.
#pragma once

#include <span>

#include "analysis/scope_layout.h"
#include "base/image_view.h"

namespace kornavale {

// Turns output values into their places on the trace: each channel's row, or for the vectorscope the column, the row,
// and whether it is on it. The samples come from these columns of row y, after which whole lanes can still be read.
template <int Width>
void ScopeBinIndices(const RgbRow& row, std::span<const int> columns, int y, const ScopeLayout& layout);

constexpr std::size_t BlurScratchFloats(int width) { return width + 2 * WIDEST_LANE_COUNT; }

// Each pass weighs neighbours 1, 2, 1 along the rows and then down the columns, with zeros all around the plane.
template <int Width>
void BlurCounts(const PlaneView& counts, int passes, std::span<float> scratch);

// Brightness is the logarithm of a count, carried by this line into 0..1 and raised to the gamma.
struct TraceResponse {
    Line logToShare;
    float gamma;
};

template <int Width>
void TraceDensity(float* counts, int count, float gain, TraceResponse response);

}  // namespace kornavale

// The steps of a trace that run over lanes, each in place on one row.
#pragma once

#include <span>

#include "analysis/scope_layout.h"
#include "base/image_view.h"

namespace kornavale {

// Turns output values into their places on the trace: each channel's row, or for the vectorscope the column, the row,
// and whether it is on it. The samples come from these columns of row y, after which whole lanes can still be read.
template <int Width>
void ScopeBinIndices(const RgbRow& row, std::span<const int> columns, int y, const ScopeLayout& layout);

// Brightness is the logarithm of a count, carried by this line into 0..1 and raised to the gamma.
struct TraceResponse {
    Line logToShare;
    float gamma;
};

template <int Width>
void TraceDensity(float* counts, int count, float gain, TraceResponse response);

}  // namespace kornavale

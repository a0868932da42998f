/*
 * Works on several samples at once to place samples on the trace, blur the counts and turn them
 * into densities. The template specialisations at the end are the way in, and each passes its work
 * to a loop above. All results overwrite their input. Loops advance by LANE_COUNT and load and
 * store whole lanes, so rows need room behind their last element.
 */
#include <algorithm>
#include <cstring>

#include "analysis/scope_state.h"
#include "analysis/trace_rows.h"
#include "base/hash.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Half an 8-bit step either way, so that such footage does not draw stripes.
Lanes Dither(LaneInts columns, int y, int channel) {
    // Depends on column, row and channel alone, so a still picture gives the same trace every
    // time.
    const LaneUints hash =
        (Wrapping(columns) * 73856093u ^ (Wrapping(y) * 19349663u ^ Wrapping(channel) * 83492791u)) * 0x9e3779b1u;
    // The shift leaves 24 bits, which are never negative as an int and fit a float exactly. The
    // result lies within half a step of 1/255 around 0.
    return (ToFloat(BitCast<LaneInts>(hash >> 8)) * 0x1p-24f - 0.5f) * (1.0f / (SCOPE_LEVELS - 1));
}

KORNAVALE_ROW_LOOP void PlaceOnTrace(const RgbRow row, std::span<const int> columns, int y, const ScopeLayout& layout) {
    const int height = layout.TraceSize().height;
    for (int i = 0; i < static_cast<int>(columns.size()); i += LANE_COUNT) {
        Rgb<Lanes> values = Load<Lanes>(row, i);
        if (layout.kind == BoxKind::Vectorscope) {
            // The trace is square here, so its height is the number of bins on both axes.
            const Chroma<Lanes> bin = VectorBinOf(values, height);
            values = {bin.cb, bin.cr, Select(IsOnVectorscope(bin, height), Splat<Lanes>(1.0f), 0.0f)};
        } else {
            LaneInts x;
            std::memcpy(&x, columns.data() + i, sizeof x);
            // Clamped before the dither too, so that everything over white spreads just as 1 does.
            // RowOfValue clamps the sum again.
            for (int c = 0; c < 3; ++c) values[c] = RowOfValue(Clamp01(values[c]) + Dither(x, y, c), height);
        }
        Store(row, i, values);
    }
}

// Rounded to steps of 2^-16, so that a faint tail ends in a true zero.
Lanes Blurred(Lanes before, Lanes here, Lanes after) {
    // The weights add up to 4, and 2^14 * 2^-16 divides by that, so the total is kept but for
    // rounding. A lone 1 leaves 0.5 in its place and 0.25 on either side.
    return Floor((before + 2.0f * here + after) * 0x1p14f + 0.5f) * 0x1p-16f;
}

KORNAVALE_ROW_LOOP void BlurOnce(const PlaneView counts, std::span<float> scratch) {
    const auto [width, height] = counts.size;
    // One float in, so that kept[-1] can be read as the zero left of the row.
    float* const kept = scratch.data() + 1;
    std::ranges::fill(scratch, 0.0f);
    for (int y = 0; y < height; ++y) {
        float* const row = counts.Row(y);
        // Blurring reads from a copy, because the store would overwrite the left neighbour of the
        // next lanes.
        std::copy_n(row, width, kept);
        for (int x = 0; x < width; x += LANE_COUNT) {
            Store(row + x, Blurred(Load<Lanes>(kept + x - 1), Load<Lanes>(kept + x), Load<Lanes>(kept + x + 1)));
        }
    }
    // From here `kept` holds the row above as it was before its blur. Cleared, it stands for the
    // zeros above the first row.
    std::ranges::fill(scratch, 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += LANE_COUNT) {
            const Lanes here = Load<Lanes>(counts.Row(y) + x);
            const Lanes below = y + 1 < height ? Load<Lanes>(counts.Row(y + 1) + x) : Lanes{};
            Store(counts.Row(y) + x, Blurred(Load<Lanes>(kept + x), here, below));
            Store(kept + x, here);
        }
    }
}

KORNAVALE_ROW_LOOP void Respond(float* counts, int count, float gain, TraceResponse response) {
    for (int i = 0; i < count; i += LANE_COUNT) {
        const Lanes share = Clamp01(Along(response.logToShare, Ln(Load<Lanes>(counts + i) * gain + 1.0f)));
        // Shares of 0 are set to 0 directly, so empty places stay black whatever Pow makes of
        // them.
        Store(counts + i, Select(share > 0.0f, Pow(share, response.gamma), 0.0f));
    }
}

}  // namespace
KORNAVALE_PIXEL_END

template <>
void ScopeBinIndices<LANE_COUNT>(const RgbRow& row, std::span<const int> columns, int y, const ScopeLayout& layout) {
    PlaceOnTrace(row, columns, y, layout);
}

template <>
void BlurCounts<LANE_COUNT>(const PlaneView& counts, int passes, std::span<float> scratch) {
    for (int pass = 0; pass < passes; ++pass) BlurOnce(counts, scratch);
}

template <>
void TraceDensity<LANE_COUNT>(float* counts, int count, float gain, TraceResponse response) {
    Respond(counts, count, gain, response);
}

}  // namespace kornavale

// What a scope counts of a frame. Samples are read at the output, through the colour chain alone.
#pragma once

#include <optional>

#include "analysis/scope_layout.h"
#include "analysis/skin_statistics.h"
#include "colour/chroma.h"
#include "diagnostics/text_line.h"
#include "platform/planes.h"

namespace kornavale {

inline constexpr int SCOPE_LEVELS = 256;
inline constexpr int VECTOR_BINS = 115;

// Samples that are outside 0..1, more saturated than colour bars, more than a signal can be, and at or over white.
enum class Counter { Gamut, Bars, Legal, Clip };

struct SkinChroma {
    SkinSums source;
    double cbSum = 0, crSum = 0;

    void Add(const Rgb<float>& sample, const Rgb<float>& output);
    void Add(const SkinChroma& more);
    Chroma<float> Mean() const {
        return {static_cast<float>(cbSum / source.count), static_cast<float>(crSum / source.count)};
    }
};

// Over the sampled grid. The histogram fills the levels; the vectorscope all the rest.
struct ScopeCounts {
    Rgb<std::array<int, SCOPE_LEVELS>> levels = {};
    int samples = 0;
    std::array<int, 4> counters = {};

    void Add(const ScopeCounts& more);
};

struct ScopeState {
    ScopeLayout layout;
    ScopeCounts counts;
    // How many samples of the whole proxy fell on each pixel of the plot: a plane for each channel, or the
    // vectorscope's one.
    Planes trace;
    Planes vectorBins;  // the same of the sampled grid, on a coarser vectorscope

    SkinChroma frameSkin;
    std::optional<Chroma<float>> skinMark;
    TextLine correction;
    // In pixels from the vectorscope's centre.
    int markerRight = 0, markerDown = 0;

    int VectorBin(int column, int row) const { return static_cast<int>(vectorBins.Plane(0).Row(row)[column]); }
};

// Fills the counts and the trace. Throws std::bad_alloc without the memory for them.
void AccumulateScope(ScopeState& state, const ProxySource& proxy, const PixelSettings& settings);

KORNAVALE_PIXEL_BEGIN

// Which of `bins` a chroma falls into on either axis, counted from the top left.
template <class F>
KORNAVALE_PIXEL Chroma<F> VectorBinOf(const Rgb<F>& signal, int bins) {
    const Chroma<F> chroma = ChromaOf(signal);
    return {Floor((chroma.cb + 0.5f) * ToFloat(bins)), Floor((0.5f - chroma.cr) * ToFloat(bins))};
}

template <class F>
KORNAVALE_PIXEL MaskOf<F> IsOnVectorscope(const Chroma<F>& bin, int bins) {
    return bin.cb >= 0.0f && bin.cb < ToFloat(bins) && bin.cr >= 0.0f && bin.cr < ToFloat(bins);
}

// From the top, where the value is 1.
template <class F>
KORNAVALE_PIXEL F RowOfValue(F value, int rows) {
    return Floor((1.0f - Clamp01(value)) * ToFloat(rows - 1) + 0.5f);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

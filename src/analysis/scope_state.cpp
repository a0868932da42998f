/*
 * Reads the proxy of a frame through the chain and gathers what a scope shows: counts of levels,
 * counters, skin sums and the trace. The work is split over threads, each writing to its own
 * counts or planes, which are merged once all are done. The histogram reads only the sampled rows
 * and columns, the waveform and the vectorscope read the whole proxy, and tone curves need no
 * reading. Rows are reused in place, so the order of the steps on them matters.
 */
#include "analysis/scope_state.h"

#include <algorithm>
#include <functional>
#include <new>

#include "analysis/trace_rows.h"
#include "base/lane_width.h"

namespace kornavale {
namespace {

template <class Counts>
void AddCounts(Counts& counts, const Counts& more) {
    std::ranges::transform(counts, more, counts.begin(), std::plus());
}

void CountLevels(ScopeCounts& counts, const SampleRow& output) {
    for (int i = 0; i < output.Count(); ++i) {
        // Clamping keeps the index within the table, and the half rounds to the nearest level:
        // with 256 levels, 0.5 becomes 128.
        const Rgb<float> levels = Clamp01(output[i]) * ToFloat(SCOPE_LEVELS - 1) + 0.5f;
        for (int channel = 0; channel < 3; ++channel) ++counts.levels[channel][Truncate(levels[channel])];
    }
}

void CountExcesses(ScopeCounts& counts, const SampleRow& unclipped) {
    constexpr float BARS_SATURATION = 0.75f;
    // A display curve may round its white to just under 1; sRGB's always does.
    constexpr float WHITE = 1 - 1e-6f;
    // One sample may raise several counters: 1.2, -0.1 and 0.5 is out of gamut, spreads over 1.3
    // and so passes both saturation limits, and counts as clipped. This needs the row before
    // ClipForOutput, which would hide such values.
    const auto count = [&](Counter counter, bool is) { counts.counters[static_cast<int>(counter)] += is; };
    for (int i = 0; i < unclipped.Count(); ++i) {
        const float lowest = SmallestChannel(unclipped[i]), highest = LargestChannel(unclipped[i]);
        count(Counter::Gamut, lowest < 0 || highest > 1);
        count(Counter::Bars, highest - lowest > BARS_SATURATION);
        count(Counter::Legal, highest - lowest > 1);
        count(Counter::Clip, highest >= WHITE);
    }
    counts.samples += unclipped.Count();
}

void CountChromas(const PlaneView& bins, SkinChroma& skin, const SampledRows& rows) {
    for (int i = 0; i < rows.result.Count(); ++i) {
        const Chroma<float> bin = VectorBinOf(rows.result[i], VECTOR_BINS);
        // The test comes first, since a bin off the vectorscope may have no place in the plane.
        if (IsOnVectorscope(bin, VECTOR_BINS)) ++bins.Row(Truncate(bin.cr))[Truncate(bin.cb)];
        if (rows.test[i].r > 0) skin.Add(rows.source[i], rows.result[i]);
    }
}

// The frame's column under each of the proxy's, and some more for the lanes that read past the last.
std::vector<int> ProxyColumnsOf(int frameWidth) {
    // The extra entries stay 0. They are there to be read by the last group of lanes and are not
    // counted.
    std::vector<int> columns(PROXY_WIDTH + WIDEST_LANE_COUNT);
    for (int i = 0; i < PROXY_WIDTH; ++i) columns[i] = ProxyColumn(i, frameWidth);
    return columns;
}

Planes ClearedPlanes(FrameSize size, int count) {
    Planes planes(size, count);
    if (!planes) throw std::bad_alloc();
    ParallelFor(size.height, [&](int begin, int end) {
        // Filling from the start of one row to the start of another also clears any padding
        // between rows.
        for (int i = 0; i < count; ++i) std::fill(planes.Plane(i).Row(begin), planes.Plane(i).Row(end), 0.0f);
    });
    return planes;
}

void SumIntoFirstPlane(const Planes& planes, int count) {
    const PlaneView sum = planes.Plane(0);
    // Threads share out rows, not planes, so no two of them add into the same row.
    ParallelFor(sum.size.height, [&](int begin, int end) {
        for (int i = 1; i < count; ++i)
            std::transform(sum.Row(begin), sum.Row(end), planes.Plane(i).Row(begin), sum.Row(begin), std::plus());
    });
}

void CountOnVectorscope(const PlaneView& trace, const RgbRow& cells, int count) {
    for (int i = 0; i < count; ++i) {
        // ScopeBinIndices has replaced the samples by places: red holds the column, green the row,
        // and blue is above zero only for a sample to be counted. The test has to come before the
        // other two are used as indices.
        if (cells.b[i] > 0) ++trace.Row(static_cast<int>(cells.g[i]))[static_cast<int>(cells.r[i])];
    }
}

void CountOnWaveform(const ImageView strip, int left, const RgbRow rows, std::span<const int> columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Here each channel holds its own row in the trace, while the column comes from `columns`,
        // counted from the strip's left edge.
        for (int c = 0; c < 3; ++c) ++strip[c].Row(static_cast<int>(rows[c][i]))[columns[i] - left];
    }
}

void CopyStrip(const ImageView& from, const ImageView& to) {
    for (int c = 0; c < 3; ++c) {
        // The size is that of the target, as a strip's planes may be a column wider than its part
        // of the trace.
        for (int y = 0; y < to.Size().height; ++y) std::copy_n(from[c].Row(y), to.Size().width, to[c].Row(y));
    }
}

void AccumulateHistogram(ScopeState& state, const ProxySource& proxy, const PixelSettings& settings) {
    std::vector<ScopeCounts> counts(WorkerCount());
    ForEachSampledRow(proxy, static_cast<int>(counts.size()), [&](SampledRows& rows, int, int slot) {
        rows.result.Take(RowStep::Output, rows.source, settings);
        CountLevels(counts[slot], rows.result);
    });
    for (const ScopeCounts& part : counts) state.counts.Add(part);
}

// Each thread takes a strip of the trace's columns, and counts it apart: side by side, they would fight over
// the cache lines at their borders.
void AccumulateWaveform(ScopeState& state, const ProxySource& proxy, const PixelSettings& settings) {
    const FrameSize frame = settings.frame, size = state.layout.TraceSize();
    // A row of the proxy has two numbers: proxy.rows gives its row in the host memory, to fetch
    // it, and frameRows its row in the whole frame, to place it.
    const std::vector<int> frameRows = ProxyRowsOf(frame), frameColumns = ProxyColumnsOf(frame.width);
    std::vector<int> traceColumns(PROXY_WIDTH);
    for (int i = 0; i < PROXY_WIDTH; ++i) {
        // Widened so that the product cannot overflow an int. The results never decrease, which
        // the searches below rely on. In a frame 3840 wide with a trace of 300, column 1921 goes
        // to 150.
        traceColumns[i] = static_cast<int>(std::int64_t{frameColumns[i]} * size.width / frame.width);
    }
    const int strips = WorkerCount();
    const ThreadRows threadRows(frame.width, strips);
    // A trace 100 wide in 8 strips has borders at 0, 12, 25, 37 and so on, so strips are 12 or 13
    // wide and the planes must hold 13.
    const Planes counts = ClearedPlanes({DivideRoundingUp(size.width, strips), size.height}, 3 * strips);
    state.trace = ClearedPlanes(size, 3);

    ParallelForEach(strips, strips, [&](int strip, int slot) {
        const int left = strip * size.width / strips, right = (strip + 1) * size.width / strips;
        // The columns of the proxy that fall into this strip, which lie together because
        // traceColumns is in order.
        const std::span<const int> places(std::ranges::lower_bound(traceColumns, left),
                                          std::ranges::lower_bound(traceColumns, right));
        // A trace with fewer columns than strips leaves some strips empty, and FetchColumns needs
        // a first and a last column. The trace is already cleared there.
        if (places.empty()) return;
        // The same stretch of frameColumns, found from how far into traceColumns the places begin.
        const std::span columns(&frameColumns[places.data() - traceColumns.data()], places.size());
        // Rows go by slot and counts by strip, as one thread may take several strips.
        SampledRows rows = threadRows.Of(slot);
        SampleRow& row = rows.whole;
        for (std::size_t y = 0; y < proxy.rows.size(); ++y) {
            row.FetchColumns(proxy.frame, proxy.weave, columns, proxy.rows[y], rows.run);
            row.Take(RowStep::Output, row, settings);
            // Overwrites the row's output values with places in the trace, so nothing after this
            // can read it as colour.
            AtLaneWidth(
                [&]<int Width>() { ScopeBinIndices<Width>(row.Channels(), columns, frameRows[y], state.layout); });
            CountOnWaveform(counts.Image(3 * strip), left, row.Channels(), places);
        }
        CopyStrip(counts.Image(3 * strip), state.trace.Image().Part({left, 0, right, size.height}));
    });
}

// The sampled grid is part of the proxy, so one trip through the chain serves the counters and the trace. Counts are
// kept by thread and sums by row, so that neither depends on how many threads there are.
void AccumulateVectorscope(ScopeState& state, const ProxySource& proxy, const PixelSettings& settings) {
    const int slots = WorkerCount();
    const SkinSettings skin(settings);
    const std::vector<int> frameColumns = ProxyColumnsOf(settings.frame.width);
    const std::span columns(frameColumns.data(), PROXY_WIDTH);
    const ThreadRows threadRows(settings.frame.width, slots);
    std::vector<ScopeCounts> counts(slots);
    std::vector<SkinChroma> skinOfRow(SampledRowCount(proxy));
    state.trace = ClearedPlanes(state.layout.TraceSize(), slots);
    state.vectorBins = ClearedPlanes({VECTOR_BINS, VECTOR_BINS}, slots);

    ParallelForEach(static_cast<int>(proxy.rows.size()), slots, [&](int y, int slot) {
        SampledRows sampled = threadRows.Of(slot);
        SampleRow& row = sampled.whole;
        const int number = y / SAMPLING_STEP;
        // Row 4 is sampled as number 1, if there is such a number. A proxy of 5 rows has only one
        // sampled row, and without the second test its row 4 would index past the end of
        // skinOfRow.
        const bool isSampled = y == SampledPlace(number) && number < SampledRowCount(proxy);
        row.FetchColumns(proxy.frame, proxy.weave, columns, proxy.rows[y], sampled.run);
        // Taken now because the next step overwrites the row, and the skin sums need the samples
        // from before the chain.
        if (isSampled) sampled.source.TakeSampledColumns(row);
        row.Take(RowStep::UnclippedOutput, row, settings);
        if (isSampled) {
            sampled.result.TakeSampledColumns(row);
            // The excesses are counted before the clip removes them; the bins and skin sums then
            // use the clipped result. FindSkin goes before CountChromas, which reads the test row.
            CountExcesses(counts[slot], sampled.result);
            sampled.result.Take(RowStep::Clip, sampled.result, settings);
            skin.FindSkin(sampled);
            CountChromas(state.vectorBins.Plane(slot), skinOfRow[number], sampled);
        }
        // Completes the output for the trace. It waits until the sampled columns have been copied,
        // as they are needed unclipped.
        row.Take(RowStep::Clip, row, settings);
        const RgbRow cells = row.Channels();
        AtLaneWidth([&]<int Width>() { ScopeBinIndices<Width>(cells, columns, y, state.layout); });
        CountOnVectorscope(state.trace.Plane(slot), cells, PROXY_WIDTH);
    });
    // From here on only the first plane of each holds the totals.
    SumIntoFirstPlane(state.trace, slots);
    SumIntoFirstPlane(state.vectorBins, slots);
    for (const ScopeCounts& part : counts) state.counts.Add(part);
    // Added in the order of the rows, whichever thread took which.
    for (const SkinChroma& part : skinOfRow) state.frameSkin.Add(part);
}

}  // namespace

// Pairs the sample before the chain with its output, whose chroma alone is summed.
void SkinChroma::Add(const Rgb<float>& sample, const Rgb<float>& output) {
    source.Add(sample);
    cbSum += ChromaOf(output).cb;
    crSum += ChromaOf(output).cr;
}

void SkinChroma::Add(const SkinChroma& more) {
    source.Add(more.source);
    cbSum += more.cbSum;
    crSum += more.crSum;
}

void ScopeCounts::Add(const ScopeCounts& more) {
    for (int channel = 0; channel < 3; ++channel) AddCounts(levels[channel], more.levels[channel]);
    samples += more.samples;
    AddCounts(counters, more.counters);
}

// Counts and skin sums are added to what the state already holds, while trace and bins are made
// anew. A second call on the same state would therefore double the counts but not the trace.
void AccumulateScope(ScopeState& state, const ProxySource& proxy, const PixelSettings& settings) {
    switch (state.layout.kind) {
        case BoxKind::Parade:
        case BoxKind::Waveform: return AccumulateWaveform(state, proxy, settings);
        case BoxKind::Vectorscope: return AccumulateVectorscope(state, proxy, settings);
        case BoxKind::Histogram: return AccumulateHistogram(state, proxy, settings);
        case BoxKind::ToneCurves: return;
    }
}

}  // namespace kornavale

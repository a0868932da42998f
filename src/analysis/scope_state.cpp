#include "analysis/scope_state.h"

#include <algorithm>
#include <functional>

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
        const Rgb<float> levels = Clamp01(output[i]) * ToFloat(SCOPE_LEVELS - 1) + 0.5f;
        for (int channel = 0; channel < 3; ++channel) ++counts.levels[channel][Truncate(levels[channel])];
    }
}

void CountExcesses(ScopeCounts& counts, const SampleRow& unclipped) {
    constexpr float BARS_SATURATION = 0.75f;
    const auto count = [&](Counter counter, bool is) { counts.counters[static_cast<int>(counter)] += is; };
    for (int i = 0; i < unclipped.Count(); ++i) {
        const float lowest = SmallestChannel(unclipped[i]), highest = LargestChannel(unclipped[i]);
        count(Counter::Gamut, lowest < 0 || highest > 1);
        count(Counter::Bars, highest - lowest > BARS_SATURATION);
        count(Counter::Legal, highest - lowest > 1);
        count(Counter::Clip, highest >= 1);
    }
    counts.samples += unclipped.Count();
}

void CountChromas(ScopeCounts& counts, SkinChroma& skin, const SampledRows& rows) {
    for (int i = 0; i < rows.result.Count(); ++i) {
        const Chroma<float> bin = VectorBinOf(rows.result[i], VECTOR_BINS);
        if (IsOnVectorscope(bin, VECTOR_BINS)) ++counts.vectorBins[Truncate(bin.cr) * VECTOR_BINS + Truncate(bin.cb)];
        if (rows.test[i].r > 0) skin.Add(rows.source[i], rows.result[i]);
    }
}

// The proxy's columns, cut into strips for the threads where the trace's column changes: no two then count into the
// same place of a waveform.
struct Strips {
    static constexpr int LEAST_WIDTH = 112;

    Strips(int frameWidth, int traceWidth) {
        for (int i = 0; i < PROXY_WIDTH; ++i) {
            columns.push_back(ProxyColumn(i, frameWidth));
            traceColumns.push_back(static_cast<int>(std::int64_t{columns[i]} * traceWidth / frameWidth));
            if (i - starts.back() >= LEAST_WIDTH && traceColumns[i] != traceColumns[i - 1]) starts.push_back(i);
        }
        starts.push_back(PROXY_WIDTH);
        // Lanes read past the last.
        columns.resize(PROXY_WIDTH + WIDEST_LANE_COUNT);
    }

    std::vector<int> columns, traceColumns;
    std::vector<int> starts = {0};
};

void ClearPlanes(const Planes& planes, int count) {
    ParallelFor(planes.Plane(0).size.height, [&](int begin, int end) {
        for (int i = 0; i < count; ++i) std::fill(planes.Plane(i).Row(begin), planes.Plane(i).Row(end), 0.0f);
    });
}

void SumIntoFirstPlane(const Planes& planes, int count) {
    const PlaneView sum = planes.Plane(0);
    ParallelFor(sum.size.height, [&](int begin, int end) {
        for (int i = 1; i < count; ++i)
            std::transform(sum.Row(begin), sum.Row(end), planes.Plane(i).Row(begin), sum.Row(begin), std::plus());
    });
}

void CountOnVectorscope(const PlaneView& trace, const RgbRow& cells, int count) {
    for (int i = 0; i < count; ++i) {
        if (cells.b[i] > 0) ++trace.Row(static_cast<int>(cells.g[i]))[static_cast<int>(cells.r[i])];
    }
}

void CountOnWaveform(const ImageView& trace, const RgbRow& rows, std::span<const int> columns) {
    for (int channel = 0; channel < 3; ++channel) {
        const PlaneView plane = trace[channel];
        for (std::size_t i = 0; i < columns.size(); ++i) ++plane.Row(static_cast<int>(rows[channel][i]))[columns[i]];
    }
}

}  // namespace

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
    AddCounts(vectorBins, more.vectorBins);
}

// Counts are kept by thread and sums by row, so that neither depends on how many threads there are.
void AccumulateScope(ScopeState& state, const ProxySource& proxy, const PixelSettings& settings) {
    const BoxKind kind = state.layout.kind;
    if (kind != BoxKind::Histogram && kind != BoxKind::Vectorscope) return;
    const SkinSettings skin(settings);
    std::vector<ScopeCounts> counts(WorkerCount());
    std::vector<SkinChroma> skinOfRow(SampledRowCount(proxy));
    ForEachSampledRow(proxy, static_cast<int>(counts.size()), [&](SampledRows& rows, int number, int slot) {
        rows.result.Take(RowStep::UnclippedOutput, rows.source, settings);
        if (kind == BoxKind::Vectorscope) CountExcesses(counts[slot], rows.result);
        rows.result.Take(RowStep::Clip, rows.result, settings);
        if (kind == BoxKind::Histogram) return CountLevels(counts[slot], rows.result);
        skin.FindSkin(rows);
        CountChromas(counts[slot], skinOfRow[number], rows);
    });
    for (const ScopeCounts& part : counts) state.counts.Add(part);
    for (const SkinChroma& part : skinOfRow) state.frameSkin.Add(part);
}

bool FillScopeTrace(ScopeState& state, const ProxySource& proxy, const PixelSettings& settings) {
    const FrameSize size = state.layout.TraceSize();
    if (size.IsEmpty()) return true;
    const bool vectorscope = state.layout.kind == BoxKind::Vectorscope;
    const Strips strips(settings.frame.width, size.width);
    const int stripCount = static_cast<int>(strips.starts.size()) - 1;
    const int slots = std::min(WorkerCount(), stripCount);
    const int planeCount = vectorscope ? slots : 3;
    state.trace = Planes(size, planeCount);
    if (!state.trace) return false;
    ClearPlanes(state.trace, planeCount);

    const std::vector<int> frameRows = ProxyRowsOf(settings.frame);
    std::vector<SampleRow> runs(slots, SampleRow(settings.frame.width)), rows(slots, SampleRow(PROXY_WIDTH));
    ParallelForEach(stripCount, slots, [&](int strip, int slot) {
        const int first = strips.starts[strip], count = strips.starts[strip + 1] - first;
        const std::span<const int> columns(&strips.columns[first], count);
        SampleRow& row = rows[slot];
        for (std::size_t y = 0; y < proxy.rows.size(); ++y) {
            row.FetchColumns(proxy.frame, proxy.weave, columns, proxy.rows[y], runs[slot]);
            row.Take(RowStep::Output, row, settings);
            AtLaneWidth(
                [&]<int Width>() { ScopeBinIndices<Width>(row.Channels(), columns, frameRows[y], state.layout); });
            vectorscope
                ? CountOnVectorscope(state.trace.Plane(slot), row.Channels(), count)
                : CountOnWaveform(state.trace.Image(), row.Channels(), {&strips.traceColumns[first], columns.size()});
        }
    });
    if (vectorscope) SumIntoFirstPlane(state.trace, planeCount);
    return true;
}

}  // namespace kornavale

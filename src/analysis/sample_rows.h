// Rows of samples, and the steps that take a whole row through the chain over lanes.
#pragma once

#include <memory>
#include <span>

#include "analysis/frame_sampler.h"
#include "base/worker_pool.h"
#include "chain/host_rows.h"
#include "platform/planes.h"

namespace kornavale {

enum class RowStep {
    CameraDecode,
    BalancedLight,
    UnclippedOutput,
    Output,
    Clip,      // what Output adds to UnclippedOutput
    SkinTest,  // 1 or 0, in every channel
};

// Nothing but its first two constructors allocates, so workers may use one.
class SampleRow {
public:
    explicit SampleRow(int capacity);
    explicit SampleRow(std::span<const Rgb<float>> samples);
    explicit SampleRow(const RgbRow& borrowed) : channels_(borrowed) {}

    int Count() const { return count_; }
    Rgb<float> operator[](int i) const { return Load<float>(channels_, i); }
    RgbRow Channels() { return channels_; }

    void Fetch(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run);
    // Columns of the proxy, in order, from a frame's row. `run` is room for all from the first to the last.
    void FetchColumns(const HostFrame& frame, const GateWeavePlan& weave, std::span<const int> columns, int y,
                      SampleRow& run);
    void TakeSampledColumns(const SampleRow& proxyRow);
    // Becomes a row, which may be itself, after one step.
    void Take(RowStep step, SampleRow& from, const PixelSettings& settings);

private:
    std::unique_ptr<float[]> owned_;
    RgbRow channels_;
    int count_ = 0;
};

// The readings that are sums look at every third row and column of the proxy.
inline constexpr int SAMPLING_STEP = 3;
inline constexpr int SAMPLED_COLUMNS = PROXY_WIDTH / SAMPLING_STEP;

// The row or column of the proxy that a sampled one is.
constexpr int SampledPlace(int number) { return SAMPLING_STEP * number + 1; }

inline int SampledRowCount(const ProxySource& proxy) { return static_cast<int>(proxy.rows.size()) / SAMPLING_STEP; }

// One thread's rows.
struct SampledRows {
    SampleRow run;    // as wide as the frame
    SampleRow whole;  // as wide as the proxy
    SampleRow source, result, test;
};

// Rows for so many threads, from the memory that is kept between frames. Throws std::bad_alloc when there is none.
class ThreadRows {
public:
    ThreadRows(int frameWidth, int slots);
    SampledRows Of(int slot) const;

private:
    Planes planes_;
};

// Calls visit(rows, number, slot) on many threads, with `rows.source` holding each of the sampled rows in turn.
template <class Visit>
void ForEachSampledRow(const ProxySource& proxy, int slots, const Visit& visit) {
    const int width = proxy.frame.size.width;
    std::array<int, SAMPLED_COLUMNS> columns;
    for (int i = 0; i < SAMPLED_COLUMNS; ++i) columns[i] = ProxyColumn(SampledPlace(i), width);
    const ThreadRows threadRows(width, slots);
    ParallelForEach(SampledRowCount(proxy), slots, [&](int number, int slot) {
        SampledRows rows = threadRows.Of(slot);
        rows.source.FetchColumns(proxy.frame, proxy.weave, columns, proxy.rows[SampledPlace(number)], rows.run);
        visit(rows, number, slot);
    });
}

template <int Width>
void FetchRowAtWidth(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run, const RgbRow& row);
template <int Width>
void TakeStepAtWidth(RowStep step, const RgbRow& from, const RgbRow& to, int count, const PixelSettings& settings);

}  // namespace kornavale

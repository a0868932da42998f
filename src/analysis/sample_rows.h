// Rows of samples, and the steps that take a whole row through the chain over lanes.
#pragma once

#include <span>
#include <vector>

#include "analysis/frame_sampler.h"
#include "base/worker_pool.h"
#include "chain/host_rows.h"

namespace kornavale {

enum class RowStep {
    CameraDecode,
    BalancedLight,
    UnclippedOutput,
    Output,
    Clip,      // what Output adds to UnclippedOutput
    SkinTest,  // 1 or 0, in every channel
};

// Nothing but its constructor allocates, so workers may use one.
class SampleRow {
public:
    explicit SampleRow(int capacity)
        : stride_(RoundUpToMultiple(capacity + 1, WIDEST_DOUBLE_LANES)), values_(3 * stride_) {}
    explicit SampleRow(std::span<const Rgb<float>> samples);

    int Count() const { return count_; }
    Rgb<float> operator[](int i) const { return {values_[i], values_[stride_ + i], values_[2 * stride_ + i]}; }
    RgbRow Channels() { return {&values_[0], &values_[stride_], &values_[2 * stride_]}; }

    void Fetch(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run);
    // Columns of the proxy, in order, from a frame's row. `run` is room for all from the first to the last.
    void FetchColumns(const HostFrame& frame, const GateWeavePlan& weave, std::span<const int> columns, int y,
                      SampleRow& run);
    void TakeSampledColumns(const SampleRow& proxyRow);
    // Becomes a row, which may be itself, after one step.
    void Take(RowStep step, SampleRow& from, const PixelSettings& settings);

private:
    int stride_;
    int count_ = 0;
    std::vector<float> values_;
};

// The readings that are sums look at every third row and column of the proxy.
inline constexpr int SAMPLING_STEP = 3;
inline constexpr int SAMPLED_COLUMNS = PROXY_WIDTH / SAMPLING_STEP;

// The row or column of the proxy that a sampled one is.
constexpr int SampledPlace(int number) { return SAMPLING_STEP * number + 1; }

inline int SampledRowCount(const ProxySource& proxy) { return static_cast<int>(proxy.rows.size()) / SAMPLING_STEP; }

// One thread's rows.
struct SampledRows {
    SampleRow run;
    SampleRow source{SAMPLED_COLUMNS};
    SampleRow result{SAMPLED_COLUMNS};
    SampleRow test{SAMPLED_COLUMNS};
};

// Calls visit(rows, number, slot) on many threads, with `rows.source` holding each of the sampled rows in turn.
template <class Visit>
void ForEachSampledRow(const ProxySource& proxy, int slots, const Visit& visit) {
    const int width = proxy.frame.size.width;
    std::array<int, SAMPLED_COLUMNS> columns;
    for (int i = 0; i < SAMPLED_COLUMNS; ++i) columns[i] = ProxyColumn(SampledPlace(i), width);
    std::vector<SampledRows> rows(slots, {SampleRow(width)});
    ParallelForEach(SampledRowCount(proxy), slots, [&](int number, int slot) {
        rows[slot].source.FetchColumns(proxy.frame, proxy.weave, columns, proxy.rows[SampledPlace(number)],
                                       rows[slot].run);
        visit(rows[slot], number, slot);
    });
}

template <int Width>
void FetchRowAtWidth(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run, const RgbRow& row);
template <int Width>
void TakeStepAtWidth(RowStep step, const RgbRow& from, const RgbRow& to, int count, const PixelSettings& settings);

}  // namespace kornavale

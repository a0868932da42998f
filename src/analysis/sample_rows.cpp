/*
 * Fills rows of samples from a frame in host memory and steps them through the chain, leaving the
 * loops over lanes to AtLaneWidth. A row either owns its three channels or borrows them from
 * ThreadRows, whose planes must then outlive it.
 */
#include "analysis/sample_rows.h"

#include <new>

#include "base/lane_width.h"

namespace kornavale {
namespace {

constexpr int ROWS_OF_A_THREAD = 5;

}  // namespace

SampleRow::SampleRow(int capacity) {
    // Loops over lanes write whole groups, so each channel is rounded up: with 16 lanes, a
    // capacity of 20 takes 32 floats a channel.
    const int stride = RoundUpToMultiple(capacity, WIDEST_DOUBLE_LANES);
    owned_ = std::make_unique<float[]>(3 * stride);
    channels_ = {owned_.get(), owned_.get() + stride, owned_.get() + 2 * stride};
}

SampleRow::SampleRow(std::span<const Rgb<float>> samples) : SampleRow(static_cast<int>(samples.size())) {
    for (const Rgb<float>& sample : samples) Store(Channels(), count_++, sample);
}

void SampleRow::Fetch(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run) {
    count_ = run.count;
    AtLaneWidth([&]<int Width>() { FetchRowAtWidth<Width>(frame, weave, run, Channels()); });
}

void SampleRow::FetchColumns(const HostFrame& frame, const GateWeavePlan& weave, std::span<const int> columns, int y,
                             SampleRow& run) {
    const PixelRun covered = {columns.front(), y, columns.back() - columns.front() + 1};
    // Columns without gaps, such as 640 to 1279, need no gathering. The sampled ones, 1, 4 up to
    // 1918, are 640 columns over 1918 pixels, so they go through `run`.
    if (frame.size.width == PROXY_WIDTH && covered.count == std::ssize(columns)) return Fetch(frame, weave, covered);
    run.Fetch(frame, weave, covered);
    count_ = static_cast<int>(columns.size());
    const RgbRow from = run.Channels(), to = Channels();
    for (int i = 0; i < count_; ++i) Store(to, i, Load<float>(from, columns[i] - columns.front()));
}

void SampleRow::TakeSampledColumns(const SampleRow& proxyRow) {
    count_ = SAMPLED_COLUMNS;
    const RgbRow to = Channels();
    for (int i = 0; i < count_; ++i) Store(to, i, proxyRow[SampledPlace(i)]);
}

void SampleRow::Take(RowStep step, SampleRow& from, const PixelSettings& settings) {
    count_ = from.count_;
    AtLaneWidth([&]<int Width>() { TakeStepAtWidth<Width>(step, from.Channels(), Channels(), count_, settings); });
}

// A frame narrower than the proxy still needs rows of PROXY_WIDTH samples.
ThreadRows::ThreadRows(int frameWidth, int slots)
    : planes_({std::max(frameWidth, PROXY_WIDTH), ROWS_OF_A_THREAD * slots}, 3) {
    if (!planes_) throw std::bad_alloc();
}

SampledRows ThreadRows::Of(int slot) const {
    // Slot 2 borrows rows 10 to 14.
    const auto row = [&](int number) { return SampleRow(planes_.Image().Row(ROWS_OF_A_THREAD * slot + number)); };
    return {row(0), row(1), row(2), row(3), row(4)};
}

}  // namespace kornavale

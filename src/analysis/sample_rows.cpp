#include "analysis/sample_rows.h"

#include "base/lane_width.h"

namespace kornavale {

SampleRow::SampleRow(std::span<const Rgb<float>> samples) : SampleRow(static_cast<int>(samples.size())) {
    for (const Rgb<float>& sample : samples) Store(Channels(), count_++, sample);
}

void SampleRow::Fetch(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run) {
    count_ = run.count;
    AtLaneWidth([&]<int Width>() { FetchRowAtWidth<Width>(frame, weave, run, Channels()); });
}

void SampleRow::FetchColumns(const HostFrame& frame, const GateWeavePlan& weave, std::span<const int> columns, int y,
                             SampleRow& run) {
    run.Fetch(frame, weave, {columns.front(), y, columns.back() - columns.front() + 1});
    count_ = static_cast<int>(columns.size());
    const RgbRow from = run.Channels(), to = Channels();
    for (int i = 0; i < count_; ++i) Store(to, i, Load<float>(from, columns[i] - columns.front()));
}

void SampleRow::Take(RowStep step, SampleRow& from, const PixelSettings& settings) {
    count_ = from.count_;
    AtLaneWidth([&]<int Width>() { TakeStepAtWidth<Width>(step, from.Channels(), Channels(), count_, settings); });
}

}  // namespace kornavale

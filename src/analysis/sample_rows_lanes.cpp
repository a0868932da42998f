/*
 * Defines the row templates of the header for one lane width, LANE_COUNT. TakeStep picks the
 * change for a step, and MapRow applies it to the row, one group of lanes at a time.
 */
#include "analysis/sample_rows.h"
#include "chain/colour_chain.h"
#include "colour/skin.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

using Samples = Rgb<DoubleLanes>;

template <class Change>
KORNAVALE_ROW_LOOP void MapRow(const RgbRow from, const RgbRow to, int count, const Change change) {
    // The last group may run past `count`: 10 samples in 8 lanes touch places 0 to 15, so both
    // rows need room for whole groups. Each group is loaded before it is stored, which lets a row
    // be its own source.
    for (int i = 0; i < count; i += LANES_IN<DoubleLanes>) Store(to, i, change(Load<DoubleLanes>(from, i)));
}

void TakeStep(RowStep step, const RgbRow& from, const RgbRow& to, int count, const PixelSettings& settings) {
    const auto map = [&](auto change) { MapRow(from, to, count, change); };
    switch (step) {
        case RowStep::CameraDecode:
            return map([&](const Samples& in) { return CameraDecodePixel(in, settings.camera, settings.ws); });
        case RowStep::BalancedLight: return map([&](const Samples& in) { return BalancedLight(settings, in); });
        case RowStep::Clip: return map([&](const Samples& in) { return ClipForOutput(in, settings.output); });
        case RowStep::SkinTest:
            return map([&](const Samples& in) {
                return Grey(Select(IsSkinPixel(in, settings.ws), Splat<DoubleLanes>(1.0f), 0.0f));
            });
        // These two differ only in where the chain is read, so they share the evaluator below.
        case RowStep::UnclippedOutput:
        case RowStep::Output: break;
    }
    const auto point = step == RowStep::Output ? ChainReadingPoint::Output : ChainReadingPoint::UnclippedOutput;
    map([&](const Samples& in) { return ChainPointEvaluator(settings, in, point); });
}

}  // namespace
KORNAVALE_PIXEL_END

template <>
void FetchRowAtWidth<LANE_COUNT>(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run, const RgbRow& row) {
    FetchSourceRow(frame, weave, run, row);
}

template <>
void TakeStepAtWidth<LANE_COUNT>(RowStep step, const RgbRow& from, const RgbRow& to, int count,
                                 const PixelSettings& settings) {
    TakeStep(step, from, to, count, settings);
}

}  // namespace kornavale

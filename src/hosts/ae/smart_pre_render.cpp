/*
 * Prepares a smart render: builds the settings for the asked frame, then checks out the input
 * layer and whichever neighbouring frames those settings want. The settings and the record of
 * granted neighbours travel on in PreRenderData, which the host keeps and frees through the
 * function given with it.
 */
#include <utility>

#include "hosts/ae/failure.h"
#include "hosts/ae/frames.h"
#include "hosts/ae/param_list.h"
#include "hosts/ae/smart_render.h"
#include "hosts/common/frame_setup.h"

namespace kornavale::ae {
namespace {

void FreePreRenderData(void* data) { delete static_cast<PreRenderData*>(data); }

// Glows and analyses read far from the pixel they serve, so we always ask for the whole layer.
Status AskForLayer(const InData& in, const PreRenderExtra& extra, std::int32_t checkoutId, std::int32_t time,
                   CheckoutResult& result) {
    // A copy, so that all but the rectangle stays as the host asked.
    RenderRequest request = extra.input->outputRequest;
    request.rect = WholeFrame(LayerSize(in));
    return extra.callbacks->checkoutLayer(in.effectRef, INPUT_LAYER, checkoutId, &request, time, in.timeStep,
                                          in.timeScale, &result);
}

void AskForNeighbours(const InData& in, const PreRenderExtra& extra, PreRenderData& data) {
    if (!FrameNumber(in)) return;
    for (int slot = 0; slot < NeighbourSlotsWanted(data.settings); ++slot) {
        // 64 bits keep the sum from overflowing. A time beyond 32 bits is skipped, and a refused
        // neighbour is only noted, not an error.
        const std::int64_t time = in.currentTime + std::int64_t{in.timeStep} * NeighbourOffset(slot);
        if (!std::in_range<std::int32_t>(time)) continue;
        CheckoutResult result = {};
        data.promisedNeighbours[slot] =
            AskForLayer(in, extra, NeighbourCheckoutId(slot), static_cast<std::int32_t>(time), result) == Status::Ok;
    }
}

// An empty rectangle adds nothing; {0, 0, 100, 50} and {20, 10, 140, 40} give {0, 0, 140, 50}.
Rect RectUnion(Rect added, Rect rect) {
    if (rect.IsEmpty()) return added;
    if (added.IsEmpty()) return rect;
    return {std::min(added.left, rect.left), std::min(added.top, rect.top), std::max(added.right, rect.right),
            std::max(added.bottom, rect.bottom)};
}

}  // namespace

Status SmartPreRender(const InData& in, const PreRenderExtra& extra, bool cudaAvailable) {
    PreRenderOutput& output = *extra.output;
    if (cudaAvailable && extra.input->framework == GpuFramework::Cuda) output.flags |= GPU_RENDER_POSSIBLE;
    auto* const data = new PreRenderData;
    // Handed over before the steps below can throw, so that the host already holds the data and
    // its deleter if one does.
    output.preRenderData = data;
    output.deletePreRenderData = FreePreRenderData;
    // This command gets no parameter list.
    BuildSettingsAsAsked(in, CheckOutAllParams(in), data->settings);

    CheckoutResult input = {};
    ThrowIfFailed(AskForLayer(in, extra, INPUT_CHECKOUT_ID, in.currentTime, input));
    output.resultRect = RectUnion(input.resultRect, output.resultRect);
    output.maxResultRect = RectUnion(input.maxResultRect, output.maxResultRect);
    AskForNeighbours(in, extra, *data);
    return Status::Ok;
}

}  // namespace kornavale::ae

// After Effects renders in two steps: pre-render reads the parameters and names the frames it needs, and the render
// gets their pixels.
#pragma once

#include <bitset>

#include "chain/render_settings.h"
#include "hosts/ae/render_api.h"

namespace kornavale::ae {

// What passes from the one step to the other. The host owns it, and frees it through our callback.
struct PreRenderData {
    RenderSettings settings;
    std::bitset<MOST_NEIGHBOURS> promisedNeighbours;
};

// The ids that tie a frame asked for in the first step to its pixels in the second.
inline constexpr std::int32_t INPUT_CHECKOUT_ID = 0;
constexpr std::int32_t NeighbourCheckoutId(int slot) { return 101 + slot; }

// Offers to render on the GPU if the host asks about CUDA and `cudaAvailable`.
Status SmartPreRender(const InData& in, const PreRenderExtra& extra, bool cudaAvailable);

enum class Processor { Cpu, Gpu };

Status SmartRender(const InData& in, OutData& out, const SmartRenderExtra& extra, Processor processor);

}  // namespace kornavale::ae

// The steps between BuildRenderSettings and the finished frame, which are the same in every host.
#pragma once

#include <functional>

#include "base/status.h"
#include "chain/render_settings.h"

namespace kornavale {

// How many frames from the current one a neighbour slot lies: -1, +1, -2, +2...
constexpr int NeighbourOffset(int slot) { return slot % 2 == 0 ? -(slot / 2 + 1) : slot / 2 + 1; }

// How many neighbour slots, from the first, the adapter should try to fill.
constexpr int NeighbourSlotsWanted(const RenderSettings& settings) {
    return settings.temporalOn && !settings.temporalReason ? 2 * settings.temporalFrames : 0;
}

// How many frames on either side the temporal denoise would read, for a host that asks before the render.
int TemporalRadiusWanted(const std::function<double(Param)>& valueOf);

// False when the host's rows are too short for the width and format that we take the frame to have.
bool RowsHoldTheirPixels(const HostFrame& frame);

// False when the first pixel or the step between rows is not a whole number of channels, where a float or a 16-bit
// channel would be read from a misaligned address.
bool ChannelsAreAligned(const HostFrame& frame);

// Whether the CPU renderer can read or write this frame: a host may lend a world in another depth than it names, with
// rows too short for the one named, or step between rows by a number of bytes that is not whole channels.
bool IsUsableOnCpu(const HostFrame& frame);

// Whether the GPU renderer can read or write this frame in device memory.
bool IsUsableOnDevice(const HostFrame& frame);

// Completes built settings for this source frame, and empties their neighbour slots.
void CompleteSettingsForFrame(RenderSettings& settings, const HostFrame& source);

// A host's own way to render a look that needs no spatial stage.
using PointChainRenderer = std::function<Status()>;

// Runs the analyses that the settings ask for, then renders. The output shows `rect` of the frame; if that
// is all of it, it is offered to a pending still export.
Status AnalyseAndRenderOnCpu(RenderSettings& settings, const HostFrame& output, Rect rect,
                             const PointChainRenderer& renderPointChain = {});

// Renders a whole frame in device memory, analyses included, and offers it to a pending still export.
Status RenderOnGpu(RenderSettings& settings, const HostFrame& output);

}  // namespace kornavale

// The GPU renderer, as hosts see it. It works in the CUDA context that the host has made current on the calling thread.
#pragma once

#include "base/status.h"
#include "chain/frame_copy.h"
#include "chain/render_settings.h"

namespace kornavale {

// False without a usable device or driver, in a build without CUDA, and with KORNAVALE_FORCE_CPU=1.
bool IsCudaRenderSupported();

// What a frame in device memory must have to be rendered.
inline bool HasWholePixelPitch(const HostFrame& frame) { return frame.rowBytes % PixelBytes(frame.format) == 0; }

// Runs the analyses and renders the whole frame. The settings are finalised; their source, their neighbours and the
// output are device frames of one size and format, and the output may be the source itself.
// After OutOfMemory nothing has been written; after InternalFailure a part may have been.
Status GpuRenderDriver(RenderSettings& settings, const HostFrame& output);

// For an output that lies at `place` in the source's pixels. What it shows beyond them becomes transparent black.
Status RenderWindowOnGpu(RenderSettings& settings, const HostFrame& output, Rect place);

// Gives back the current context's copies of creative LUTs.
void EvictCurrentContextLuts();

// In the device frame's format. Empty when there is no memory for it or the copy fails.
FrameCopy ReadBackFrame(const HostFrame& deviceFrame);

}  // namespace kornavale

// A build without CUDA declares no support for it, and refuses a host that hands over device memory all the same.
#include "render/gpu/render_gpu.h"

namespace kornavale {

bool IsCudaRenderSupported() { return false; }

Status GpuRenderDriver(RenderSettings&, const HostFrame&) { return Status::InternalFailure; }

Status RenderWindowOnGpu(RenderSettings&, const HostFrame&, Rect) { return Status::InternalFailure; }

void EvictCurrentContextLuts() {}

FrameCopy ReadBackFrame(const HostFrame&) { return {}; }

}  // namespace kornavale

// Copies of host-format frames, on the device and back from it.
#pragma once

#include "chain/host_frame.h"
#include "render/gpu/device_memory.h"

namespace kornavale {

// The bytes of all the frame's pixels, without any padding.
std::size_t PackedBytes(const HostFrame& frame);

// A frame in PackedBytes(model) of memory, with the model's size, format and row order.
HostFrame PackedLike(const HostFrame& model, std::byte* memory);

bool FramesOverlap(const HostFrame& a, const HostFrame& b);

// Between frames of one size and format.
bool CopyFrame(const HostFrame& to, const HostFrame& from, cudaMemcpyKind direction);

bool ClearDeviceFrame(const HostFrame& frame);

}  // namespace kornavale

/*
 * Gives device allocations an owner that frees them by the call that matches their kind, and turns
 * failures into empty buffers.
 */
#include "render/gpu/device_memory.h"

#include <limits>

namespace kornavale {

bool Succeeded(cudaError_t error) {
    if (error != cudaSuccess) cudaGetLastError();
    return error == cudaSuccess;
}

DeviceBuffer::DeviceBuffer(std::size_t bytes, AllocationKind kind) {
    void* memory = nullptr;
    const bool plain = kind == AllocationKind::Plain;
    if (Succeeded(plain ? cudaMalloc(&memory, bytes) : cudaMallocAsync(&memory, bytes, DEFAULT_STREAM))) {
        memory_ = {memory, Free{kind}};
    }
}

DeviceBuffer::DeviceBuffer(std::size_t bytes) : DeviceBuffer(bytes, AllocationKind::StreamOrdered) {
    // The failed attempt was cleared by Succeeded, so the second one starts without an error on
    // record.
    if (!memory_) *this = DeviceBuffer(bytes, AllocationKind::Plain);
}

void DeviceBuffer::Free::operator()(void* memory) const {
    // The result is dropped; Succeeded is called to clear the record if freeing fails.
    Succeeded(kind == AllocationKind::Plain ? cudaFree(memory) : cudaFreeAsync(memory, DEFAULT_STREAM));
}

DevicePlanes::DevicePlanes(FrameSize frame, int count, AllocationKind kind) : PlaneStack{nullptr, frame} {
    // The limit keeps the pixel count within an int. Beyond it the stack stays empty, as for a
    // count of 0.
    if (count == 0 || PixelCount(frame) > static_cast<std::size_t>(std::numeric_limits<int>::max())) return;
    buffer_ = DeviceBuffer(PixelCount(frame) * count * sizeof(float), kind);
    values = buffer_.Data<float>();
}

}  // namespace kornavale

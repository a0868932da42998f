// Device memory that frees itself. All work goes to the legacy default stream, and so runs in the order given.
#pragma once

#include <cuda_runtime.h>

#include <cstddef>
#include <memory>

#include "render/gpu/plane_stack.h"

namespace kornavale {

inline constexpr cudaStream_t DEFAULT_STREAM = nullptr;

// Clears the runtime's record of a failure, so that later calls are not blamed for it.
bool Succeeded(cudaError_t error);

// Stream-ordered memory is far cheaper from frame to frame, but not every device and driver has it.
enum class AllocationKind { StreamOrdered, Plain };

// Uninitialised, and empty when there was no memory.
class DeviceBuffer {
public:
    DeviceBuffer() = default;
    DeviceBuffer(std::size_t bytes, AllocationKind kind);
    // Stream-ordered if it can be, else plain.
    explicit DeviceBuffer(std::size_t bytes);

    explicit operator bool() const { return memory_ != nullptr; }
    template <class T = std::byte>
    T* Data() const {
        return static_cast<T*>(memory_.get());
    }

    // For memory that went with its context.
    void Abandon() { static_cast<void>(memory_.release()); }

private:
    struct Free {
        AllocationKind kind;
        void operator()(void* memory) const;
    };

    std::unique_ptr<void, Free> memory_;
};

// Without memory the stack is empty and so are its views.
class DevicePlanes : public PlaneStack {
public:
    DevicePlanes() = default;
    DevicePlanes(FrameSize frame, int count, AllocationKind kind);

private:
    DeviceBuffer buffer_;
};

}  // namespace kornavale

#pragma once

#include <type_traits>

#include "render/gpu/device_memory.h"
#include "render/gpu/kernels/kernels.h"

namespace kornavale {

struct LaunchShape {
    dim3 grid;
    dim3 block;
};

// A thread for each pixel.
inline LaunchShape LaunchGridFor(FrameSize size) {
    const auto blocks = [](int pixels) { return static_cast<unsigned>(DivideRoundingUp(pixels, IMAGE_BLOCK_SIDE)); };
    return {dim3(blocks(size.width), blocks(size.height)), dim3(IMAGE_BLOCK_SIDE, IMAGE_BLOCK_SIDE)};
}

// Launches the kernels of one render, and none after one has failed. It remembers that itself: the runtime's own record
// is wiped whenever the render gets over a failed allocation.
class Launcher {
public:
    template <class... Parameters>
    void Launch(void (*kernel)(Parameters...), LaunchShape shape,
                const std::type_identity_t<Parameters>&... arguments) {
        void* addresses[] = {const_cast<Parameters*>(&arguments)...};
        healthy_ =
            healthy_ && Succeeded(cudaLaunchKernel(kernel, shape.grid, shape.block, addresses, 0, DEFAULT_STREAM));
    }

    // Waits for the device, and tells whether every kernel ran. A kernel that faulted fails the rest of the render too.
    bool Finish() { return healthy_ = Succeeded(cudaDeviceSynchronize()) && healthy_; }

private:
    bool healthy_ = true;
};

}  // namespace kornavale

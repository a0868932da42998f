/*
 * Lends host frames to a GPU render by way of the CUDA runtime, whose functions are looked up by
 * name. PixelsOf copies a frame to the device, and BringBack must follow the render to return the
 * results.
 */
#include "adobe_host/device.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kornavale::adobe_host {
namespace {

// As the stand-in numbers them.
constexpr int TO_DEVICE = 0;
constexpr int TO_HOST = 1;

}  // namespace

template <class... Arguments>
void Device::Call(const char* function, Arguments... arguments) const {
    const auto call = runtime_.Find<int(Arguments...)>(function);
    if (!call || call(arguments...) != 0) throw std::runtime_error(std::string(function) + " failed");
}

void* Device::PixelsOf(const ae::LayerDef& world) {
    // A new entry starts with null pixels, which marks a frame not yet copied.
    Copy& copy = copies_[world.data];
    if (!copy.pixels) {
        copy.bytes = static_cast<std::size_t>(world.rowBytes) * world.height;
        Call("cudaMalloc", &copy.pixels, copy.bytes);
        Call("cudaMemcpy", copy.pixels, world.data, copy.bytes, TO_DEVICE);
    }
    return copy.pixels;
}

void Device::BringBack() {
    // The map is emptied first, so the next render copies its frames afresh.
    for (const auto& [hostPixels, copy] : std::exchange(copies_, {})) {
        Call("cudaMemcpy", hostPixels, copy.pixels, copy.bytes, TO_HOST);
        Call("cudaFree", copy.pixels);
    }
}

}  // namespace kornavale::adobe_host

#pragma once

#include <map>

#include "hosts/ae/api.h"
#include "platform/shared_library.h"

namespace kornavale::adobe_host {

// A host's frames in device memory, for the length of one render.
class Device {
public:
    // The library exports cudaMalloc, cudaMemcpy and cudaFree.
    explicit Device(const SharedLibrary& runtime) : runtime_(runtime) {}

    // The world's pixels on the device, copied there on first use.
    void* PixelsOf(const ae::LayerDef& world);
    // Copies every world back, and frees its device memory.
    void BringBack();

private:
    struct Copy {
        void* pixels = nullptr;
        std::size_t bytes = 0;
    };

    template <class... Arguments>
    void Call(const char* function, Arguments... arguments) const;

    const SharedLibrary& runtime_;
    std::map<void*, Copy> copies_;  // by the pixels in host memory
};

}  // namespace kornavale::adobe_host

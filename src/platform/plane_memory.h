// The one source of frame-sized memory. Touching fresh pages costs more than the maths done in them, so blocks that
// are given back are kept for the next frame.
#pragma once

#include <cstddef>
#include <memory>

namespace kornavale {

struct PlaneMemoryReturn {
    std::size_t bytes = 0;
    void operator()(float* block) const;
};
using PlaneMemory = std::unique_ptr<float[], PlaneMemoryReturn>;

// Uninitialised and aligned for any lane width; null when memory has run out.
PlaneMemory AllocatePlaneMemory(std::size_t floats);

// Frees the blocks that are being kept. Called at unload.
void ReleaseIdlePlaneMemory();

}  // namespace kornavale

// The one source of frame-sized memory. Touching fresh pages costs more than the maths done in them, so blocks that
// are given back are kept for the next frame.
#pragma once

#include <cstddef>
#include <memory>

namespace kornavale {

// How much of a block a frame touches. Large pages make a plane cheap to touch the first time, but each one that is
// touched at all stays resident whole.
enum class PageUse {
    Whole,  // planes
    Start,  // scratch, where each thread may touch only the start of its share
};

struct PlaneMemoryReturn {
    std::size_t bytes = 0;
    PageUse use = PageUse::Whole;
    void operator()(float* block) const;
};
using PlaneMemory = std::unique_ptr<float[], PlaneMemoryReturn>;

// Uninitialised and aligned for any lane width; null when memory has run out.
PlaneMemory AllocatePlaneMemory(std::size_t floats, PageUse use = PageUse::Whole);

// Frees the blocks that are being kept. Called at unload.
void ReleaseIdlePlaneMemory();

}  // namespace kornavale

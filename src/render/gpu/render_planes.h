#pragma once

#include "render/gpu/device_memory.h"
#include "render/pass_plan.h"

namespace kornavale {

// The device planes of one render. It cannot do without the two pictures; any other may be missing, and its passes
// then take their direct variants.
struct RenderPlanes {
    explicit RenderPlanes(const PixelSettings& settings);

    explicit operator bool() const { return current && other; }
    FilmRoute Route() const { return preNegative ? FilmRoute::DensityPath : FilmRoute::FilmPath; }

    // Whichever the first plane could be had with.
    AllocationKind kind = AllocationKind::StreamOrdered;
    DevicePlanes current, other;  // a pass reads the one and writes the other, and then they swap
    DevicePlanes luma, linear;    // of the current picture, written by each pass that wants them
    DevicePlanes preNegative;
    DevicePlanes blurs;  // between a row kernel and its column kernel
};

}  // namespace kornavale

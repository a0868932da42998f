#include "platform/planes.h"

#include <limits>

namespace kornavale {
namespace {

// Whole lanes, and an odd number of cache lines: the rows and planes read together then fall into different cache sets.
std::size_t Staggered(std::size_t floats) {
    constexpr std::size_t CACHE_LINE_FLOATS = 16;
    return RoundUpToMultiple<std::size_t>(floats, WIDEST_DOUBLE_LANES) + CACHE_LINE_FLOATS;
}

}  // namespace

Planes::Planes(FrameSize size, int count) : size_(size) {
    if (size.IsEmpty()) return;
    const std::size_t stride = Staggered(size.width);
    planeFloats_ = Staggered(stride * size.height);
    if (planeFloats_ > static_cast<std::size_t>(std::numeric_limits<int>::max())) return;
    stride_ = static_cast<int>(stride);
    memory_ = AllocatePlaneMemory(planeFloats_ * count);
}

PlaneView Planes::Plane(int index) const {
    return {memory_ ? &memory_[index * planeFloats_] : nullptr, size_, stride_};
}

}  // namespace kornavale

#include "platform/planes.h"

#include <limits>

namespace kornavale {
namespace {

// An odd number of cache lines, so that the rows and planes read together do not all fall into the same cache sets.
std::size_t Staggered(std::size_t floats) {
    return (DivideRoundingUp<std::size_t>(floats, WIDEST_LANE_COUNT) | 1) * WIDEST_LANE_COUNT;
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

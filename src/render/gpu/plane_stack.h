#pragma once

#include "base/image_view.h"

namespace kornavale {

constexpr std::size_t PixelCount(FrameSize size) { return static_cast<std::size_t>(size.width) * size.height; }

// Float planes of one size in device memory, without gaps between rows or planes.
struct PlaneStack {
    float* values = nullptr;
    FrameSize size;

    constexpr explicit operator bool() const { return values != nullptr; }
    constexpr PlaneView Plane(int index = 0) const {
        return {values ? values + index * PixelCount(size) : nullptr, size, size.width};
    }
    constexpr ImageView Image() const { return {Plane(0), Plane(1), Plane(2)}; }
};

}  // namespace kornavale

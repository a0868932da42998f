#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "base/geometry.h"

namespace kornavale {

inline constexpr int LONGEST_PICTURE_SIDE = 16384;

// A float RGBA frame as an OpenFX host keeps it, bottom row first.
struct Picture {
    using Pixel = std::array<float, 4>;

    Picture() = default;
    explicit Picture(FrameSize frameSize, Pixel fill = {0, 0, 0, 1})
        : size(frameSize), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

    // Like everywhere else in the project, y counts from the top.
    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(size.height - 1 - y) * size.width + x; }
    int RowBytes() const { return size.width * static_cast<int>(sizeof(Pixel)); }

    friend bool operator==(const Picture&, const Picture&) = default;

    FrameSize size;
    std::vector<Pixel> pixels;
};

}  // namespace kornavale

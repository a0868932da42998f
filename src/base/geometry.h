// Whole-pixel sizes and rectangles, x to the right and y down.
#pragma once

#include <algorithm>

namespace kornavale {

struct FrameSize {
    int width = 0;
    int height = 0;

    // What kernel and texture sizes scale with, so that a look holds across resolutions.
    constexpr int LongSide() const { return std::max({width, height, 1}); }
    constexpr bool IsEmpty() const { return width < 1 || height < 1; }
    friend constexpr bool operator==(FrameSize, FrameSize) = default;
};

// The right and bottom edges lie just outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr Rect WholeFrame(FrameSize size) { return {0, 0, size.width, size.height}; }

constexpr Rect Intersection(Rect a, Rect b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

constexpr Rect Moved(Rect rect, int across, int down) {
    return {rect.left + across, rect.top + down, rect.right + across, rect.bottom + down};
}

// For a count of at least 0 and a positive divisor.
template <class Integer>
constexpr Integer DivideRoundingUp(Integer count, Integer divisor) {
    return (count + divisor - 1) / divisor;
}

template <class Integer>
constexpr Integer RoundUpToMultiple(Integer count, Integer step) {
    return DivideRoundingUp(count, step) * step;
}

}  // namespace kornavale

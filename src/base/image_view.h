// Float pictures as the stages see them, on the CPU and on the device: one plane for each channel, top row first.
#pragma once

#include <cstddef>

#include "base/geometry.h"
#include "base/rgb.h"

namespace kornavale {

// On the CPU, rows are padded to whole lanes: lanes that start inside a row, at a multiple of their count, may be
// loaded and stored whole. A view without values stands for a plane that could not be had.
struct PlaneView {
    float* values = nullptr;
    FrameSize size;
    int stride = 0;  // floats from one row to the next; a whole plane has fewer than 2^31

    constexpr explicit operator bool() const { return values != nullptr; }
    constexpr float* Row(int y) const { return values + static_cast<std::ptrdiff_t>(y) * stride; }
    constexpr float* ClampedRow(int y) const { return Row(std::clamp(y, 0, size.height - 1)); }
    constexpr PlaneView Part(Rect rect) const {
        return {Row(rect.top) + rect.left, {rect.Width(), rect.Height()}, stride};
    }
};

using RgbRow = Rgb<float*>;

struct ImageView {
    PlaneView r, g, b;

    constexpr explicit operator bool() const { return static_cast<bool>(r); }
    constexpr FrameSize Size() const { return r.size; }
    constexpr const PlaneView& operator[](int channel) const { return channel == 0 ? r : channel == 1 ? g : b; }
    constexpr RgbRow Row(int y) const { return {r.Row(y), g.Row(y), b.Row(y)}; }
    constexpr ImageView Part(Rect rect) const { return {r.Part(rect), g.Part(rect), b.Part(rect)}; }
};

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL Rgb<F> Load(const RgbRow& row, int x) {
    return {Load<F>(row.r + x), Load<F>(row.g + x), Load<F>(row.b + x)};
}

template <class F>
KORNAVALE_PIXEL void Store(const RgbRow& row, int x, const Rgb<F>& pixel) {
    Store(row.r + x, pixel.r);
    Store(row.g + x, pixel.g);
    Store(row.b + x, pixel.b);
}

// The values from (x, y) rightwards. Positions outside the plane read its nearest edge.
template <class F>
KORNAVALE_PIXEL F At(const PlaneView& plane, int x, int y) {
    const float* row = plane.ClampedRow(y);
    if (LANES_IN < F >> 1 && x >= 0 && x <= plane.size.width - LANES_IN<F>) return Load<F>(row + x);
    return Gather(row, Clamp(Columns<F>(x), 0, plane.size.width - 1));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> At(const ImageView& image, int x, int y) {
    return {At<F>(image.r, x, y), At<F>(image.g, x, y), At<F>(image.b, x, y)};
}

// The same, where each lane has a position of its own.
template <class Ints>
KORNAVALE_PIXEL FloatOf<Ints> GatherAt(const PlaneView& plane, Ints x, Ints y) {
    const FrameSize size = plane.size;
    return Gather(plane.values, Clamp(y, 0, size.height - 1) * plane.stride + Clamp(x, 0, size.width - 1));
}

template <class Ints>
KORNAVALE_PIXEL Rgb<FloatOf<Ints>> GatherAt(const ImageView& image, Ints x, Ints y) {
    return {GatherAt(image.r, x, y), GatherAt(image.g, x, y), GatherAt(image.b, x, y)};
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

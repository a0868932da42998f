// Applies a 3D look-up table with tetrahedral interpolation.
#pragma once

#include "base/rgb.h"
#include "colour/cube_lut.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// The offset counts floats. Even in the largest table it stays below 2^24, so F holds it exactly.
template <class F>
KORNAVALE_PIXEL Rgb<F> LutNode(const float* table, F offset) {
    const IntOf<F> index = Truncate(offset);
    return {Gather(table, index), Gather(table + 1, index), Gather(table + 2, index)};
}

// The stride of a channel whose fraction is `wanted`. Where fractions tie, the node that this leads to has no weight.
template <class F>
KORNAVALE_PIXEL F StrideWhere(const Rgb<F>& fraction, F wanted, const Rgb<float>& stride) {
    return Select(fraction.r == wanted, Splat<F>(stride.r),
                  Select(fraction.g == wanted, Splat<F>(stride.g), Splat<F>(stride.b)));
}

// Without a table the pixel is left as it is.
template <class F>
KORNAVALE_PIXEL Rgb<F> ApplyLut3D(const Rgb<F>& pixel, const CubeLut& lut, const float* table) {
    if (!table) return pixel;
    const float size = ToFloat(lut.size);
    const Rgb<float> stride = {3, 3 * size, 3 * size * size};
    const Rgb<F> position = Clamp((pixel - lut.domainMinimum) * lut.scale, 0.0f, size - 1);
    const Rgb<F> cell = PerChannel([](F along) { return ToFloat(Truncate(along)); }, Min(position, size - 2));
    const Rgb<F> fraction = position - cell;

    // From the cell's first corner to its last, one axis at a time, the axis with the largest fraction first.
    const F largest = LargestChannel(fraction);
    const F smallest = SmallestChannel(fraction);
    const F middle = Max(Min(fraction.r, fraction.g), Min(Max(fraction.r, fraction.g), fraction.b));
    const F first = Dot(cell, stride);
    const F last = first + (stride.r + stride.g + stride.b);
    const Rgb<F> result = LutNode(table, first) * (1.0f - largest) +
                          LutNode(table, first + StrideWhere(fraction, largest, stride)) * (largest - middle) +
                          LutNode(table, last - StrideWhere(fraction, smallest, stride)) * (middle - smallest) +
                          LutNode(table, last) * smallest;
    return lut.mix >= 1 ? result : pixel * (1 - lut.mix) + result * lut.mix;
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

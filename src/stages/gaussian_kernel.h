// Separable Gaussian blurs, as sharpness, print softness and the halation aura use them.
#pragma once

#include "base/image_view.h"

namespace kornavale {

// A symmetric kernel over the offsets -taps..taps, whose weights add up to 1. As it stands here, it changes nothing.
struct GaussianKernel {
    static constexpr int LISTED_WEIGHTS = 8;

    int taps = 0;
    std::array<float, LISTED_WEIGHTS> weights = {1};
    // Beyond the list, a weight is tailHeight * exp(-falloff * offset^2).
    float falloff = 0;
    float tailHeight = 0;
};

// Sigma is in pixels.
GaussianKernel BuildGaussianKernel(float sigma);

// Several blurs of one picture. Blur i is of channel i % 3.
template <int Most>
struct BlurSet {
    int count = 0;
    std::array<GaussianKernel, Most> kernels = {};
};

KORNAVALE_PIXEL_BEGIN

// For an offset in 0..taps.
KORNAVALE_PIXEL float KernelWeight(const GaussianKernel& kernel, int offset) {
    if (offset < GaussianKernel::LISTED_WEIGHTS) return kernel.weights[offset];
    return kernel.tailHeight * Exp(-kernel.falloff * ToFloat(offset * offset));
}

template <class Taps, class WeightAt, class ValueAt>
KORNAVALE_PIXEL auto SumOfTaps(Taps taps, const WeightAt& weightAt, const ValueAt& valueAt) {
    auto sum = valueAt(0) * weightAt(0);
    for (int offset = 1; offset <= taps; ++offset) sum += (valueAt(offset) + valueAt(-offset)) * weightAt(offset);
    return sum;
}

// One output of the convolution of valueAt(offset).
template <class ValueAt>
KORNAVALE_PIXEL float ConvolveLine(const GaussianKernel& kernel, const ValueAt& valueAt) {
    const auto weightAt = [&](int offset) { return KernelWeight(kernel, offset); };
    return SumOfTaps(kernel.taps, weightAt, valueAt);
}

KORNAVALE_PIXEL float ConvolveColumn(const GaussianKernel& kernel, const PlaneView& plane, int x, int y) {
    return ConvolveLine(kernel, [&](int down) { return At<float>(plane, x, y + down); });
}

// The two halves of a blur of valueAt(x, y): the first alone, and both at once for want of a plane between them.
template <class ValueAt>
KORNAVALE_PIXEL float ConvolveRow(const GaussianKernel& kernel, const ValueAt& valueAt, int x, int y) {
    return ConvolveLine(kernel, [&](int across) { return valueAt(x + across, y); });
}

template <class ValueAt>
KORNAVALE_PIXEL float Convolve2D(const GaussianKernel& kernel, const ValueAt& valueAt, int x, int y) {
    return ConvolveLine(kernel, [&](int down) { return ConvolveRow(kernel, valueAt, x, y + down); });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

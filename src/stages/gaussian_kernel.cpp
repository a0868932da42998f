/*
 * Builds a blur kernel in two steps: one of two designs, chosen by sigma, fills in weights of
 * arbitrary scale, and BuildGaussianKernel then divides them by their sum.
 */
#include "stages/gaussian_kernel.h"

#include <algorithm>
#include <utility>

namespace kornavale {
namespace {

constexpr float SMALLEST_SIGMA = 1e-4f;
// Narrower than this, samples of a Gaussian no longer have its frequency response.
constexpr float WIDEST_BAND_LIMITED_SIGMA = 2;
constexpr float SIGMAS_COVERED = 4;
constexpr int MOST_TAPS = 4096;

// The inverse transform of a Gaussian's spectrum up to the Nyquist frequency, by Simpson's rule, before normalising.
void DesignBandLimited(GaussianKernel& kernel, float sigma) {
    constexpr int INTERVALS = 256;
    kernel.taps = GaussianKernel::LISTED_WEIGHTS - 1;
    // The kernel arrives with a centre weight of 1, which has to go because the loops below add to
    // what is there.
    kernel.weights = {};
    for (int j = 0; j <= INTERVALS; ++j) {
        const float frequency = PI * ToFloat(j) / INTERVALS;
        const float simpson = j == 0 || j == INTERVALS ? 1 : j % 2 == 1 ? 4 : 2;
        const float response = simpson * Exp(-Square(sigma * frequency) / 2);
        const float step = SinCos(frequency).cosine;
        float cosine = 1, previous = step;
        // Uses cos((n + 1)f) = 2 cos(f) cos(nf) - cos((n - 1)f) to step from offset to offset,
        // which is why `previous` starts as cos(-f).
        for (float& weight : kernel.weights) {
            weight += response * cosine;
            previous = std::exchange(cosine, 2 * step * cosine - previous);
        }
    }
}

void DesignSampled(GaussianKernel& kernel, float sigma) {
    kernel.taps = Truncate(std::min<float>(MOST_TAPS, std::ceil(SIGMAS_COVERED * sigma) + 1));
    kernel.falloff = 0.5f / Square(sigma);
    kernel.tailHeight = 1;
    for (int i = 0; i < GaussianKernel::LISTED_WEIGHTS; ++i) kernel.weights[i] = Exp(-kernel.falloff * ToFloat(i * i));
}

}  // namespace

GaussianKernel BuildGaussianKernel(float sigma) {
    GaussianKernel kernel;
    // Negated so that a NaN sigma also gets the kernel that changes nothing.
    if (!(sigma > SMALLEST_SIGMA)) return kernel;
    (sigma <= WIDEST_BAND_LIMITED_SIGMA ? DesignBandLimited : DesignSampled)(kernel, sigma);

    // Blurring a constant 1 sums the weights just as a blur uses them, tail included. The tail is
    // then scaled alike, or weights would jump between offsets 7 and 8.
    const float total = ConvolveLine(kernel, [](int) { return 1.0f; });
    for (float& weight : kernel.weights) weight /= total;
    kernel.tailHeight /= total;
    return kernel;
}

}  // namespace kornavale

#include "stages/lattice_noise.h"

#include <algorithm>

namespace kornavale {
namespace {

constexpr float MOST_CELLS_UNDER_A_PIXEL = 9;
// Gives back the variance that the cubic interpolation loses.
constexpr float GAUSSIAN_GAIN = 1.346154f;

Lattice Smooth(LatticeValues values, Rgb<std::uint32_t> seeds, float width, float height, float gain) {
    if (std::max(1 / width, 1 / height) > MOST_CELLS_UNDER_A_PIXEL) {
        const float averaging = std::sqrt(NoiseVarianceFactor(width) * NoiseVarianceFactor(height));
        return {values, LatticeFilter::Point, seeds, width, height, 0, 0, 2, gain * averaging};
    }
    const int columns = Truncate(std::ceil(1 / width)) + 2;
    return {values, LatticeFilter::Area, seeds, width, height, 1 / width, 1 / height, columns, gain * width * height};
}

}  // namespace

float NoiseVarianceFactor(float cell) {
    const float x = 1 / cell;
    if (x <= 1) return Polynomial(x, 1, 0, -0.26923078f, 0.0f, 0.08974359f, -0.01923077f, -0.009615385f, 0.0032051282f);
    if (x > 2) return cell * (1.3461539f - 0.5619658f * cell);
    return cell * (0.115384616f - 0.014957265f * cell) + Polynomial(x, 0.61538464f, 0.71794873f, -1.0769231f,
                                                                    0.53846157f, -0.08974359f, -0.01923077f,
                                                                    0.009615385f, -0.0010683761f);
}

Lattice ValueNoise(LatticeValues values, Rgb<std::uint32_t> seeds, float cellSize, float stretch) {
    return Smooth(values, seeds, cellSize * stretch, cellSize, 2);
}

Lattice GaussianPairNoise(LatticeValues values, Rgb<std::uint32_t> seeds, float cellSize, float stretch) {
    return Smooth(values, seeds, cellSize * stretch, cellSize, GAUSSIAN_GAIN);
}

Lattice BlockNoise(LatticeValues values, Rgb<std::uint32_t> seeds, float cellSize, float stretch) {
    return {values, LatticeFilter::Nearest, seeds, cellSize * stretch, cellSize, 0, 0, 1, 1};
}

}  // namespace kornavale

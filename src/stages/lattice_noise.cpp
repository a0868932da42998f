/*
 * Chooses how lattice noise is evaluated for a given cell size, and the gain that keeps its
 * strength steady. Smooth noise is averaged over the pixel where few enough nodes are involved;
 * otherwise it is read at a point and weakened to match.
 */
#include "stages/lattice_noise.h"

namespace kornavale {
namespace {

// Makes up for the variance that easing between the nodes takes away.
constexpr float EASING_GAIN = 1.346154f;

bool CanBeAveraged(float cell) { return 1 / cell + 3 <= MOST_CELLS_PER_PIXEL + 3; }

NoiseAxis MakeAxis(NoiseForm form, float cell) {
    const float cellsPerPixel = 1 / cell;
    if (form != NoiseForm::Area) return {form, cell, cellsPerPixel, form == NoiseForm::Point ? 2 : 1};
    // With 2.5 cells to a pixel this is 3 + 2 = 5 nodes: a pixel that starts 0.9 into a cell ends
    // at 3.4 and weighs nodes 0 to 4.
    return {form, cell, cellsPerPixel, Min(Truncate(std::ceil(cellsPerPixel)) + 2, MOST_NODES_PER_PIXEL)};
}

NoiseGrid MakeGrid(NoiseForm form, CellSize cell, float gain) {
    return {MakeAxis(form, cell.across), MakeAxis(form, cell.down), gain};
}

// Both axes must qualify, since they share one form. The factors are of variance, hence the root
// for the gain.
NoiseGrid SmoothGrid(CellSize cell, float gain) {
    if (CanBeAveraged(cell.across) && CanBeAveraged(cell.down)) return MakeGrid(NoiseForm::Area, cell, gain);
    return MakeGrid(NoiseForm::Point, cell,
                    gain * Sqrt(NoiseVarianceFactor(cell.across) * NoiseVarianceFactor(cell.down)));
}

}  // namespace

// A piecewise formula with joins at one and two cells per pixel. A cell of one pixel keeps about
// 0.795.
float NoiseVarianceFactor(float cell) {
    const float cells = 1 / cell;
    if (cells <= 1) {
        return Polynomial(cells, 1.0f, 0.0f, -0.26923078f, 0.0f, 0.08974359f, -0.01923077f, -0.009615385f,
                          0.0032051282f);
    }
    if (cells > 2) return 1.3461539f * cell - 0.5619658f * Square(cell);
    return 0.115384616f * cell - 0.014957265f * Square(cell) +
           Polynomial(cells, 0.61538464f, 0.71794873f, -1.0769231f, 0.53846157f, -0.08974359f, -0.01923077f,
                      0.009615385f, -0.0010683761f);
}

NoiseGrid GaussianNoiseGrid(CellSize cell, float gain) { return SmoothGrid(cell, EASING_GAIN * gain); }

// Doubling takes the lattice's -1/2..1/2 to -1..1.
NoiseGrid ValueNoiseGrid(CellSize cell, float gain) { return SmoothGrid(cell, 2 * gain); }

NoiseGrid BlockyNoiseGrid(CellSize cell, float gain) { return MakeGrid(NoiseForm::Blocky, cell, gain); }

}  // namespace kornavale

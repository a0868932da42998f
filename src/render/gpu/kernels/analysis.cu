#include "analysis/analysis_grid.h"
#include "render/gpu/kernels/thread_pixel.h"

namespace kornavale {

__global__ void KornavaleCastCellsKernel(KORNAVALE_GPU_PARAMS params, HostFrame source, Rgb<float>* cells) {
    VisitPixel({GRID_COLUMNS, GRID_ROWS}, [&](int column, int row) {
        cells[row * GRID_COLUMNS + column] = AnalysisCell(params, source, column, row);
    });
}

}  // namespace kornavale

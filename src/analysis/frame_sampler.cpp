/*
 * Picks the pixels that stand for a frame in a smaller proxy, and reads a source in host memory
 * both as single pixels and as the analysis grid. The grid is built by workers, each task filling
 * one row of cells from the pixel rows that it touches.
 */
#include "analysis/frame_sampler.h"

#include "analysis/sample_rows.h"
#include "base/worker_pool.h"

namespace kornavale {
namespace {

int PixelUnderSample(std::int64_t sample, std::int64_t samples, int pixels) {
    // The pixel under the sample's middle, which is always inside the frame: 4 samples over 10
    // pixels fall on 1, 3, 6 and 8.
    return static_cast<int>((2 * sample + 1) * pixels / (2 * samples));
}

// The frame's shape, unless it is thinner than half its height: its proxy would then read each row many times over.
std::int64_t ProxyHeight(FrameSize frame) {
    const std::int64_t height = (std::int64_t{frame.height} * PROXY_WIDTH + frame.width / 2) / frame.width;
    // A tall frame gets no more proxy rows than it has rows itself.
    if (height > TALLEST_PROXY) return std::min(frame.height, TALLEST_PROXY);
    return std::max<std::int64_t>(1, height);
}

}  // namespace

std::vector<int> ProxyRowsOf(FrameSize frame) {
    const std::int64_t height = ProxyHeight(frame);
    std::vector<int> rows(height);
    for (std::int64_t row = 0; row < height; ++row) rows[row] = PixelUnderSample(row, height, frame.height);
    return rows;
}

int ProxyColumn(int index, int frameWidth) { return PixelUnderSample(index, PROXY_WIDTH, frameWidth); }

bool HostFrameSampler::ReadPixels(int x, int y, int step, std::span<Rgb<float>> pixels) const {
    for (Rgb<float>& pixel : pixels) {
        pixel = FetchSourcePixel(proxy_.frame, proxy_.weave, x, y);
        x += step;
    }
    return true;
}

bool HostFrameSampler::BuildAnalysisGrid(const PixelSettings& settings, AnalysisGrid& grid) const {
    const auto [width, height] = proxy_.frame.size;
    const int slots = WorkerCount();
    const ThreadRows threadRows(width, slots);
    // The cells are added to below, so they must start from zero.
    grid = {};
    ParallelForEach(GRID_ROWS, slots, [&, width = width, height = height](int gridRow, int slot) {
        SampleRow row = threadRows.Of(slot).run;
        const CellSpan down = SpanOfCell(gridRow, GRID_ROWS, height);
        for (int y = down.first; y < down.end; ++y) {
            row.Fetch(proxy_.frame, proxy_.weave, {0, y, width});
            // Turned into light before averaging, since a mean of encoded values would differ.
            row.Take(RowStep::BalancedLight, row, settings);
            for (int column = 0; column < GRID_COLUMNS; ++column) {
                const Rgb<float> mean =
                    MeanOverSpan(SpanOfCell(column, GRID_COLUMNS, width), [&](int x) { return row[x]; });
                // A pixel row may straddle two cells: at 100 rows, cell 0 takes row 0 at 0.9 and
                // row 1 at 0.1.
                grid[gridRow * GRID_COLUMNS + column] += mean * ShareOfSpan(down, y);
            }
        }
    });
    return true;
}

}  // namespace kornavale

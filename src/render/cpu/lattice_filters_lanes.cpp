/*
 * Filters one channel of a lattice patch into a block of pixels without a warp. All pixels of a
 * row then share their row weights and all pixels of a column their column weights, so the work
 * splits in two. FilterDown turns lattice rows into pixel rows in patch.pixelRows, still at
 * lattice columns, and FilterAcross reads those for one lane group of pixels at a time.
 */
#include "render/cpu/lattice_filters.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

struct RowWeights {
    int top[LARGEST_TILE.height];
    float ofNode[MOST_NODES_PER_PIXEL][LARGEST_TILE.height];
};

// Here the lanes run down the block.
RowWeights WeighRows(const NoiseAxis& down, const NoiseBlock& block, NoiseOffset offset, float gain) {
    RowWeights rows;
    for (int y = 0; y < block.Size().height; y += LANE_COUNT) {
        const Lanes v = InCells(FilmY<Lanes>(block, y, offset), down);
        const LaneInts top = Truncate(Floor(v));
        for (int lane = 0; lane < LANE_COUNT; ++lane) rows.top[y + lane] = LaneOf(top, lane);
        // The gain goes into the row weights, so neither filter loop has to multiply by it again.
        ForEachNode(v - Floor(v), down, [&](int node, Lanes weight) { Store(&rows.ofNode[node][y], weight * gain); });
    }
    return rows;
}

KORNAVALE_ROW_LOOP void FilterDown(const PlaneView lattice, int firstRow, int nodes, const RowWeights& rows,
                                   const PlaneView result) {
    // Rows are worked out a whole group at a time, with no loop for a remainder.
    for (int y = 0; y < result.size.height; y += NOISE_ROW_GROUP) {
        const float* tops[NOISE_ROW_GROUP];
        for (int i = 0; i < NOISE_ROW_GROUP; ++i) tops[i] = lattice.Row(rows.top[y + i] - firstRow);
        for (int column = 0; column < result.size.width; column += LANE_COUNT) {
            Lanes sums[NOISE_ROW_GROUP] = {};
            for (int node = 0; node < nodes; ++node) {
                const int place = node * lattice.stride + column;
                for (int i = 0; i < NOISE_ROW_GROUP; ++i)
                    sums[i] += rows.ofNode[node][y + i] * Load<Lanes>(tops[i] + place);
            }
            for (int i = 0; i < NOISE_ROW_GROUP; ++i) Store(result.Row(y + i) + column, sums[i]);
        }
    }
}

// One lane group's columns, from the block's top to its bottom.
template <int Groups>
KORNAVALE_ROW_LOOP void FilterAcross(const float* window, int stride, LaneInts index, const Lanes* weights, int nodes,
                                     NoiseWrite write, const PlaneView result, int x) {
    for (int y = 0; y < result.size.height; y += NOISE_ROW_GROUP) {
        Lanes sums[NOISE_ROW_GROUP];
        for (int i = 0; i < NOISE_ROW_GROUP; ++i) {
            // Add starts from what the result holds, so that several lattices can be summed in it.
            // Replace doesn't read it.
            sums[i] = write == NoiseWrite::Add ? Load<Lanes>(result.Row(y + i) + x) : Lanes{};
        }
        for (int node = 0; node < nodes; ++node) {
            for (int i = 0; i < NOISE_ROW_GROUP; ++i) {
                // Moving the window by a node, rather than the index, lets one index serve all
                // nodes.
                sums[i] += weights[node] * Pick<Groups>(window + (y + i) * stride + node, index);
            }
        }
        for (int i = 0; i < NOISE_ROW_GROUP; ++i) Store(result.Row(y + i) + x, sums[i]);
    }
}

}  // namespace

void FilterPatch(const LatticePatch& patch, int channel, const NoiseBlock& block, NoiseOffset offset, float weight,
                 NoiseWrite write, const PlaneView& result) {
    const NoiseAxis &across = patch.grid.across, &down = patch.grid.down;
    // Each call overwrites these rows, so calls that share a patch can't run at the same time.
    // They have to be at least as many as the result's.
    const PlaneView& rows = patch.pixelRows;
    FilterDown(patch.channels[channel], patch.firstRow, down.nodes, WeighRows(down, block, offset, weight), rows);

    for (int x = 0; x < block.Size().width; x += LANE_COUNT) {
        const Lanes u = InCells(FilmX<Lanes>(block, x, offset), across);
        Lanes weights[MOST_NODES_PER_PIXEL];
        ForEachNode(u - Floor(u), across, [&](int node, Lanes nodeWeight) { weights[node] = nodeWeight; });
        const LaneInts columns = Truncate(Floor(u));
        const int first = LaneOf(columns, 0);
        // Columns never fall from lane to lane, so the last lane lies furthest from the first. If
        // 8 lanes start in columns 10 to 12, the distance is 2 and a single loaded group serves
        // them.
        WithWindowFor(LaneOf(columns, LANE_COUNT - 1) - first, [&]<int Groups>() {
            FilterAcross<Groups>(rows.values + (first - patch.firstColumn), rows.stride, columns - first, weights,
                                 across.nodes, write, result, x);
        });
    }
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

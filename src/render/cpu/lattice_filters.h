// Noise for a whole block, from lattice values that were hashed once.
#pragma once

#include "render/cpu/lane_window.h"
#include "render/cpu/noise_block.h"

namespace kornavale {

enum class NoiseWrite { Replace, Add };

// The part of a lattice under a block.
struct LatticePatch {
    NoiseGrid grid;
    int firstColumn = 0;
    int firstRow = 0;
    std::array<PlaneView, 3> channels;
    PlaneView pixelRows;  // room for one channel, filtered down to the block's rows
};

// How far each pixel's noise is displaced, in pixels.
struct WarpPlanes {
    PlaneView dx, dy;
    float furthest = 0;
};

KORNAVALE_PIXEL_BEGIN

// One channel times `weight`, for the block moved by `offset`. The weights are separable: down first, then across.
void FilterPatch(const LatticePatch& patch, int channel, const NoiseBlock& block, NoiseOffset offset, float weight,
                 NoiseWrite write, const PlaneView& result);

inline int CellOf(float position, const NoiseAxis& axis) { return Truncate(Floor(InCells(position, axis))); }

// The first lattice column that each lane group can need, and how far beyond it any lane's own first column can lie.
struct ColumnWindows {
    int first[LARGEST_TILE.width / LANE_COUNT];
    int furthest = 0;
};

inline ColumnWindows FindWindows(const NoiseAxis& across, const NoiseBlock& block, NoiseOffset offset, float slack) {
    ColumnWindows windows;
    for (int x = 0; x < block.Size().width; x += LANE_COUNT) {
        const int first = CellOf(FilmX<float>(block, x, offset) - slack, across);
        const int last = CellOf(FilmX<float>(block, x + LANE_COUNT - 1, offset) + slack, across);
        windows.first[x / LANE_COUNT] = first;
        windows.furthest = Max(windows.furthest, last - first);
    }
    return windows;
}

// A warp is small, so all the pixels of a row share a few lattice rows.
struct LatticeRows {
    int top;
    int count;
    bool sameTop;  // no pixel can start below the first cell
};

inline LatticeRows RowsUnder(float filmY, float furthestWarp, const NoiseAxis& down) {
    const int top = CellOf(filmY - furthestWarp, down);
    const float lowestStart = InCells(filmY + furthestWarp, down) - ToFloat(top);
    return {top, Truncate(lowestStart + down.cellsPerPixel) + 2, lowestStart < 1};
}

// ForEachNode for pixels that may start in any of the rows. Rows is their count if they have the same top, or 0.
template <int Rows, class Visit>
inline void ForEachRow(Lanes past, int count, const NoiseAxis& down, const Visit& visit) {
    if constexpr (Rows > 0) return ForEachNode<Rows>(past, down, visit);
    Lanes remaining = Splat<Lanes>(1.0f);
    for (int row = 0; row < count - 1; ++row) {
        const Lanes beyond = AreaShareBeyond(past - ToFloat(row), down);
        visit(row, remaining - beyond);
        remaining = beyond;
    }
    visit(count - 1, remaining);
}

// Warped pixels have weights of their own. Nodes and Rows unroll the loops of the usual sizes; 0 serves any.
template <int Channels, int Groups, int Nodes, int Rows, class Take>
KORNAVALE_ROW_LOOP void FilterWarpedRow(const LatticePatch& patch, const NoiseBlock block, NoiseOffset offset,
                                        const WarpPlanes& warp, const ColumnWindows& windows, int y, LatticeRows rows,
                                        const Take take) {
    const NoiseAxis across = patch.grid.across, down = patch.grid.down;
    const int nodes = Nodes > 0 ? Nodes : across.nodes;
    const float filmY = FilmY<float>(block, y, offset);
    const std::ptrdiff_t stride = patch.channels[0].stride, firstColumn = patch.firstColumn;
    const float* topRows[Channels];
    for (int i = 0; i < Channels; ++i) topRows[i] = patch.channels[i].Row(rows.top - patch.firstRow);
    const float *const pushX = warp.dx.Row(y), *const pushY = warp.dy.Row(y);

    for (int x = 0; x < block.Size().width; x += LANE_COUNT) {
        const Lanes u = InCells(FilmX<Lanes>(block, x, offset) + Load<Lanes>(pushX + x), across);
        const Lanes v = InCells(filmY + Load<Lanes>(pushY + x), down);
        const int first = windows.first[x / LANE_COUNT];
        const LaneInts index = Truncate(Floor(u)) - first;
        Lanes weights[MOST_NODES_PER_PIXEL];
        ForEachNode<Nodes>(u - Floor(u), across, [&](int node, Lanes weight) { weights[node] = weight; });

        NoiseValues<Lanes, Channels> sum = {};
        ForEachRow<Rows>(v - ToFloat(rows.top), rows.count, down, [&](int row, Lanes rowWeight) {
            for (int i = 0; i < Channels; ++i) {
                const float* window = topRows[i] + (row * stride + first - firstColumn);
                Lanes rowSum = weights[0] * Pick<Groups>(window, index);
                for (int node = 1; node < nodes; ++node) rowSum += weights[node] * Pick<Groups>(window + node, index);
                sum.channel[i] += rowWeight * rowSum;
            }
        });
        take(x, y, sum);
    }
}

template <int Channels, int Groups, class Take>
auto ChooseRowFilter(int nodes, LatticeRows rows) {
    if (nodes == 3 && rows.sameTop && rows.count == 2) return &FilterWarpedRow<Channels, Groups, 3, 2, Take>;
    if (nodes == 3 && rows.sameTop && rows.count == 3) return &FilterWarpedRow<Channels, Groups, 3, 3, Take>;
    if (nodes == 3) return &FilterWarpedRow<Channels, Groups, 3, 0, Take>;
    if (nodes == 4) return &FilterWarpedRow<Channels, Groups, 4, 0, Take>;
    return nodes == 5 ? &FilterWarpedRow<Channels, Groups, 5, 0, Take> : &FilterWarpedRow<Channels, Groups, 0, 0, Take>;
}

// take(x, y, values) for each lane group of the block.
template <int Channels, class Take>
void FilterWarpedPatch(const LatticePatch& patch, const NoiseBlock& block, NoiseOffset offset, const WarpPlanes& warp,
                       const Take& take) {
    const ColumnWindows windows = FindWindows(patch.grid.across, block, offset, warp.furthest);
    WithWindowFor(windows.furthest, [&]<int Groups>() {
        for (int y = 0; y < block.Size().height; ++y) {
            const LatticeRows rows = RowsUnder(FilmY<float>(block, y, offset), warp.furthest, patch.grid.down);
            const auto filterRow = ChooseRowFilter<Channels, Groups, Take>(patch.grid.across.nodes, rows);
            filterRow(patch, block, offset, warp, windows, y, rows, take);
        }
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

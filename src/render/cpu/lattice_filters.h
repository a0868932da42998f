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

// Warped pixels have weights of their own. A warp is small, though, so all of a row's pixels share a few lattice rows.
template <int Channels, int Groups, int Nodes, class Take>
KORNAVALE_ROW_LOOP void FilterWarpedRow(const LatticePatch& patch, const NoiseBlock block, NoiseOffset offset,
                                        const WarpPlanes& warp, const ColumnWindows& windows, int y, const Take take) {
    const NoiseAxis across = patch.grid.across, down = patch.grid.down;
    const int nodes = Nodes > 0 ? Nodes : across.nodes;
    const float filmY = FilmY<float>(block, y, offset);
    const int top = CellOf(filmY - warp.furthest, down);
    const float lowestEdge = InCells(filmY + warp.furthest, down) - ToFloat(top) + down.cellsPerPixel;
    const int lastRow = Truncate(lowestEdge) + 1;
    const std::ptrdiff_t stride = patch.channels[0].stride;
    const float* topRows[Channels];
    for (int i = 0; i < Channels; ++i) topRows[i] = patch.channels[i].Row(top - patch.firstRow);
    const float *const pushX = warp.dx.Row(y), *const pushY = warp.dy.Row(y);

    for (int x = 0; x < block.Size().width; x += LANE_COUNT) {
        const Lanes u = InCells(FilmX<Lanes>(block, x, offset) + Load<Lanes>(pushX + x), across);
        const Lanes v = InCells(filmY + Load<Lanes>(pushY + x), down) - ToFloat(top);
        const int first = windows.first[x / LANE_COUNT];
        const LaneInts index = Truncate(Floor(u)) - first;
        Lanes weights[MOST_NODES_PER_PIXEL];
        ForEachNode<Nodes>(u - Floor(u), across, [&](int node, Lanes weight) { weights[node] = weight; });

        NoiseValues<Lanes, Channels> sum = {};
        std::ptrdiff_t place = first - patch.firstColumn;
        const auto addRow = [&](Lanes rowWeight) {
            for (int i = 0; i < Channels; ++i) {
                Lanes row = weights[0] * Pick<Groups>(topRows[i] + place, index);
                for (int node = 1; node < nodes; ++node)
                    row += weights[node] * Pick<Groups>(topRows[i] + place + node, index);
                sum.channel[i] += rowWeight * row;
            }
            place += stride;
        };
        Lanes remaining = Splat<Lanes>(1.0f);
        for (int row = 0; row < lastRow; ++row) {
            const Lanes beyond = AreaShareBeyond(v - ToFloat(row), down);
            addRow(remaining - beyond);
            remaining = beyond;
        }
        addRow(remaining);
        take(x, y, sum);
    }
}

// take(x, y, values) for each lane group of the block.
template <int Channels, class Take>
void FilterWarpedPatch(const LatticePatch& patch, const NoiseBlock& block, NoiseOffset offset, const WarpPlanes& warp,
                       const Take& take) {
    const ColumnWindows windows = FindWindows(patch.grid.across, block, offset, warp.furthest);
    WithWindowFor(windows.furthest, [&]<int Groups>() {
        const int nodes = patch.grid.across.nodes;
        const auto filterRow = nodes == 3   ? FilterWarpedRow<Channels, Groups, 3, Take>
                               : nodes == 4 ? FilterWarpedRow<Channels, Groups, 4, Take>
                                            : FilterWarpedRow<Channels, Groups, 0, Take>;
        for (int y = 0; y < block.Size().height; ++y) filterRow(patch, block, offset, warp, windows, y, take);
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

// Lattice noise for the CPU. Neighbouring pixels, and all the taps of one, read the same lattice points, so these are
// hashed once for a block of pixels and kept in scratch memory.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "render/cpu/tile_loops.h"
#include "stages/gate_weave.h"
#include "stages/lattice_noise.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// One lattice's points under a block, as a source for SampleLattice.
struct CachedPoints {
    Lattice lattice;
    int left = 0, top = 0;  // the first column and row kept
    int stride = 0;         // the values of a row's points lie one after the other, each in a stretch of this length
    int valueCount = 0;
    int span = 0;  // how many columns the lanes of one sample may be spread over
    const float* values = nullptr;

    struct Reader {
        const CachedPoints& points;
        const float* window;  // at the leftmost column that any lane can start from
        LaneInts offsets;

        template <int Count>
        Rgb<Lanes> Point(int column, int row) const {
            const float* first = window + (row - points.top) * points.valueCount * points.stride + column;
            Rgb<Lanes> point = {};
            for (int i = 0; i < Count; ++i) point[i] = GatherNear(first + i * points.stride, offsets, points.span);
            return point;
        }
    };

    Reader From(LaneInts firstColumns, float leftmostX) const {
        const int leftmost = Truncate(Floor(leftmostX / lattice.cellWidth)) - 1;
        return {*this, values + (leftmost - left), firstColumns - leftmost};
    }
};

// How far from a pixel, in pixels, a module looks its noise up.
struct NoiseReach {
    float across = 0;
    float down = 0;
    float stray = 0;  // the part of both that differs from lane to lane
};

// The lattices of one module, with the interface of HashedNoise.
class CachedNoise {
public:
    static constexpr int MOST_LATTICES = 9;

    CachedNoise(std::span<const Lattice> lattices, std::span<const int> valueCounts, NoiseReach reach,
                TextureShift shift);

    std::size_t ScratchFloats() const;

    // Replaces the tile's picture by change(pixel, noise, position, x, y).
    template <class Change>
    void MapTileWithNoise(const Tile& tile, const Change& change) const {
        CachedNoise noise = *this;
        for (int top = 0; top < tile.rect.Height(); top += block_.height) {
            for (int left = 0; left < tile.rect.Width(); left += block_.width) {
                const Rect own = {left, top, std::min(left + block_.width, tile.rect.Width()),
                                  std::min(top + block_.height, tile.rect.Height())};
                const Tile block = {Moved(own, tile.rect.left, tile.rect.top), tile.picture.Part(own)};
                noise.Fill(block.rect, tile.scratch);
                MapTile(block, [&](const Rgb<Lanes>& pixel, int x, int y) {
                    return change(pixel, noise, FilmPosition<Lanes>(x, y, shift_), x, y);
                });
            }
        }
    }

    template <int Count>
    Rgb<Lanes> Sample(int which, const NoisePosition<Lanes>& at) const {
        const CachedPoints& points = points_[which];
        return points.values ? SampleLattice<Count>(points, at)
                             : SampleLattice<Count>(HashedPoints{points.lattice}, at);
    }

private:
    void Fill(Rect block, float* scratch);

    std::array<CachedPoints, MOST_LATTICES> points_;
    NoiseReach reach_;
    TextureShift shift_;
    FrameSize block_;
};

KORNAVALE_PIXEL_END
}  // namespace kornavale

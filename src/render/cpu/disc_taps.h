// What the two glows share on the CPU. Their taps are scattered, so the cost lies in the loads: places are worked out
// first, in lanes, and then read by plain loads, of which the processor keeps more in flight than of gathers.
#pragma once

#include <cstring>

#include "base/scattered_loads.h"
#include "render/cpu/tile_loops.h"
#include "stages/glow_disc.h"

namespace kornavale {

inline constexpr int GLOW_BLOCK_SIDE = WIDEST_LANE_COUNT;

KORNAVALE_PIXEL_BEGIN

// Where the taps of one lane group fall in a plane, counted in floats from its first.
struct DiscPlaces {
    DiscPlaces(const GlowDisc& disc, int x, int y, const PlaneView& plane, int floatsPerPixel, FrameSize frame,
               int firstTap = 0) {
        const int stride = plane.stride;
        const auto note = [&](int index, Lanes reach, LaneInts column, LaneInts row) {
            const LaneInts place =
                Clamp(row, 0, frame.height - 1) * stride + Clamp(column, 0, frame.width - 1) * floatsPerPixel;
            reaches[index] = reach;
            std::memcpy(&places[index * LANE_COUNT], &place, sizeof(place));
        };
        VisitDisc<Lanes>(disc, x, y, note, firstTap);
    }

    Lanes reaches[MOST_DISC_TAPS];
    alignas(Lanes) std::uint32_t places[MOST_DISC_TAPS * LANE_COUNT];
};

// visit(block) for squares that cover the tile, a column at a time: the disc around a column stays in the cache, where
// that around a whole row would not.
template <class Visit>
void VisitBlocks(const Tile& tile, const Visit& visit) {
    for (int left = tile.rect.left; left < tile.rect.right; left += GLOW_BLOCK_SIDE) {
        for (int top = tile.rect.top; top < tile.rect.bottom; top += GLOW_BLOCK_SIDE) {
            visit(Intersection({left, top, left + GLOW_BLOCK_SIDE, top + GLOW_BLOCK_SIDE}, tile.rect));
        }
    }
}

// Replaces one block of the picture by make(x, y).
template <class Make>
void FillBlock(Tile tile, Rect block, const Make& make) {
    tile.picture = tile.picture.Part(Moved(block, -tile.rect.left, -tile.rect.top));
    tile.rect = block;
    FillTile(tile, make);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

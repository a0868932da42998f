// How the CPU runs the pass plan. A frame is cut into tiles that fit the cache, and each tile goes through as many
// passes in a row as it can: a sweep. Only a pass that reads neighbours has to wait for all tiles, and starts a new
// one.
#pragma once

#include <memory>
#include <vector>

#include "base/image_view.h"

namespace kornavale {

// Tiles lie on a grid that depends on nothing but the frame's size, and start at multiples of the widest lanes.
inline constexpr FrameSize LARGEST_TILE = {512, 32};

struct Tile {
    Rect rect;  // its place in the frame
    // These two cover the tile alone, from its own top left.
    ImageView picture;      // what the passes work on, in place
    ImageView preNegative;  // in the density path
    // The whole frame, as the first pass of this sweep published it.
    ImageView published;
    // Uninitialised and aligned for any lanes. Nothing in it outlasts a call.
    float* scratch;
};

// One step of a render, made for that render. Its const functions run on many threads at once and must not throw.
class TilePass {
public:
    virtual ~TilePass() = default;

    virtual void Apply(const Tile& tile) const = 0;
    virtual std::size_t ScratchFloats() const { return 0; }

    // For a pass that reads neighbours, at the end of the sweep before its own: writes the tile's part of the frame
    // that Apply will see as Tile::published, and of any planes that the pass keeps. By default, the picture itself.
    virtual void Publish(const Tile& tile, const ImageView& frame) const;
    // Whole-frame work, once every tile is published. It may use the worker pool.
    virtual void Prepare() {}
};

using Sweep = std::vector<std::unique_ptr<TilePass>>;

}  // namespace kornavale

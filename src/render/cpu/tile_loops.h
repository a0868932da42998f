// The loops that carry a pixel function over a tile, for *_lanes.cpp files. Positions are the frame's.
#pragma once

#include "render/cpu/tile_pass.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// A tile's rows in a whole-frame image are too short for the processor to see the next ones coming.
inline void PrefetchBelow(const ImageView& frame, int x, int y) {
    constexpr int ROWS_AHEAD = 2;
    for (int channel = 0; channel < 3; ++channel) Prefetch(frame[channel].ClampedRow(y + ROWS_AHEAD) + x);
}

// visit(pixel, x, y) for every lane group of the tile's picture.
template <class Visit>
KORNAVALE_ROW_LOOP void VisitTile(const Tile& tile, const Visit visit) {
    const Rect rect = tile.rect;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const RgbRow row = tile.picture.Row(y - rect.top);
        for (int x = rect.left; x < rect.right; x += LANE_COUNT) visit(Load<Lanes>(row, x - rect.left), x, y);
    }
}

// Replaces the picture by change(pixel, x, y).
template <class F = Lanes, class Change>
KORNAVALE_ROW_LOOP void MapTile(const Tile& tile, const Change change) {
    const Rect rect = tile.rect;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const RgbRow row = tile.picture.Row(y - rect.top);
        for (int i = 0; i < rect.Width(); i += LANES_IN<F>) Store(row, i, change(Load<F>(row, i), rect.left + i, y));
    }
}

// Replaces the picture by make(x, y), for the first pass of a sweep, which finds no picture in the tile yet.
template <class Make>
void FillTile(const Tile& tile, const Make make) {
    MapTile(tile, [make](const Rgb<Lanes>&, int x, int y) { return make(x, y); });
}

// Writes change(pixel) to the tile's place in a whole-frame image.
template <class F = Lanes, class Change>
KORNAVALE_ROW_LOOP void PublishTile(const Tile& tile, const ImageView& frame, const Change change) {
    const ImageView place = frame.Part(tile.rect);
    for (int y = 0; y < tile.rect.Height(); ++y) {
        const RgbRow from = tile.picture.Row(y), to = place.Row(y);
        for (int x = 0; x < tile.rect.Width(); x += LANES_IN<F>) Store(to, x, change(Load<F>(from, x)));
    }
}

// The lane group at (x, y) of a whole-frame image. Unlike At, only for the positions that the loops above hand out.
inline Rgb<Lanes> OwnPixel(const ImageView& frame, int x, int y) {
    PrefetchBelow(frame, x, y);
    return Load<Lanes>(frame.Row(y), x);
}

template <class F = Lanes>
Rgb<F> PreNegativePixel(const Tile& tile, int x, int y) {
    return Load<F>(tile.preNegative.Row(y - tile.rect.top), x - tile.rect.left);
}

// A pass that is nothing but apply(tile).
template <class Function>
std::unique_ptr<TilePass> MakeTilePass(Function apply) {
    struct FunctionPass final : TilePass {
        explicit FunctionPass(Function function) : function_(function) {}
        void Apply(const Tile& tile) const override { function_(tile); }
        Function function_;
    };
    return std::make_unique<FunctionPass>(apply);
}

// A pass that is nothing but change(pixel, x, y).
template <class F = Lanes, class Change>
std::unique_ptr<TilePass> MakePixelPass(Change change) {
    return MakeTilePass([change](const Tile& tile) { MapTile<F>(tile, change); });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

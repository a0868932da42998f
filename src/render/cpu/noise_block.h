// A piece of a tile that is small enough for the lattices under it to be kept in scratch memory.
#pragma once

#include "render/cpu/tile_pass.h"
#include "stages/gate_weave.h"
#include "stages/lattice_noise.h"

namespace kornavale {

// Enough for any lattices but those of a thumbnail with every kind of noise, where some are hashed on the spot.
inline constexpr std::size_t NOISE_SCRATCH_FLOATS = 768 * 1024;
// The filters work on this many rows at once.
inline constexpr int NOISE_ROW_GROUP = 4;

// A distance in pixels.
struct NoiseOffset {
    float dx = 0;
    float dy = 0;
};

class NoiseBlock {
public:
    NoiseBlock(const Tile& tile, Rect rect, TextureShift shift, int laneCount)
        : rect_(rect),
          size_{RoundUpToMultiple(rect.Width(), laneCount), RoundUpToMultiple(rect.Height(), NOISE_ROW_GROUP)},
          shift_(shift),
          next_(tile.scratch),
          end_(tile.scratch + NOISE_SCRATCH_FLOATS - READ_AHEAD) {}

    Rect InFrame() const { return rect_; }
    // Rounded up to whole lanes and row groups. The block's planes are this large.
    FrameSize Size() const { return size_; }
    TextureShift Shift() const { return shift_; }

    // Uninitialised, and the block's for as long as it lives. A copy of the block gives its planes back when it ends.
    PlaneView TakePlane(FrameSize size) {
        const int stride = RoundUpToMultiple(size.width, WIDEST_LANE_COUNT);
        const std::ptrdiff_t floats = std::ptrdiff_t{stride} * size.height + WIDEST_LANE_COUNT;
        if (floats > end_ - next_) return {};
        next_ += floats;
        return {next_ - floats, size, stride};
    }
    // There is always room for the block's own planes, if they are taken before any lattice.
    ImageView TakeImage() { return {TakePlane(size_), TakePlane(size_), TakePlane(size_)}; }

private:
    // Windows are loaded whole, also at the very end of a plane.
    static constexpr int READ_AHEAD = 8 * WIDEST_LANE_COUNT;

    Rect rect_;
    FrameSize size_;
    TextureShift shift_;
    float* next_;
    float* end_;
};

// How wide blocks may be for a lattice to stay in the processor's cache.
constexpr int NoiseBlockWidth(const NoiseGrid& grid) {
    constexpr float MOST_CELLS = 24 * 1024;
    if (grid.down.form == NoiseForm::Point) return LARGEST_TILE.width;
    const float cellsPerColumn = LARGEST_TILE.height * grid.across.cellsPerPixel * grid.down.cellsPerPixel;
    int width = LARGEST_TILE.width;
    while (width > WIDEST_DOUBLE_LANES && static_cast<float>(width) * cellsPerColumn > MOST_CELLS) width /= 2;
    return width;
}

KORNAVALE_PIXEL_BEGIN

// visit(block, part) for each block of the tile, where `part` is the tile cut down to that block.
template <class Visit>
void ForEachNoiseBlock(const Tile& tile, int width, TextureShift shift, const Visit& visit) {
    for (int left = 0; left < tile.rect.Width(); left += width) {
        const Rect inTile = {left, 0, std::min(left + width, tile.rect.Width()), tile.rect.Height()};
        Tile part = tile;
        part.rect = Moved(inTile, tile.rect.left, tile.rect.top);
        part.picture = tile.picture.Part(inTile);
        part.preNegative = tile.preNegative.Part(inTile);
        visit(NoiseBlock(tile, part.rect, shift, LANE_COUNT), part);
    }
}

// Where a block's columns and row lie on the film.
template <class F>
F FilmX(const NoiseBlock& block, int x, NoiseOffset offset) {
    return ToFloat(Columns<F>(block.InFrame().left + x)) + block.Shift().dx + offset.dx;
}

template <class F>
F FilmY(const NoiseBlock& block, int y, NoiseOffset offset) {
    return ToFloat(Columns<F>(block.InFrame().top + y)) + block.Shift().dy + offset.dy;
}

inline void Clear(const PlaneView& plane) { std::fill_n(plane.values, plane.stride * plane.size.height, 0.0f); }

inline void Clear(const ImageView& image) {
    for (int channel = 0; channel < 3; ++channel) Clear(image[channel]);
}

inline void AddTo(float* sums, Lanes values) { Store(sums, Load<Lanes>(sums) + values); }

KORNAVALE_PIXEL_END
}  // namespace kornavale

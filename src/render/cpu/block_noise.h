// One noise over one block. Its lattice is hashed once and filtered as often as needed; where pixels skip most of the
// nodes, or there is no room for them, they are hashed on the spot instead.
#pragma once

#include "render/cpu/lattice_filters.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// Of the lattice's first Channels channels.
template <class Lattice, int Channels = Lattice::CHANNELS>
class BlockNoise {
public:
    // `reach` bounds the offsets and warps that will be asked for, taken together.
    BlockNoise(const Noise<Lattice>& noise, NoiseBlock& block, NoiseOffset reach = {}) : noise_(noise), block_(block) {
        const NoiseAxis& down = noise.grid.down;
        const bool dense =
            down.form == NoiseForm::Area || (down.form == NoiseForm::Blocky && down.cell > FINEST_KEPT_BLOCKS);
        if (noise && dense && TakePatch(block, reach)) HashPatch();
    }

    // The first `channels` channels times `weight`, for the block moved by `offset`.
    void Write(NoiseWrite write, const ImageView& result, NoiseOffset offset = {}, float weight = 1,
               int channels = Channels) const {
        if (patch_.pixelRows) {
            for (int i = 0; i < channels; ++i) FilterPatch(patch_, i, block_, offset, weight, write, result[i]);
            return;
        }
        for (int i = 0; i < channels && write == NoiseWrite::Replace; ++i) Clear(result[i]);
        if (!noise_) return;
        HashEachPixel(offset, {}, [&](int x, int y, const NoiseValues<Lanes, Channels>& values) {
            for (int i = 0; i < channels; ++i) AddTo(result[i].Row(y) + x, weight * values.channel[i]);
        });
    }

    // take(x, y, values) for each lane group, with at least Wanted channels.
    template <int Wanted, class Take>
    void VisitWarped(NoiseOffset offset, const WarpPlanes& warp, const Take& take) const {
        if (patch_.pixelRows) return FilterWarpedPatch<Wanted>(patch_, block_, offset, warp, take);
        HashEachPixel(offset, warp, take);
    }

private:
    static constexpr float FINEST_KEPT_BLOCKS = 0.25f;

    bool TakePatch(NoiseBlock& block, NoiseOffset reach) {
        const NoiseGrid& grid = noise_.grid;
        const FrameSize pixels = block.Size();
        // A hundredth of a pixel outweighs the rounding of any position.
        const NoiseOffset after = {reach.dx + 0.01f, reach.dy + 0.01f}, before = {-after.dx, -after.dy};
        patch_ = {grid, CellOf(FilmX<float>(block, 0, before), grid.across),
                  CellOf(FilmY<float>(block, 0, before), grid.down)};
        const FrameSize nodes = {
            CellOf(FilmX<float>(block, pixels.width - 1, after), grid.across) + grid.across.nodes - patch_.firstColumn,
            CellOf(FilmY<float>(block, pixels.height - 1, after), grid.down) + grid.down.nodes + 1 - patch_.firstRow};
        NoiseBlock taken = block;
        for (int i = 0; i < Channels; ++i) patch_.channels[i] = taken.TakePlane(nodes);
        if (patch_.channels[Channels - 1]) patch_.pixelRows = taken.TakePlane({nodes.width, pixels.height});
        if (patch_.pixelRows) block = taken;
        return static_cast<bool>(patch_.pixelRows);
    }

    KORNAVALE_ROW_LOOP void HashPatch() const {
        const LatticePatch patch = patch_;
        const Lattice lattice = noise_.lattice;
        const FrameSize nodes = patch.channels[0].size;
        for (int row = 0; row < nodes.height; ++row) {
            const auto hash = [&]<class F>(int column) {
                const auto values =
                    NodeValues(lattice, Columns<F>(patch.firstColumn + column), Splat<IntOf<F>>(patch.firstRow + row));
                for (int i = 0; i < Channels; ++i)
                    Store(patch.channels[i].Row(row) + column, values.channel[i] * patch.grid.gain);
                return column + LANES_IN<F>;
            };
            int column = 0;
            while (column + LANE_COUNT < nodes.width) column = hash.template operator()<DoubleLanes>(column);
            if (column < nodes.width) hash.template operator()<Lanes>(column);
        }
    }

    template <class Take>
    KORNAVALE_ROW_LOOP void HashEachPixel(NoiseOffset offset, const WarpPlanes& warp, const Take& take) const {
        for (int y = 0; y < block_.Size().height; ++y) {
            for (int x = 0; x < block_.Size().width; x += LANE_COUNT) {
                Lanes filmX = FilmX<Lanes>(block_, x, offset), filmY = Splat<Lanes>(FilmY<float>(block_, y, offset));
                if (warp.dx) {
                    filmX += Load<Lanes>(warp.dx.Row(y) + x);
                    filmY += Load<Lanes>(warp.dy.Row(y) + x);
                }
                take(x, y, NoiseAt<Channels>(noise_, filmX, filmY));
            }
        }
    }

    const Noise<Lattice>& noise_;
    NoiseBlock block_;
    LatticePatch patch_;
};

KORNAVALE_PIXEL_END
}  // namespace kornavale

/*
 * Adds dye cloud noise to the picture, or writes the noise itself as a map. Apply cuts a tile into
 * blocks narrow enough for the noises in use. Each block gets one noise plane per colour channel
 * and one shared by all three, and their sum goes to the pixel function that DyeCloudUse selects.
 */
#include "render/cpu/block_noise.h"
#include "render/cpu/passes.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Takes the block by value: the planes BlockNoise takes for its lattice come from the copy, so the
// next call can use the same room.
void WriteClouds(const Noise<CloudLattice>& noise, NoiseBlock block, const PlaneView& result) {
    BlockNoise<CloudLattice>(noise, block).Write(NoiseWrite::Replace, {result});
}

class DyeCloudPass final : public TilePass {
public:
    DyeCloudPass(const PixelSettings& settings, DyeCloudUse use)
        : settings_(settings), plan_(settings.dyeClouds), use_(use) {
        // The narrowest width wins, as one block serves all four noises. Absent noises set no
        // limit.
        for (const auto& noise : {plan_.layers.r, plan_.layers.g, plan_.layers.b, plan_.shared}) {
            if (noise) blockWidth_ = Min(blockWidth_, NoiseBlockWidth(noise.grid));
        }
    }

    std::size_t ScratchFloats() const override { return NOISE_SCRATCH_FLOATS; }

    void Apply(const Tile& tile) const override {
        // The map is drawn without the weave's texture shift.
        const TextureShift shift = use_ == DyeCloudUse::Map ? TextureShift{} : settings_.weave.textureShift;
        ForEachNoiseBlock(tile, blockWidth_, shift,
                          [this](NoiseBlock block, const Tile& part) { ApplyToBlock(block, part); });
    }

private:
    void ApplyToBlock(NoiseBlock block, const Tile& part) const {
        const ImageView layers = block.TakeImage();
        const PlaneView shared = block.TakePlane(block.Size());
        // An absent layer is written as zeroes, so the sum below needs no special case. For
        // instance, 0.10 in red and 0.05 shared give a red field of 0.15.
        for (int channel = 0; channel < 3; ++channel) WriteClouds(plan_.layers[channel], block, layers[channel]);
        WriteClouds(plan_.shared, block, shared);
        MapTile(part, [&](const Rgb<Lanes>& pixel, int x, int y) {
            const int column = x - part.rect.left, row = y - part.rect.top;
            const Rgb<Lanes> field = Load<Lanes>(layers.Row(row), column) + Load<Lanes>(shared.Row(row) + column);
            if (use_ == DyeCloudUse::Map) return field;
            return use_ == DyeCloudUse::OnDensities ? DyeCloudsOnDensities(pixel, field, plan_)
                                                    : DyeCloudPixel(pixel, field, plan_, settings_.ws);
        });
    }

    const PixelSettings& settings_;
    const DyeCloudPlan& plan_;
    DyeCloudUse use_;
    int blockWidth_ = LARGEST_TILE.width;
};

}  // namespace

std::unique_ptr<TilePass> MakeDyeCloudPass(const PixelSettings& settings, DyeCloudUse use) {
    return std::make_unique<DyeCloudPass>(settings, use);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

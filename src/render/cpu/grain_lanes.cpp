/*
 * Adds film grain to the picture or to its densities. Apply splits a tile into blocks, and for
 * each block FineNoise sums the octaves, soft noises and streak into one image while
 * WriteCoarseNoise fills another if the plan has coarse noise. GrainOf then combines both with the
 * exposure at each pixel. Block memory is handed out by copying NoiseBlock: planes taken from a
 * copy are free again once that copy is gone, so the order of the takes decides what fits.
 */
#include <span>

#include "render/cpu/block_noise.h"
#include "render/cpu/passes.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// FineGrainNoise for a whole block. Its sums are reordered so that each lattice is hashed once for all the samples.
class FineNoise {
public:
    // Without crisp the taps are left empty and only the centre is sampled. reach_ becomes the
    // largest offset on each axis: taps at (-1.5, 0.5) and (1, -2) give (1.5, 2), which sizes the
    // lattice patches.
    FineNoise(const GrainNoisePlan& plan, const NoiseBlock& block, const ImageView& sum)
        : plan_(plan), block_(block), sum_(sum), taps_(plan.taps.data(), plan.crisp ? plan.taps.size() : 0) {
        for (const GrainSample& tap : taps_) reach_ = {Max(reach_.dx, Abs(tap.dx)), Max(reach_.dy, Abs(tap.dy))};
    }

    // Clears first because the noises are added. The warped octaves must come before soft and
    // streak, since ShapeCentre reshapes everything the sum holds. In mono the taps feed two
    // channels only, though the centre still feeds three.
    void Write() const {
        const int tapChannels = plan_.mono ? 2 : 3;
        Clear(sum_);
        if (plan_.warp) {
            AddClumpedOctaves();
        } else {
            AddSamples(plan_.octaves[0], plan_.octaveShare, tapChannels);
            // Zero tap channels: the later octaves are sampled at the centre alone.
            for (const auto& octave : std::span(plan_.octaves).subspan(1)) AddSamples(octave, plan_.octaveShare, 0);
        }
        for (const auto& soft : plan_.soft) AddSamples(soft, 1, tapChannels);
        AddSamples(plan_.streak, 1, 3);
    }

private:
    // For noise that is neither warped nor shaped.
    template <class Lattice>
    void AddSamples(const Noise<Lattice>& noise, float share, int tapChannels) const {
        if (!noise) return;
        NoiseBlock block = block_;
        const BlockNoise<Lattice> field(noise, block, tapChannels > 0 ? reach_ : NoiseOffset{});
        // With a share of 0.5, a centre weight of 0.4 adds the noise times 0.2, and a tap weight
        // of 0.15 adds it times 0.075.
        field.Write(NoiseWrite::Add, sum_, {}, share * plan_.centre.weight);
        if (tapChannels == 0) return;
        for (const GrainSample& tap : taps_)
            field.Write(NoiseWrite::Add, sum_, {tap.dx, tap.dy}, share * tap.weight, tapChannels);
    }

    // Sums the octaves at positions pushed about by a second noise. The centre is done in full
    // before the taps, because both use the same pushes planes and the same sum.
    void AddClumpedOctaves() const {
        NoiseBlock block = block_;
        const ImageView pushes = {block.TakePlane(block.Size()), block.TakePlane(block.Size())};
        // The lattice's values stay within a half; the rest allows for rounding.
        const WarpPlanes warp = {pushes.r, pushes.g, 0.501f * plan_.warp.grid.gain};
        const BlockNoise<UniformLattice<2>> warpField(plan_.warp, block, reach_);

        warpField.Write(NoiseWrite::Replace, pushes);
        for (const auto& octave : std::span(plan_.octaves).subspan(1)) {
            // Each later octave takes its patch from a copy, so they reuse one stretch of memory.
            // The first octave is built after them and keeps its patch for the taps.
            NoiseBlock forOctave = block;
            BlockNoise<OctaveLattice>(octave, forOctave, {warp.furthest, warp.furthest})
                .VisitWarped<3>({}, warp, Adder{sum_});
        }
        // Its patch must hold tap offset and warp together: a reach of 1.5 and a furthest push of
        // 1.002 need 2.502.
        const BlockNoise<OctaveLattice> first(plan_.octaves[0], block,
                                              {reach_.dx + warp.furthest, reach_.dy + warp.furthest});
        first.VisitWarped<3>({}, warp, Adder{sum_});
        ShapeCentre();

        for (const GrainSample& tap : taps_) {
            const NoiseOffset offset = {tap.dx, tap.dy};
            const float weight = plan_.octaveShare * tap.weight;
            // Overwrites the centre's pushes with those found at the tap's own position, so the
            // warp moves with the sample.
            warpField.Write(NoiseWrite::Replace, pushes, offset);
            if (plan_.mono) {
                first.VisitWarped<2>(offset, warp, ShapedAdder<2>{sum_, plan_.shape, weight});
            } else {
                first.VisitWarped<3>(offset, warp, ShapedAdder<3>{sum_, plan_.shape, weight});
            }
        }
    }

    // The centre's octaves are shaped together, while they are still all that the sum holds.
    KORNAVALE_ROW_LOOP void ShapeCentre() const {
        const float shape = plan_.shape, weight = plan_.octaveShare * plan_.centre.weight;
        for (int channel = 0; channel < 3; ++channel) {
            const PlaneView plane = sum_[channel];
            for (int y = 0; y < plane.size.height; ++y) {
                for (int x = 0; x < plane.size.width; x += LANE_COUNT) {
                    // The weight comes after the shaping, as it does for the taps in ShapedAdder.
                    Store(plane.Row(y) + x, weight * GrainShape(Load<Lanes>(plane.Row(y) + x), shape));
                }
            }
        }
    }

    struct Adder {
        ImageView sum;

        void operator()(int x, int y, const NoiseValues<Lanes, 3>& values) const {
            for (int i = 0; i < 3; ++i) AddTo(sum[i].Row(y) + x, values.channel[i]);
        }
    };

    template <int Channels>
    struct ShapedAdder {
        ImageView sum;
        float shape, weight;

        // Values stays open because VisitWarped<2> may pass more than two channels; those beyond
        // Channels are ignored.
        template <class Values>
        void operator()(int x, int y, const Values& values) const {
            for (int i = 0; i < Channels; ++i) AddTo(sum[i].Row(y) + x, weight * GrainShape(values.channel[i], shape));
        }
    };

    const GrainNoisePlan& plan_;
    NoiseBlock block_;
    ImageView sum_;
    std::span<const GrainSample> taps_;
    NoiseOffset reach_;
};

// Mono hashes and writes the first channel only. The caller then points all three channels at that
// plane.
void WriteCoarseNoise(const GrainNoisePlan& plan, NoiseBlock block, const ImageView& result) {
    if (plan.mono) return BlockNoise<CoarseLattice, 1>(plan.coarse, block).Write(NoiseWrite::Replace, result);
    BlockNoise<CoarseLattice>(plan.coarse, block).Write(NoiseWrite::Replace, result);
}

class GrainPass final : public TilePass {
public:
    GrainPass(const PixelSettings& settings, bool onDensities) : settings_(settings), onDensities_(onDensities) {
        // Only the octaves limit the width of the blocks.
        for (const auto& octave : settings.grain.noise.octaves)
            blockWidth_ = Min(blockWidth_, NoiseBlockWidth(octave.grid));
    }

    std::size_t ScratchFloats() const override { return NOISE_SCRATCH_FLOATS; }

    void Apply(const Tile& tile) const override {
        ForEachNoiseBlock(tile, blockWidth_, settings_.weave.textureShift,
                          [this](NoiseBlock block, const Tile& part) { ApplyToBlock(block, part); });
    }

private:
    void ApplyToBlock(NoiseBlock block, const Tile& part) const {
        const GrainPlan& plan = settings_.grain;
        const ImageView fine = block.TakeImage();
        // FineNoise works on its own copy of the block, so its lattice memory is free again before
        // the coarse image is taken.
        FineNoise(plan.noise, block, fine).Write();
        // Channels that GrainOf ignores still need something to load.
        ImageView coarse = fine;
        if (plan.noise.coarse) {
            coarse = block.TakeImage();
            WriteCoarseNoise(plan.noise, block, coarse);
            if (plan.noise.mono) coarse = {coarse.r, coarse.r, coarse.r};
        }
        const float scale = plan.Scale(onDensities_);
        // On densities the picture no longer holds the exposure, so it comes from preNegative,
        // which must have been filled for this tile by then.
        const ImageView exposure = onDensities_ ? part.preNegative : part.picture;
        MapTile(part, [&](const Rgb<Lanes>& pixel, int x, int y) {
            const auto at = [&](const ImageView& image) {
                return Load<Lanes>(image.Row(y - part.rect.top), x - part.rect.left);
            };
            return pixel + scale * GrainOf(at(exposure), at(fine), at(coarse), plan, settings_.ws);
        });
    }

    const PixelSettings& settings_;
    bool onDensities_;
    int blockWidth_ = LARGEST_TILE.width;
};

}  // namespace

std::unique_ptr<TilePass> MakeGrainPass(const PixelSettings& settings, bool onDensities) {
    return std::make_unique<GrainPass>(settings, onDensities);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

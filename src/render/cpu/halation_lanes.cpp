/*
 * Adds halo, fog and aura to the picture as light. Publish decodes each tile, keeps its source
 * strengths in a plane of the frame's size and marks the blocks that hold any. Prepare blurs the
 * sources down the frame, and Apply gathers the taps, blurs across, adds both to the pixel's own
 * light and encodes the sum. Taps and blurs reach into other tiles, so the whole frame has to be
 * published before Prepare, and prepared before Apply. If memory runs out, a pass that needs no
 * planes takes over.
 */
#include <optional>

#include "base/worker_pool.h"
#include "platform/planes.h"
#include "render/cpu/disc_taps.h"
#include "render/cpu/passes.h"
#include "render/cpu/tile_blur.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Which blocks of the frame hold any source. Most of a real picture is far from one, and can skip its taps.
class SourceMap {
public:
    explicit SourceMap(FrameSize frame)
        : memory_({DivideRoundingUp(frame.width, GLOW_BLOCK_SIDE), DivideRoundingUp(frame.height, GLOW_BLOCK_SIDE)},
                  1) {}

    explicit operator bool() const { return static_cast<bool>(memory_); }

    // Overwrites the one map entry that holds the block's corner, so a block has to match its map
    // cell whole. Two calls for parts of one cell would keep only the later answer.
    void Survey(Rect block, const PlaneView& sources) const {
        Lanes brightest = {};
        for (int y = block.top; y < block.bottom; ++y) {
            for (int x = block.left; x < block.right; x += LANE_COUNT) {
                brightest = Max(brightest, At<Lanes>(sources, x, y));
            }
        }
        lit_.Row(block.top / GLOW_BLOCK_SIDE)[block.left / GLOW_BLOCK_SIDE] = Any(brightest > 0.0f) ? 1 : 0;
    }

    // No source is nearer to the block than this, which is at most about `farthest`.
    float DistanceToSource(Rect block, float farthest) const {
        const int column = block.left / GLOW_BLOCK_SIDE, row = block.top / GLOW_BLOCK_SIDE;
        const int reach = Truncate(farthest / GLOW_BLOCK_SIDE) + 2;
        // This stands if the window holds no lit block. It is true for those outside as well,
        // since a block reach + 1 away leaves reach whole blocks between. With `farthest` at 2.5
        // blocks, reach is 4, so an empty window answers with more than `farthest`.
        Lanes nearest = Splat<Lanes>(Square(ToFloat(reach)));
        for (int down = -reach; down <= reach; ++down) {
            // The last lane group may run past reach. The gap there is at least reach blocks, so
            // it can't lower the result.
            for (int across = -reach; across <= reach; across += LANE_COUNT) {
                const Lanes gap =
                    Square(BlocksBetween(ToFloat(Columns<Lanes>(across)))) + Square(BlocksBetween(ToFloat(down)));
                nearest = Select(At<Lanes>(lit_, column + across, row + down) > 0.0f, Min(gap, nearest), nearest);
            }
        }
        float least = LaneOf(nearest, 0);
        for (int lane = 1; lane < LANE_COUNT; ++lane) least = Min(least, LaneOf(nearest, lane));
        return Sqrt(least) * GLOW_BLOCK_SIDE;
    }

private:
    // Measures between the facing edges, so that no pair of pixels can be closer. Neighbouring
    // blocks touch and give 0, as does the block itself; 3 blocks away gives 2.
    template <class F>
    static F BlocksBetween(F blocksAway) {
        return Max(Abs(blocksAway) - 1.0f, 0.0f);
    }

    Planes memory_;
    PlaneView lit_ = memory_.Plane(0);
};

// The aura's blur: down the whole frame first, then across a tile at a time.
class AuraBlur {
public:
    AuraBlur(const GaussianKernel& kernel, FrameSize frame) : blur_(kernel), memory_(frame, 1) {}

    explicit operator bool() const { return static_cast<bool>(memory_); }
    std::size_t ScratchFloats() const { return TILE_FLOATS + blur_.ScratchFloats(); }

    // The kernel spans hundreds of rows, and only a narrow strip of so many stays in the cache.
    void Down(const PlaneView& sources) const {
        constexpr int STRIP = WIDEST_DOUBLE_LANES;
        ParallelForEach(DivideRoundingUp(sources.size.width, STRIP), WorkerCount(), [&](int strip, int) {
            const Rect rect = {strip * STRIP, 0, (strip + 1) * STRIP, sources.size.height};
            blur_.Down(sources, rect, columns_.Part(rect));
        });
    }

    // Covers the tile alone, and lies in its scratch memory.
    PlaneView Across(const Tile& tile) const {
        const Rect rect = tile.rect;
        // Rows lie LARGEST_TILE.width apart even for a smaller tile. They take the first
        // TILE_FLOATS of the scratch memory, and the blur's own scratch follows, which is the sum
        // that ScratchFloats() asks for.
        const PlaneView aura = {tile.scratch, {rect.Width(), rect.Height()}, LARGEST_TILE.width};
        blur_.Across(columns_, rect, aura, tile.scratch + TILE_FLOATS);
        return aura;
    }

private:
    static constexpr std::size_t TILE_FLOATS = LARGEST_TILE.width * LARGEST_TILE.height;

    TileBlur blur_;
    Planes memory_;
    PlaneView columns_ = memory_.Plane(0);
};

// Publishes the picture as light, and applies the knee once for each pixel rather than for each tap.
class HalationPass final : public TilePass {
public:
    explicit HalationPass(const PixelSettings& settings)
        : plan_(settings.halation),
          ws_(settings.ws),
          map_(settings.frame),
          planes_(settings.frame, plan_.fogOn ? 2 : 1) {
        if (plan_.auraOn) aura_.emplace(plan_.auraKernel, settings.frame);
    }

    bool HasMemory() const { return map_ && planes_ && (!aura_ || *aura_); }
    std::size_t ScratchFloats() const override { return aura_ ? aura_->ScratchFloats() : 0; }

    void Publish(const Tile& tile, const ImageView& frame) const override {
        VisitTile(tile, [&](const Rgb<Lanes>& pixel, int x, int y) {
            const Rgb<Lanes> light = DecodeLight(pixel, ws_);
            const Lanes luma = LayerLuma(light, plan_.redMix);
            Store(frame.Row(y), x, light);
            Store(sources_.Row(y) + x, SoftKnee(luma, plan_.threshold));
            // Without fog, tapped_ is the same plane as sources_, and storing the luma would
            // overwrite the knee's result.
            if (plan_.fogOn) Store(tapped_.Row(y) + x, luma);
        });
        // Survey reads sources_ back, so the tile's values have to be stored first.
        VisitBlocks(tile, [this](Rect block) { map_.Survey(block, sources_); });
    }

    void Prepare() override {
        if (aura_) aura_->Down(sources_);
    }

    void Apply(const Tile& tile) const override {
        VisitBlocks(tile, [&](Rect block) {
            // Fog is made from lumas below the threshold too, which the map doesn't show, so it
            // needs all its taps. For the halo alone, firstTap can reach the tap count, and the
            // block is then filled with zeros.
            const int firstTap =
                plan_.fogOn ? 0 : TapsShortOf(plan_.halo, map_.DistanceToSource(block, plan_.halo.radius));
            FillBlock(tile, block, [&](int x, int y) {
                return firstTap < plan_.halo.taps ? HaloAndFogAt(x, y, firstTap) : Rgb<Lanes>{};
            });
        });
        const PlaneView aura = aura_ ? aura_->Across(tile) : PlaneView{};
        // The rest goes along rows, which the processor fetches ahead.
        MapTile(tile, [&](const Rgb<Lanes>& halo, int x, int y) {
            Rgb<Lanes> light = OwnPixel(tile.published, x, y) + halo;
            if (aura) {
                const Lanes blurred = Load<Lanes>(aura.Row(y - tile.rect.top) + (x - tile.rect.left));
                light += plan_.auraGains * (blurred * AURA_BLUR_SCALE);
            }
            return EncodeLight(light, ws_);
        });
    }

private:
    Rgb<Lanes> HaloAndFogAt(int x, int y, int firstTap) const {
        const DiscPlaces disc(plan_.halo, x, y, tapped_, 1, tapped_.size, firstTap);
        // Passes each tap on twice, as stored and after the knee. With the fog off the plane
        // already holds the knee's result, so the same value serves for both; a second knee would
        // change it.
        const auto visitTaps = [&](const auto& add) {
            for (int index = firstTap; index < plan_.halo.taps; ++index) {
                const Lanes tap = LoadScattered(tapped_.values, &disc.places[index * LANE_COUNT]);
                add(disc.reaches[index], tap, plan_.fogOn ? SoftKnee(tap, plan_.threshold) : tap);
            }
        };
        return HaloAndFog<Lanes>(visitTaps, plan_);
    }

    const HalationPlan& plan_;
    const WorkingSpacePlan& ws_;
    SourceMap map_;
    Planes planes_;
    // Members are initialised in the order they are declared: the views need planes_, whose plane
    // count needs plan_. Moving them up would read members that aren't set yet.
    PlaneView sources_ = planes_.Plane(0);
    PlaneView tapped_ = planes_.Plane(plan_.fogOn ? 1 : 0);  // the fog needs lumas, the halo alone only sources
    std::optional<AuraBlur> aura_;
};

}  // namespace

// Both kinds of pass keep references into the settings, which therefore have to outlive the pass.
std::unique_ptr<TilePass> MakeHalationPass(const PixelSettings& settings) {
    if (auto pass = std::make_unique<HalationPass>(settings); pass->HasMemory()) return pass;
    return MakeTilePass([&settings](const Tile& tile) {
        FillTile(tile, [&](int x, int y) {
            return HalationPixel<Lanes>(tile.published, {}, {}, x, y, settings.halation, settings.ws);
        });
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

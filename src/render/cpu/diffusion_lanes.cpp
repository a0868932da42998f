/*
 * Spreads light over a disc of scattered taps. Publish copies the tile to the frame and stores its
 * GlowTaps in a plane owned by the pass; Apply works out where a lane group's taps fall and
 * gathers them from that plane. The taps reach into other tiles, so those must be published first.
 * If the plane cannot be allocated, a slower-memory-free route takes over.
 */
#include "platform/planes.h"
#include "render/cpu/disc_taps.h"
#include "render/cpu/passes.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Keeps the four values of each pixel's GlowTap side by side, so that a tap is one load from one cache line.
class DiffusionPass final : public TilePass {
public:
    // The width is rounded up because Publish stores whole lane groups, the last of which may pass
    // the frame's edge. With a widest group of 16, a frame 1000 wide gets room for 1008 pixels of
    // QUAD floats.
    explicit DiffusionPass(const PixelSettings& settings)
        : plan_(settings.diffusion),
          ws_(settings.ws),
          memory_({RoundUpToMultiple(settings.frame.width, WIDEST_LANE_COUNT) * QUAD, settings.frame.height}, 1) {}

    bool HasMemory() const { return static_cast<bool>(memory_); }

    void Publish(const Tile& tile, const ImageView& frame) const override {
        TilePass::Publish(tile, frame);
        VisitTile(tile, [this](const Rgb<Lanes>& pixel, int x, int y) {
            const GlowTap<Lanes> tap = GlowTapOf(DecodeLight(pixel, ws_), plan_);
            StoreQuads(taps_.Row(y) + x * QUAD, {tap.source.r, tap.source.g, tap.source.b, tap.luma});
        });
    }

    void Apply(const Tile& tile) const override {
        VisitBlocks(tile, [&](Rect block) {
            FillBlock(tile, block, [&](int x, int y) { return DiffuseAt(tile.published, x, y); });
        });
    }

private:
    Rgb<Lanes> DiffuseAt(const ImageView& picture, int x, int y) const {
        const auto visitTaps = [&](const auto& add) {
            const DiscPlaces disc(plan_.disc, x, y, taps_, QUAD, picture.Size());
            for (int index = 0; index < plan_.disc.taps; ++index) {
                // Each tap owns LANE_COUNT consecutive places, one per lane, so with 8 lanes tap 3
                // starts at place 24.
                const Quad quad = LoadScatteredQuads(taps_.values, &disc.places[index * LANE_COUNT]);
                add(index, disc.reaches[index], GlowTap<Lanes>{{quad.first, quad.second, quad.third}, quad.fourth});
            }
        };
        return Diffuse<Lanes>(picture, x, y, visitTaps, plan_, ws_);
    }

    const DiffusionPlan& plan_;
    const WorkingSpacePlan& ws_;
    Planes memory_;
    PlaneView taps_ = memory_.Plane(0);
};

}  // namespace

std::unique_ptr<TilePass> MakeDiffusionPass(const PixelSettings& settings) {
    // Without memory the pass is dropped, and the one below gets an empty view in place of the
    // stored taps.
    if (auto pass = std::make_unique<DiffusionPass>(settings); pass->HasMemory()) return pass;
    return MakeTilePass([&settings](const Tile& tile) {
        FillTile(tile, [&](int x, int y) {
            return DiffusionPixel<Lanes>(tile.published, {}, x, y, settings.diffusion, settings.ws);
        });
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

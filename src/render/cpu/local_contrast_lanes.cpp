/*
 * Raises local contrast from lumas that are kept for the whole frame. Publish stores the picture
 * as usual and each pixel's two lumas in planes, and Apply combines a pixel with the lumas around
 * it. These can belong to other tiles, so the frame has to be published before Apply starts.
 */
#include "platform/planes.h"
#include "render/cpu/passes.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Works each pixel's lumas out once, rather than for each of the 24 taps that read them.
class LocalContrastPass final : public TilePass {
public:
    explicit LocalContrastPass(const PixelSettings& settings)
        : plan_(settings.localContrast), ws_(settings.ws), planes_(settings.frame, 2) {}

    void Publish(const Tile& tile, const ImageView& frame) const override {
        TilePass::Publish(tile, frame);
        // Without the planes the published picture is enough, as Apply then works the lumas out
        // for each pixel anew.
        if (!planes_) return;
        VisitTile(tile, [this](const Rgb<Lanes>& pixel, int x, int y) {
            const LumaPair<Lanes> lumas = LumasOf(pixel, ws_);
            Store(lumas_.code.Row(y) + x, lumas.code);
            Store(lumas_.light.Row(y) + x, lumas.light);
        });
    }

    void Apply(const Tile& tile) const override {
        if (!planes_) {
            return FillTile(tile, [&](int x, int y) { return ClarityPixel<Lanes>(tile.published, x, y, plan_, ws_); });
        }
        const auto lumasAt = [this](int x, int y) {
            return LumaPair<Lanes>{At<Lanes>(lumas_.code, x, y), At<Lanes>(lumas_.light, x, y)};
        };
        FillTile(tile, [&](int x, int y) {
            return AddLocalContrast(OwnPixel(tile.published, x, y), x, y, lumasAt, plan_, ws_);
        });
    }

private:
    const LocalContrastPlan& plan_;
    const WorkingSpacePlan& ws_;
    Planes planes_;
    // Declared after planes_, since the views are taken from it.
    LumaPair<PlaneView> lumas_ = {planes_.Plane(0), planes_.Plane(1)};
};

}  // namespace

std::unique_ptr<TilePass> MakeLocalContrastPass(const PixelSettings& settings) {
    return std::make_unique<LocalContrastPass>(settings);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

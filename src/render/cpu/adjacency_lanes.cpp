/*
 * Runs the adjacency stage over tiles in two steps. Publish copies a tile into the shared frame
 * and stores one luma per pixel in a plane of the pass's own. Apply then reads both around each
 * pixel, so the tiles within its reach must be published first.
 */
#include "platform/planes.h"
#include "render/cpu/passes.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Works each pixel's luma out once, rather than for each of the 16 taps that read it.
class AdjacencyPass final : public TilePass {
public:
    AdjacencyPass(const PixelSettings& settings, FilmRoute route)
        : plan_(settings.adjacency), ws_(settings.ws), route_(route), planes_(settings.frame, 1) {}

    void Publish(const Tile& tile, const ImageView& frame) const override {
        TilePass::Publish(tile, frame);
        // If the plane could not be allocated, no luma is stored and Apply hands on an empty view.
        if (!lumas_) return;
        VisitTile(tile, [this](const Rgb<Lanes>& pixel, int x, int y) { Store(lumas_.Row(y) + x, Luma(pixel)); });
    }

    void Apply(const Tile& tile) const override {
        if (route_ == FilmRoute::FilmPath) {
            return FillTile(tile, [&](int x, int y) {
                return AdjacencyPixel<Lanes>(tile.published, lumas_, nullptr, x, y, plan_, ws_);
            });
        }
        FillTile(tile, [&](int x, int y) {
            const Rgb<Lanes> preNegative = PreNegativePixel(tile, x, y);
            return AdjacencyPixel(tile.published, lumas_, &preNegative, x, y, plan_, ws_);
        });
    }

private:
    const AdjacencyPlan& plan_;
    const WorkingSpacePlan& ws_;
    FilmRoute route_;
    Planes planes_;
    // Initialised from planes_, so it must stay declared after it.
    PlaneView lumas_ = planes_.Plane(0);
};

}  // namespace

std::unique_ptr<TilePass> MakeAdjacencyPass(const PixelSettings& settings, FilmRoute route) {
    return std::make_unique<AdjacencyPass>(settings, route);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

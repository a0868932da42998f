#include "render/cpu/passes.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// A luma is too cheap to be worth a plane.
std::unique_ptr<TilePass> MakeAdjacencyPass(const PixelSettings& settings, FilmRoute route) {
    return MakeTilePass([&settings, route](const Tile& tile) {
        const bool inDensity = route == FilmRoute::DensityPath;
        FillTile(tile, [&](int x, int y) {
            const Rgb<Lanes> preNegative = inDensity ? PreNegativePixel(tile, x, y) : Rgb<Lanes>{};
            return AdjacencyPixel(tile.published, {}, inDensity ? &preNegative : nullptr, x, y, settings.adjacency,
                                  settings.ws);
        });
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

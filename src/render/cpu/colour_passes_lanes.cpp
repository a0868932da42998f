/*
 * Builds the passes that fetch the source picture and those that change each pixel without looking
 * at its neighbours. Most are thin wrappers that hand lane groups to a pixel function. The
 * negative and print passes are linked through tile.preNegative: the first saves its input there
 * and the second reads it back, so they must run in that order on the same tile.
 */
#include "chain/colour_chain.h"
#include "chain/host_rows.h"
#include "render/cpu/passes.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

std::unique_ptr<TilePass> MakeFetchPass(const RenderSettings& settings) {
    // The pre-film view shows the picture before it reaches the gate.
    const GateWeavePlan weave = settings.show.preFilmDiag ? GateWeavePlan{} : settings.weave;
    // The weave is captured by value because it is a local, while settings is held by reference
    // and must outlive the pass.
    return MakeTilePass([&settings, weave](const Tile& tile) {
        const Rect rect = tile.rect;
        for (int y = rect.top; y < rect.bottom; ++y) {
            // Source rows count from the top of the frame, picture rows from the top of the tile:
            // with rect.top at 64, frame row 70 goes to picture row 6.
            FetchSourceRow(settings.source, weave, {rect.left, y, rect.Width()}, tile.picture.Row(y - rect.top));
        }
    });
}

std::unique_ptr<TilePass> MakeDecodeBalancePass(const PixelSettings& settings) {
    return MakePixelPass<DoubleLanes>(
        [&settings](const Rgb<DoubleLanes>& source, int, int) { return DecodeBalancePixel(settings, source); });
}

std::unique_ptr<TilePass> MakeLookPass(const PixelSettings& settings) {
    return MakePixelPass<DoubleLanes>(
        [&settings](const Rgb<DoubleLanes>& pixel, int x, int y) { return LookSegmentPixel(settings, pixel, x, y); });
}

std::unique_ptr<TilePass> MakeNegativePass(const PixelSettings& settings) {
    return MakeTilePass([&settings](const Tile& tile) {
        MapTile<DoubleLanes>(tile, [&](const Rgb<DoubleLanes>& pixel, int x, int y) {
            // Saved before the densities take the pixel's place in the picture.
            Store(tile.preNegative.Row(y - tile.rect.top), x - tile.rect.left, pixel);
            return NegativeDensityPixel(pixel, settings.film.curves, settings.ws);
        });
    });
}

std::unique_ptr<TilePass> MakePrintPass(const PixelSettings& settings) {
    return MakeTilePass([&settings](const Tile& tile) {
        MapTile<DoubleLanes>(tile, [&](const Rgb<DoubleLanes>& densities, int x, int y) {
            return PrintStockPixel(PreNegativePixel<DoubleLanes>(tile, x, y), densities, settings.film, settings.ws);
        });
    });
}

std::unique_ptr<TilePass> MakeFadePass(const PixelSettings& settings) {
    return MakePixelPass<DoubleLanes>(
        [&settings](const Rgb<DoubleLanes>& pixel, int, int) { return FadePixel(pixel, settings.fade, settings.ws); });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

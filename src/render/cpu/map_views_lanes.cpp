/*
 * Replaces each pixel of a tile's picture with one diagnostic map, chosen by the settings'
 * diagCode, and then draws the panel with the map's key over it.
 */
#include "diagnostics/false_colour.h"
#include "diagnostics/field_maps.h"
#include "render/cpu/passes.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

std::unique_ptr<TilePass> MakeMapViewPass(const PixelSettings& settings) {
    return MakeTilePass([&settings](const Tile& tile) {
        const WorkingSpacePlan& ws = settings.ws;
        const auto paint = [&](const Rgb<Lanes>& pixel, int x, int y) {
            switch (settings.show.diagCode) {
                case DiagCode::HalationSources: return PaintHalationSources(pixel, settings.halation.threshold, ws);
                case DiagCode::GlowSources: return PaintGlowSources(pixel, settings.diffusion.threshold, ws);
                case DiagCode::AdjacencyMap:
                    return PaintAdjacencyMap<Lanes>(tile.published, x, y, settings.adjacency, ws);
                default: return PaintDyeClouds(pixel);
            }
        };
        MapTile(tile, [&](const Rgb<Lanes>& pixel, int x, int y) {
            // The overlays are looked up as tiles are drawn and not when the pass is made. That
            // matters because Render makes the passes before RunSweeps calls PlanOverlays.
            return PaintPanel(paint(pixel, x, y), x, y, settings.overlays->key);
        });
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

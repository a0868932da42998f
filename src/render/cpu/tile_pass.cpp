/*
 * Copies a finished tile, channel by channel and row by row, to its own place in a whole-frame
 * image.
 */
#include "render/cpu/tile_pass.h"

#include <algorithm>

namespace kornavale {

void TilePass::Publish(const Tile& tile, const ImageView& frame) const {
    const ImageView place = frame.Part(tile.rect);
    // Whole lanes are copied, so the end of a row may carry values from beyond the tile's width.
    const int floats = RoundUpToMultiple(tile.rect.Width(), WIDEST_LANE_COUNT);
    for (int channel = 0; channel < 3; ++channel) {
        for (int y = 0; y < tile.rect.Height(); ++y) {
            std::copy_n(tile.picture[channel].Row(y), floats, place[channel].Row(y));
        }
    }
}

}  // namespace kornavale

/*
 * Turns the picture into rows of the output frame, as the last pass of the last sweep. For each
 * wanted row it fetches the matching source pixels into scratch if the finish needs them, finishes
 * the picture's row in place, and stores the part that the output shows. The frame's master
 * strength and the source's weave are worked out once, when the pass is made.
 */
#include "chain/host_rows.h"
#include "chain/output_stage.h"
#include "render/cpu/passes.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

class OutputPass final : public TilePass {
public:
    OutputPass(const RenderSettings& settings, const OutputTarget& target)
        : settings_(settings),
          target_(target),
          masterStrength_(FrameMasterStrength(settings)),
          sourceWeave_(FinishSourceWeave(settings, masterStrength_)) {}

    std::size_t ScratchFloats() const override { return 3 * LARGEST_TILE.width; }

    void Apply(const Tile& tile) const override {
        const Rect wanted = Intersection(tile.rect, target_.rect);
        const RgbRow sourceRow = {tile.scratch, tile.scratch + LARGEST_TILE.width,
                                  tile.scratch + 2 * LARGEST_TILE.width};
        const bool needsSource = FinishNeedsSource(settings_, masterStrength_);
        for (int y = wanted.top; y < wanted.bottom; ++y) {
            const PixelRun run = {tile.rect.left, y, tile.rect.Width()};
            const RgbRow row = tile.picture.Row(y - tile.rect.top);
            if (needsSource) FetchSourceRow(settings_.source, sourceWeave_, run, sourceRow);
            FinishRow(row, needsSource ? sourceRow : row, run);
            // The tile's whole row was finished, so the store skips the columns left of the
            // target. With a tile from column 64 and an output that shows the frame from column
            // 100, it starts 36 pixels into the row and writes to the output's column 0.
            StoreOutputRow(row + (wanted.left - run.x), settings_.source, {wanted.left, y, wanted.Width()},
                           target_.image, wanted.left - target_.rect.left, y - target_.rect.top);
        }
    }

private:
    KORNAVALE_ROW_LOOP void FinishRow(const RgbRow row, const RgbRow sourceRow, PixelRun run) const {
        for (int i = 0; i < run.count; i += LANE_COUNT) {
            const Rgb<Lanes> finished = FinishPixel(settings_, Load<Lanes>(row, i), Load<Lanes>(sourceRow, i),
                                                    run.x + i, run.y, masterStrength_);
            Store(row, i, MadeFinite(finished));
        }
    }

    const RenderSettings& settings_;
    const OutputTarget target_;
    // Declared before the weave, whose initialiser reads it.
    const float masterStrength_;
    const GateWeavePlan sourceWeave_;
};

}  // namespace

std::unique_ptr<TilePass> MakeOutputPass(const RenderSettings& settings, const OutputTarget& target) {
    return std::make_unique<OutputPass>(settings, target);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

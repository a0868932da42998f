#include <algorithm>

#include "render/cpu/passes.h"
#include "render/cpu/row_blur.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Publishes convert(pixel), blurs that in each of a set's ways, and makes the picture combine(converted, blurOf).
template <class Convert, class Combine>
class BlurPass final : public TilePass {
public:
    template <int Most>
    BlurPass(const BlurSet<Most>& set, Convert convert, Combine combine)
        : blurs_(set.kernels.begin(), set.kernels.begin() + set.count), convert_(convert), combine_(combine) {}

    std::size_t ScratchFloats() const override {
        std::size_t most = 0;
        for (const RowBlur& blur : blurs_) most = std::max(most, blur.ScratchFloats(LARGEST_TILE.width));
        return blurs_.size() * LARGEST_TILE.width + most;
    }

    void Publish(const Tile& tile, const ImageView& frame) const override {
        VisitTile(tile, [&](const Rgb<Lanes>& pixel, int x, int y) { Store(frame.Row(y), x, convert_(pixel)); });
    }

    void Apply(const Tile& tile) const override {
        float* const workRow = tile.scratch + blurs_.size() * LARGEST_TILE.width;
        for (int y = tile.rect.top; y < tile.rect.bottom; ++y) {
            const PixelRun run = {tile.rect.left, y, tile.rect.Width()};
            for (std::size_t i = 0; i < blurs_.size(); ++i) {
                blurs_[i].Both(tile.published[i % 3], run, workRow, tile.scratch + i * LARGEST_TILE.width);
            }
            CombineRow(tile.published.Row(y) + run.x, tile.scratch, run.count, tile.picture.Row(y - tile.rect.top));
        }
    }

private:
    KORNAVALE_ROW_LOOP void CombineRow(const RgbRow converted, const float* blurred, int count,
                                       const RgbRow row) const {
        for (int i = 0; i < count; i += LANE_COUNT) {
            const auto blurOf = [&](int blur) { return Load<Lanes>(blurred + blur * LARGEST_TILE.width + i); };
            Store(row, i, combine_(Load<Lanes>(converted, i), blurOf));
        }
    }

    std::vector<RowBlur> blurs_;
    Convert convert_;
    Combine combine_;
};

template <int Most, class Convert, class Combine>
std::unique_ptr<TilePass> MakeBlurPass(const BlurSet<Most>& set, Convert convert, Combine combine) {
    return std::make_unique<BlurPass<Convert, Combine>>(set, convert, combine);
}

}  // namespace

std::unique_ptr<TilePass> MakeSharpnessPass(const PixelSettings& settings) {
    return MakeBlurPass(
        settings.sharpness.blurs, [&settings](const Rgb<Lanes>& pixel) { return WsLogToLinear(pixel, settings.ws); },
        [&settings](const Rgb<Lanes>& light, const auto& blurOf) {
            return CombineMtfLevels(light, blurOf, settings.sharpness, settings.ws);
        });
}

std::unique_ptr<TilePass> MakePrintSoftnessPass(const PixelSettings& settings) {
    return MakeBlurPass(
        settings.printSoftness,
        [](const Rgb<Lanes>& densities) {
            return PerChannel([](Lanes density) { return Transmittance(density); }, densities);
        },
        [](const Rgb<Lanes>&, const auto& blurOf) { return CombinePrintBlurs(blurOf); });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

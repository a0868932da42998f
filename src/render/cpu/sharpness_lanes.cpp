/*
 * Makes the two passes that build a picture from Gaussian blurs of it, sharpness and print
 * softness. Both are a BlurPass and differ in two functions. The first turns pixels into light as
 * the sweep before publishes them to the whole frame; the second makes the new pixel from the
 * published one and its blurs. The pass must come first in its sweep, since it reads the published
 * frame and overwrites the tile's picture unread.
 */
#include <algorithm>

#include "render/cpu/passes.h"
#include "render/cpu/tile_blur.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Publishes toBlurrable(pixel), and makes the picture combine(published pixel, blurOf). It blurs and combines a strip
// at a time, so that the blurs never leave the cache.
template <class ToBlurrable, class Combine>
class BlurPass final : public TilePass {
public:
    BlurPass(std::span<const GaussianKernel> kernels, ToBlurrable toBlurrable, Combine combine)
        : blurs_(kernels.begin(), kernels.end()), toBlurrable_(toBlurrable), combine_(combine) {}

    std::size_t ScratchFloats() const override {
        std::size_t widest = 0;
        for (const TileBlur& blur : blurs_) widest = std::max(widest, blur.ScratchFloats());
        // One strip for each blur, and behind them a work area that the blurs use in turn, so the
        // widest need is enough.
        return blurs_.size() * STRIP_FLOATS + widest;
    }

    void Publish(const Tile& tile, const ImageView& frame) const override {
        PublishTile<DoubleLanes>(tile, frame, toBlurrable_);
    }

    void Apply(const Tile& tile) const override {
        const Rect rect = tile.rect;
        const int count = static_cast<int>(blurs_.size());
        for (int top = rect.top; top < rect.bottom; top += STRIP.height) {
            const Rect strip = TileBlur::StripAt(rect, top);
            for (int channel = 0; channel < 3; ++channel) {
                // Kernel i blurs channel i % 3: of six kernels, 0 and 3 blur the first channel.
                // Going by channel, all the blurs of one published plane are done before the next
                // plane is read.
                for (int i = channel; i < count; i += 3) {
                    const PlaneView blurred = {tile.scratch + i * STRIP_FLOATS, STRIP, STRIP.width};
                    blurs_[i].Both(tile.published[channel], strip, blurred, tile.scratch + count * STRIP_FLOATS);
                }
            }
            CombineStrip(tile, strip);
        }
    }

private:
    static constexpr FrameSize STRIP = {LARGEST_TILE.width, TileBlur::STRIP_ROWS};
    // A little apart, or the same pixel of every blur would compete for one set of the cache.
    static constexpr int STRIP_FLOATS = STRIP.width * STRIP.height + WIDEST_DOUBLE_LANES;

    KORNAVALE_ROW_LOOP void CombineStrip(const Tile& tile, Rect strip) const {
        for (int y = strip.top; y < strip.bottom; ++y) {
            // The published frame is addressed by position in the frame, the picture by position
            // in the tile, and the blurs by position in the strip.
            const RgbRow published = tile.published.Row(y), picture = tile.picture.Row(y - tile.rect.top);
            const float* const blurred = tile.scratch + (y - strip.top) * STRIP.width;
            for (int x = 0; x < strip.Width(); x += LANE_COUNT) {
                const auto blurOf = [&](int blur) { return Load<Lanes>(blurred + blur * STRIP_FLOATS + x); };
                Store(picture, x, combine_(Load<Lanes>(published, strip.left + x), blurOf));
            }
        }
    }

    std::vector<TileBlur> blurs_;
    ToBlurrable toBlurrable_;
    Combine combine_;
};

template <int Most, class ToBlurrable, class Combine>
std::unique_ptr<TilePass> MakeBlurPass(const BlurSet<Most>& blurs, ToBlurrable toBlurrable, Combine combine) {
    return std::make_unique<BlurPass<ToBlurrable, Combine>>(std::span(blurs.kernels).first(blurs.count), toBlurrable,
                                                            combine);
}

}  // namespace

std::unique_ptr<TilePass> MakeSharpnessPass(const PixelSettings& settings) {
    return MakeBlurPass(
        settings.sharpness.blurs,
        [&settings](const Rgb<DoubleLanes>& pixel) { return WsLogToLinear(pixel, settings.ws); },
        [&settings](const Rgb<Lanes>& light, const auto& blurOf) {
            return CombineMtfLevels(light, blurOf, settings.sharpness, settings.ws);
        });
}

// The blur mixes light and not densities. Densities 0 and 2 let through 1 and 0.01 of the light,
// so an even mix lets through 0.505, which is a density of about 0.3 and not 1.
std::unique_ptr<TilePass> MakePrintSoftnessPass(const PixelSettings& settings) {
    return MakeBlurPass(
        settings.printSoftness,
        [](const Rgb<DoubleLanes>& densities) { return PerChannel(Transmittance<DoubleLanes>, densities); },
        [](const Rgb<Lanes>&, const auto& blurOf) { return CombinePrintBlurs(blurOf); });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

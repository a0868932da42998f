#include "render/cpu/lattice_cache.h"
#include "render/cpu/passes.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// A pass that is nothing but change(tile, pixel, noise, position, x, y).
template <class Change>
std::unique_ptr<TilePass> MakeNoisePass(const CachedNoise& noise, Change change) {
    struct NoisePass final : TilePass {
        NoisePass(const CachedNoise& lattices, Change function) : noise_(lattices), change_(function) {}
        std::size_t ScratchFloats() const override { return noise_.ScratchFloats(); }
        void Apply(const Tile& tile) const override {
            noise_.MapTileWithNoise(tile, [&](const auto&... arguments) { return change_(tile, arguments...); });
        }
        CachedNoise noise_;
        Change change_;
    };
    return std::make_unique<NoisePass>(noise, change);
}

CachedNoise GrainLattices(const PixelSettings& settings) {
    const GrainPlan& plan = settings.grain;
    std::array<int, GrainPlan::COARSE + 1> valueCounts;
    valueCounts.fill(3);
    valueCounts[GrainPlan::WARP] = 2;
    valueCounts[GrainPlan::COARSE] = plan.mono ? 1 : 3;

    const Lattice& fine = plan.lattices[GrainPlan::FINE];
    const float cells = plan.unsharpAmount > 0 ? CRISP_REACH : 0;
    const NoiseReach reach = {cells * fine.cellWidth + plan.warpPixels, cells * fine.cellHeight + plan.warpPixels,
                              plan.warpPixels};
    return {plan.lattices, valueCounts, reach, settings.weave.textureShift};
}

}  // namespace

std::unique_ptr<TilePass> MakeGrainPass(const PixelSettings& settings, bool onDensities) {
    return MakeNoisePass(GrainLattices(settings),
                         [&settings, onDensities](const Tile& tile, const Rgb<Lanes>& pixel, const CachedNoise& noise,
                                                  const NoisePosition<Lanes>& at, int x, int y) {
                             const Rgb<Lanes> exposure = onDensities ? PreNegativePixel(tile, x, y) : pixel;
                             return GrainPixel(pixel, exposure, onDensities, noise, at, settings.grain, settings.ws);
                         });
}

std::unique_ptr<TilePass> MakeDyeCloudPass(const PixelSettings& settings, DyeCloudUse use) {
    const DyeCloudPlan& plan = settings.dyeClouds;
    constexpr std::array VALUE_COUNTS = {1, 1, 1, 1};
    const CachedNoise lattices(plan.lattices, VALUE_COUNTS, {},
                               use == DyeCloudUse::Map ? TextureShift{} : settings.weave.textureShift);
    return MakeNoisePass(lattices,
                         [&settings, &plan, use](const Tile&, const Rgb<Lanes>& pixel, const CachedNoise& noise,
                                                 const NoisePosition<Lanes>& at, int, int) {
                             const Rgb<Lanes> field = DyeCloudField(noise, at, plan);
                             if (use == DyeCloudUse::Map) return field;
                             return use == DyeCloudUse::OnDensities ? DyeCloudsOnDensities(pixel, field, plan)
                                                                    : DyeCloudPixel(pixel, field, plan, settings.ws);
                         });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

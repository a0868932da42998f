#include "diagnostics/false_colour.h"
#include "diagnostics/field_maps.h"
#include "render/gpu/kernels/thread_pixel.h"

namespace kornavale {

__global__ void KornavaleHalationKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma, ImageView out) {
    if (params.show.diagCode == DiagCode::HalationSources) {
        return PaintMapPixel(params, in, out, [&](Rgb<float> pixel, int, int) {
            return PaintHalationSources(pixel, params.halation.threshold, params.ws);
        });
    }
    FillPixel(params, out,
              [&](int x, int y) { return HalationPixel<float>(in, luma, {}, x, y, params.halation, params.ws); });
}

__global__ void KornavaleHalationAuraKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma, PlaneView aura,
                                            ImageView out) {
    FillPixel(params, out,
              [&](int x, int y) { return HalationPixel<float>(in, luma, aura, x, y, params.halation, params.ws); });
}

__global__ void KornavaleAdjacencyKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma, ImageView out) {
    if (params.show.diagCode == DiagCode::AdjacencyMap) {
        return PaintMapPixel(params, in, out, [&](Rgb<float>, int x, int y) {
            return PaintAdjacencyMap<float>(in, x, y, params.adjacency, params.ws);
        });
    }
    FillPixel(params, out, [&](int x, int y) {
        return AdjacencyPixel<float>(in, luma, nullptr, x, y, params.adjacency, params.ws);
    });
}

__global__ void KornavaleAdjacencyDensKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma,
                                             ImageView preNegative, ImageView out) {
    MapPixel(params, preNegative, out, [&](Rgb<float> exposure, int x, int y) {
        return AdjacencyPixel(in, luma, &exposure, x, y, params.adjacency, params.ws);
    });
}

__global__ void KornavaleDiffusionKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView linear, ImageView out) {
    if (params.show.diagCode == DiagCode::GlowSources) {
        return PaintMapPixel(params, in, out, [&](Rgb<float> pixel, int, int) {
            return PaintGlowSources(pixel, params.diffusion.threshold, params.ws);
        });
    }
    FillPixel(params, out,
              [&](int x, int y) { return DiffusionPixel<float>(in, linear, x, y, params.diffusion, params.ws); });
}

__global__ void KornavaleClarityKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out) {
    FillPixel(params, out,
              [&](int x, int y) { return ClarityPixel<float>(in, x, y, params.localContrast, params.ws); });
}

}  // namespace kornavale

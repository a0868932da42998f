#include "chain/film_segments.h"
#include "render/gpu/kernels/thread_pixel.h"

namespace kornavale {

__global__ void KornavaleSeg2aNKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView preNegative, ImageView out) {
    MapPixel(params, in, out, [&](Rgb<float> pixel, int x, int y) {
        Store(preNegative.Row(y), x, pixel);
        return NegativeDensityPixel(pixel, params.film.curves, params.ws);
    });
}

__global__ void KornavaleDyeCloudDensKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out) {
    MapPixel(params, in, out, [&](Rgb<float> densities, int x, int y) {
        const Rgb<float> field = DyeCloudFieldAt(params, x, y, params.weave.textureShift);
        return DyeCloudsOnDensities(densities, field, params.dyeClouds);
    });
}

__global__ void KornavaleSeg2aCKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView preNegative, ImageView out) {
    MapPixel(params, in, out, [&](Rgb<float> densities, int x, int y) {
        return TextureInDensityPixel(params, PixelOf(preNegative, x, y), densities, x, y);
    });
}

__global__ void KornavaleSeg2aPKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView preNegative, ImageView out) {
    MapPixel(params, in, out, [&](Rgb<float> densities, int x, int y) {
        return PrintSegmentPixel(params, PixelOf(preNegative, x, y), densities, x, y);
    });
}

}  // namespace kornavale

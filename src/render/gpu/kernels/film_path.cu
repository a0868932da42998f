#include "chain/film_segments.h"
#include "diagnostics/field_maps.h"
#include "render/gpu/kernels/thread_pixel.h"

namespace kornavale {

__global__ void KornavaleDyeCloudKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out) {
    if (params.show.diagCode == DiagCode::DyeClouds) {
        return PaintMapPixel(params, in, out, [&](Rgb<float>, int x, int y) {
            return PaintDyeClouds(DyeCloudFieldAt(params, x, y, TextureShift{}));
        });
    }
    MapPixel(params, in, out, [&](Rgb<float> pixel, int x, int y) {
        const Rgb<float> field = DyeCloudFieldAt(params, x, y, params.weave.textureShift);
        return DyeCloudPixel(pixel, field, params.dyeClouds, params.ws);
    });
}

__global__ void KornavaleSeg2aKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out) {
    MapPixel(params, in, out, [&](Rgb<float> pixel, int x, int y) { return SecondSegmentPixel(params, pixel, x, y); });
}

__global__ void KornavaleSeg2bKernel(KORNAVALE_GPU_PARAMS params, ImageView in, Specks wanted, ImageView out) {
    MapPixel(params, in, out,
             [&](Rgb<float> pixel, int x, int y) { return DirtAndFadePixel(params, pixel, x, y, wanted); });
}

}  // namespace kornavale

#include "render/gpu/kernels/thread_pixel.h"

namespace kornavale {

__global__ void KornavaleTemporalKernel(KORNAVALE_GPU_PARAMS params, ImageView in,
                                        const __grid_constant__ KornavaleTemporalTaps taps, PlaneView noise,
                                        ImageView out) {
    MapPixel(params, in, out, [&](Rgb<float> pixel, int x, int y) {
        const auto neighbourLight = [&](int neighbour) { return PixelOf(taps.light[neighbour], x, y); };
        const TemporalResult<float> blended =
            DenoiseTemporalPixel(pixel, taps.count, neighbourLight, params.denoise, params.ws);
        noise.Row(y)[x] = blended.framesAveraged;
        return blended.pixel;
    });
}

__global__ void KornavaleDenoiseKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView linear, PlaneView noise,
                                       ImageView out) {
    const auto lightAt = [&](int x, int y) {
        return linear ? Max(At<float>(linear, x, y), 0.0f) : DecodeLight(At<float>(in, x, y), params.ws);
    };
    FillPixel(params, out, [&](int x, int y) {
        return DenoiseSpatialPixel(lightAt, noise ? noise.Row(y)[x] : 1.0f, x, y, params.denoise, params.ws);
    });
}

}  // namespace kornavale

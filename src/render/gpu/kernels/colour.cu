#include "chain/colour_chain.h"
#include "render/gpu/kernels/thread_pixel.h"

namespace kornavale {

__global__ void KornavaleSeg1Kernel(KORNAVALE_GPU_PARAMS params, HostFrame source, ImageView out) {
    FillPixel(params, out, [&](int x, int y) {
        const Rgb<float> pixel = DecodeBalancePixel(params, FetchSourcePixel(source, params.weave, x, y));
        return params.denoiseOn ? pixel : LookSegmentPixel(params, pixel, x, y);
    });
}

__global__ void KornavaleSeg1bKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out) {
    MapPixel(params, in, out, [&](Rgb<float> pixel, int x, int y) { return LookSegmentPixel(params, pixel, x, y); });
}

}  // namespace kornavale

#include "chain/output_stage.h"
#include "render/gpu/kernels/thread_pixel.h"

namespace kornavale {
namespace {

__device__ void StoreOutputPixel(const Rgb<float>& colour, const HostFrame& source, const HostFrame& output, int x,
                                 int y) {
    WithLayout(output.format, [&]<class Layout>(Layout) {
        WritePixel<Layout>(PixelAddress<Layout>(output, x, y), MadeFinite(colour), PixelAddress<Layout>(source, x, y));
    });
}

}  // namespace

__global__ void KornavaleSeg2cKernel(KORNAVALE_GPU_PARAMS params, ImageView in, HostFrame source, HostFrame output) {
    VisitPixel(params.frame, [&](int x, int y) {
        const float strength = FrameMasterStrength(params);
        const Rgb<float> original = FinishNeedsSource(params, strength)
                                        ? FetchSourcePixel(source, FinishSourceWeave(params, strength), x, y)
                                        : Rgb<float>{};
        StoreOutputPixel(FinishPixel(params, PixelOf(in, x, y), original, x, y, strength), source, output, x, y);
    });
}

__global__ void KornavaleDiagKernel(KORNAVALE_GPU_PARAMS params, HostFrame source, HostFrame output) {
    VisitPixel(params.frame, [&](int x, int y) {
        const Rgb<float> original = FetchHostPixel(source, x, y);
        const Rgb<float> pixel = DecodeBalancePixel(params, original);
        StoreOutputPixel(FinishPixel(params, pixel, original, x, y, FrameMasterStrength(params)), source, output, x, y);
    });
}

}  // namespace kornavale

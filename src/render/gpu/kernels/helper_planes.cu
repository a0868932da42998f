#include "render/gpu/kernels/thread_pixel.h"

namespace kornavale {

__global__ void KornavaleLinRgbKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView linear) {
    MapPixel(params, in, linear, [&](Rgb<float> pixel, int, int) { return WsLogToLinear(pixel, params.ws); });
}

__global__ void KornavaleTnrLinKernel(KORNAVALE_GPU_PARAMS params, ImageView neighbour) {
    MapPixel(params, neighbour, neighbour, [&](Rgb<float> pixel, int, int) { return DecodeLight(pixel, params.ws); });
}

__global__ void KornavaleLumaKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma) {
    MapPixel(params, in, luma,
             [&](Rgb<float> pixel, int, int) { return StageLuma(pixel, params.ws, params.halation.redMix); });
}

__global__ void KornavaleLumaLogKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma) {
    MapPixel(params, in, luma, [](Rgb<float> pixel, int, int) { return Luma(pixel); });
}

}  // namespace kornavale

// Carries a pixel function to the one pixel of the calling thread. Blocks overhang the frame, and those threads idle.
#pragma once

#include "diagnostics/overlay_plan.h"
#include "render/gpu/kernels/kernels.h"

namespace kornavale {

// visit(x, y)
template <class Visit>
__device__ void VisitPixel(FrameSize frame, const Visit& visit) {
    const int x = static_cast<int>(blockIdx.x * IMAGE_BLOCK_SIDE + threadIdx.x);
    const int y = static_cast<int>(blockIdx.y * IMAGE_BLOCK_SIDE + threadIdx.y);
    if (x < frame.width && y < frame.height) visit(x, y);
}

// Unlike At, only for positions inside the frame.
__device__ inline Rgb<float> PixelOf(const ImageView& image, int x, int y) { return Load<float>(image.Row(y), x); }

// Writes make(x, y), to a plane or an image.
template <class View, class Make>
__device__ void FillPixel(const PixelSettings& settings, const View& out, const Make& make) {
    VisitPixel(settings.frame, [&](int x, int y) {
        if constexpr (std::is_same_v<View, PlaneView>) {
            out.Row(y)[x] = make(x, y);
        } else {
            Store(out.Row(y), x, make(x, y));
        }
    });
}

// Writes change(pixel, x, y).
template <class View, class Change>
__device__ void MapPixel(const PixelSettings& settings, const ImageView& in, const View& out, const Change& change) {
    FillPixel(settings, out, [&](int x, int y) { return change(PixelOf(in, x, y), x, y); });
}

// Writes a module's map, paint(pixel, x, y), with its key.
template <class Paint>
__device__ void PaintMapPixel(const PixelSettings& settings, const ImageView& in, const ImageView& out,
                              const Paint& paint) {
    MapPixel(settings, in, out, [&](Rgb<float> pixel, int x, int y) {
        return PaintPanel(paint(pixel, x, y), x, y, settings.overlays->key);
    });
}

}  // namespace kornavale

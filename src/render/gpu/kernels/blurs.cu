#include "render/gpu/kernels/thread_pixel.h"

namespace kornavale {
namespace {

// Each of the set's blurs of convert(value), along the row and into a plane of its own.
template <int Most, class Convert>
__device__ void BlurRows(const BlurSet<Most>& set, const ImageView& in, const Convert& convert, const PlaneStack& rows,
                         int x, int y) {
    for (int blur = 0; blur < set.count; ++blur) {
        const PlaneView channel = blur % 3 == 0 ? in.r : blur % 3 == 1 ? in.g : in.b;
        const auto valueAt = [&](int column, int row) { return convert(At<float>(channel, column, row)); };
        rows.Plane(blur).Row(y)[x] = ConvolveRow(set.kernels[blur], valueAt, x, y);
    }
}

template <int Most>
__device__ auto BlurColumns(const BlurSet<Most>& set, const PlaneStack& rows, int x, int y) {
    return [&set, &rows, x, y](int blur) { return ConvolveColumn(set.kernels[blur], rows.Plane(blur), x, y); };
}

}  // namespace

__global__ void KornavaleMtfKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView linear, ImageView out) {
    FillPixel(params, out, [&](int x, int y) { return MtfPixel(in, linear, x, y, params.sharpness, params.ws); });
}

__global__ void KornavalePrintMtfDensKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out) {
    FillPixel(params, out, [&](int x, int y) { return PrintMtfDensPixel(in, x, y, params.printSoftness); });
}

__global__ void KornavaleSepHKernel(KORNAVALE_GPU_PARAMS params, SeparableMode mode, ImageView in, PlaneStack rows) {
    VisitPixel(params.frame, [&](int x, int y) {
        if (mode == SeparableMode::Sharpness) {
            BlurRows(
                params.sharpness.blurs, in, [](float light) { return light; }, rows, x, y);
        } else if (mode == SeparableMode::PrintSoftness) {
            BlurRows(
                params.printSoftness, in, [](float density) { return Transmittance(density); }, rows, x, y);
        } else {
            rows.Plane().Row(y)[x] = HalationRowPass(in.r, x, y, params.halation);
        }
    });
}

__global__ void KornavaleSepVKernel(KORNAVALE_GPU_PARAMS params, SeparableMode mode, ImageView in, PlaneStack rows,
                                    ImageView out) {
    if (mode == SeparableMode::Sharpness) {
        MapPixel(params, in, out, [&](Rgb<float> light, int x, int y) {
            return CombineMtfLevels(light, BlurColumns(params.sharpness.blurs, rows, x, y), params.sharpness,
                                    params.ws);
        });
    } else if (mode == SeparableMode::PrintSoftness) {
        FillPixel(params, out,
                  [&](int x, int y) { return CombinePrintBlurs(BlurColumns(params.printSoftness, rows, x, y)); });
    } else {
        FillPixel(params, out.r, [&](int x, int y) { return HalationColumnPass(rows.Plane(), x, y, params.halation); });
    }
}

}  // namespace kornavale

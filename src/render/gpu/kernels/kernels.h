// The kernels. Those that take the parameter record run one thread for each pixel. A linear, luma or noise plane may
// be empty; the kernel then makes do with the picture.
#pragma once

#include <cuda_runtime.h>

#include "chain/host_frame.h"
#include "chain/pixel_settings.h"
#include "render/gpu/plane_stack.h"

namespace kornavale {

// The settings, with every pointer in them turned to a device copy.
struct KornavaleGPUParams : PixelSettings {};

// What a launch can carry from architecture 70 on, and enough of it for the arguments beside the record.
inline constexpr std::size_t KERNEL_ARGUMENT_LIMIT = 32764;
inline constexpr std::size_t ROOM_FOR_OTHER_ARGUMENTS = 2048;
static_assert(sizeof(KornavaleGPUParams) + ROOM_FOR_OTHER_ARGUMENTS <= KERNEL_ARGUMENT_LIMIT);

// Threads read the record where the launch put it. Otherwise each would make a copy as soon as it took a reference.
#define KORNAVALE_GPU_PARAMS const __grid_constant__ KornavaleGPUParams

inline constexpr int IMAGE_BLOCK_SIDE = 16;

// The two reductions run on fixed grids, whatever the frame's size.
inline constexpr int REDUCTION_BLOCK_THREADS = 256;

// The kept neighbours, as linear light.
struct KornavaleTemporalTaps {
    std::array<ImageView, MOST_NEIGHBOURS> light;
    int count = 0;
};

// What a pair of row and column kernels blurs: linear light, densities, or lumas in the first plane alone.
enum class SeparableMode { Sharpness, PrintSoftness, HalationAura };

// colour.cu: fetch and decode, and the look.
__global__ void KornavaleSeg1Kernel(KORNAVALE_GPU_PARAMS params, HostFrame source, ImageView out);
__global__ void KornavaleSeg1bKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out);

// helper_planes.cu
__global__ void KornavaleLinRgbKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView linear);
__global__ void KornavaleTnrLinKernel(KORNAVALE_GPU_PARAMS params, ImageView neighbour);
__global__ void KornavaleLumaKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma);
__global__ void KornavaleLumaLogKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma);

// denoise.cu
__global__ void KornavaleTemporalKernel(KORNAVALE_GPU_PARAMS params, ImageView in,
                                        const __grid_constant__ KornavaleTemporalTaps taps, PlaneView noise,
                                        ImageView out);
__global__ void KornavaleDenoiseKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView linear, PlaneView noise,
                                       ImageView out);

// reductions.cu: sets the flag if any word differs; leaves each block's sum.
__global__ void KornavaleTnrCmpKernel(const float* a, const float* b, std::size_t count, int* differs);
__global__ void KornavaleTnrNeffKernel(const float* values, std::size_t count, double* blockSums);

// blurs.cu
__global__ void KornavaleMtfKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView linear, ImageView out);
__global__ void KornavalePrintMtfDensKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out);
__global__ void KornavaleSepHKernel(KORNAVALE_GPU_PARAMS params, SeparableMode mode, ImageView in, PlaneStack rows);
__global__ void KornavaleSepVKernel(KORNAVALE_GPU_PARAMS params, SeparableMode mode, ImageView in, PlaneStack rows,
                                    ImageView out);

// optics.cu
__global__ void KornavaleHalationKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma, ImageView out);
__global__ void KornavaleHalationAuraKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma, PlaneView aura,
                                            ImageView out);
__global__ void KornavaleAdjacencyKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma, ImageView out);
__global__ void KornavaleAdjacencyDensKernel(KORNAVALE_GPU_PARAMS params, ImageView in, PlaneView luma,
                                             ImageView preNegative, ImageView out);
__global__ void KornavaleDiffusionKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView linear, ImageView out);
__global__ void KornavaleClarityKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out);

// film_path.cu: dye clouds; grain, negative and print; dirt and fade.
__global__ void KornavaleDyeCloudKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out);
__global__ void KornavaleSeg2aKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out);
__global__ void KornavaleSeg2bKernel(KORNAVALE_GPU_PARAMS params, ImageView in, Specks wanted, ImageView out);

// density_path.cu: the negative; dye clouds; grain and dirt; the print.
__global__ void KornavaleSeg2aNKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView preNegative, ImageView out);
__global__ void KornavaleDyeCloudDensKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView out);
__global__ void KornavaleSeg2aCKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView preNegative, ImageView out);
__global__ void KornavaleSeg2aPKernel(KORNAVALE_GPU_PARAMS params, ImageView in, ImageView preNegative, ImageView out);

// analysis.cu: a thread for each cell of the analysis grid.
__global__ void KornavaleCastCellsKernel(KORNAVALE_GPU_PARAMS params, HostFrame source, Rgb<float>* cells);

// output.cu: the output pass, and the pre-film view.
__global__ void KornavaleSeg2cKernel(KORNAVALE_GPU_PARAMS params, ImageView in, HostFrame source, HostFrame output);
__global__ void KornavaleDiagKernel(KORNAVALE_GPU_PARAMS params, HostFrame source, HostFrame output);

}  // namespace kornavale

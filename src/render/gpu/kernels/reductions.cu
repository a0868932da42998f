#include "render/gpu/kernels/kernels.h"

namespace kornavale {
namespace {

// A thread takes the value at its own number in the grid, and every one a whole grid further on.
__device__ std::size_t FirstIndex() { return blockIdx.x * blockDim.x + threadIdx.x; }
__device__ std::size_t GridStride() { return gridDim.x * blockDim.x; }

}  // namespace

__global__ void KornavaleTnrCmpKernel(const float* a, const float* b, std::size_t count, int* differs) {
    for (std::size_t i = FirstIndex(); i < count; i += GridStride()) {
        if (BitCast<std::uint32_t>(a[i]) == BitCast<std::uint32_t>(b[i])) continue;
        *differs = 1;
        return;
    }
}

__global__ void KornavaleTnrNeffKernel(const float* values, std::size_t count, double* blockSums) {
    __shared__ double sums[REDUCTION_BLOCK_THREADS];
    double sum = 0;
    for (std::size_t i = FirstIndex(); i < count; i += GridStride()) sum += values[i];
    sums[threadIdx.x] = sum;
    for (unsigned distance = REDUCTION_BLOCK_THREADS / 2; distance > 0; distance /= 2) {
        __syncthreads();
        if (threadIdx.x < distance) sums[threadIdx.x] += sums[threadIdx.x + distance];
    }
    if (threadIdx.x == 0) blockSums[blockIdx.x] = sums[0];
}

}  // namespace kornavale

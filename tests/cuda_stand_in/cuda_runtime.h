// The little of CUDA that the renderer uses, on the CPU: see stand_in.h. Every call has finished when it returns.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#ifdef __GNUC__
#define __global__ __attribute__((flatten))  // as on a GPU, and much faster than a call for every step
#else
#define __global__
#endif
#define __device__
#define __grid_constant__
// A thread of ours runs one block at a time.
#define __shared__ static thread_local

enum cudaError_t { cudaSuccess, cudaErrorStandIn };
enum cudaMemcpyKind { cudaMemcpyHostToDevice, cudaMemcpyDeviceToHost, cudaMemcpyDeviceToDevice };
using cudaStream_t = struct OpaqueStream*;
struct cudaFuncAttributes {};

struct dim3 {
    constexpr dim3(unsigned across = 1, unsigned down = 1) : x(across), y(down) {}
    unsigned x, y;
};

// With C names, so that a test build of a module can export them to its host.
extern "C" {
cudaError_t cudaMalloc(void** memory, std::size_t bytes);
cudaError_t cudaMallocAsync(void** memory, std::size_t bytes, cudaStream_t);
cudaError_t cudaFree(void* memory);
cudaError_t cudaFreeAsync(void* memory, cudaStream_t);
cudaError_t cudaMemcpy(void* to, const void* from, std::size_t bytes, cudaMemcpyKind kind);
cudaError_t cudaMemcpy2D(void* to, std::size_t toPitch, const void* from, std::size_t fromPitch, std::size_t rowBytes,
                         std::size_t rows, cudaMemcpyKind kind);
cudaError_t cudaMemset(void* to, int value, std::size_t bytes);
cudaError_t cudaMemset2D(void* to, std::size_t pitch, int value, std::size_t rowBytes, std::size_t rows);
cudaError_t cudaFuncGetAttributes(cudaFuncAttributes*, const void* kernel);
cudaError_t cudaDeviceSynchronize();
cudaError_t cudaGetLastError();
}

namespace kornavale::cuda_stand_in {

struct ThreadPlace {
    dim3 thread, block, blockSize, gridSize;
};

extern thread_local constinit ThreadPlace threadPlace;

cudaError_t Launch(dim3 grid, dim3 block, const std::function<void()>& thread);

}  // namespace kornavale::cuda_stand_in

#define threadIdx (kornavale::cuda_stand_in::threadPlace.thread)
#define blockIdx (kornavale::cuda_stand_in::threadPlace.block)
#define blockDim (kornavale::cuda_stand_in::threadPlace.blockSize)
#define gridDim (kornavale::cuda_stand_in::threadPlace.gridSize)

void __syncthreads();

template <class... Parameters>
cudaError_t cudaLaunchKernel(void (*kernel)(Parameters...), dim3 grid, dim3 block, void** arguments, std::size_t,
                             cudaStream_t) {
    const auto call = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        kernel(*static_cast<Parameters*>(arguments[Index])...);
    };
    return kornavale::cuda_stand_in::Launch(grid, block, [&call] { call(std::index_sequence_for<Parameters...>()); });
}

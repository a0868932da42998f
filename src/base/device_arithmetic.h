// The device's fast instructions, which kernels compute with in place of the CPU's polynomials. On the stand-in for
// CUDA their emulation takes their place, each as far off as the instruction may be.
#pragma once

#ifdef __CUDA_ARCH__
#define KORNAVALE_DEVICE_ARITHMETIC

namespace kornavale::device {

// --use_fast_math makes ex2, sqrt, lg2, sin and cos of these, all .approx.ftz.
__device__ inline float Exp2(float exponent) { return exp2f(exponent); }
__device__ inline float Sqrt(float value) { return sqrtf(value); }
__device__ inline float Log2(float value) { return __log2f(value); }
__device__ inline float Sine(float radians) { return __sinf(radians); }
__device__ inline float Cosine(float radians) { return __cosf(radians); }

}  // namespace kornavale::device

#elif defined(KORNAVALE_EMULATED_DEVICE)
#define KORNAVALE_DEVICE_ARITHMETIC
// On the stand-in's include path, beside its cuda_runtime.h.
#include <emulated_arithmetic.h>
#endif

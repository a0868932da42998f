// The markers that let one pixel formula serve plain C++, each CPU lane width and CUDA.
//
// Pixel functions stand between KORNAVALE_PIXEL_BEGIN and KORNAVALE_PIXEL_END, inside namespace kornavale. In a
// *_lanes.cpp file that region is compiled for one instruction set, in an inline namespace of its own, so the linker
// can never hand AVX code to a caller that has not checked for it; so are the stand-in's kernels, which compute as the
// device does. Includes and plain data stay outside the region; whatever passes lanes around must be inside.
#pragma once

#ifndef KORNAVALE_LANES
#define KORNAVALE_LANES 1
#endif

#define KORNAVALE_PRAGMA(text) _Pragma(#text)
#ifdef __clang__
#define KORNAVALE_TARGET_BEGIN(features) \
    KORNAVALE_PRAGMA(clang attribute push(__attribute__((target(features))), apply_to = function))
#define KORNAVALE_TARGET_END KORNAVALE_PRAGMA(clang attribute pop)
#else
#define KORNAVALE_TARGET_BEGIN(features) KORNAVALE_PRAGMA(GCC push_options) KORNAVALE_PRAGMA(GCC target(features))
#define KORNAVALE_TARGET_END KORNAVALE_PRAGMA(GCC pop_options)
#endif

// clang-format off
#if KORNAVALE_LANES == 16
#define KORNAVALE_PIXEL_BEGIN KORNAVALE_TARGET_BEGIN("avx2,fma,avx512f,avx512dq,avx512bw,avx512vl") inline namespace avx512 {
#define KORNAVALE_PIXEL_END } KORNAVALE_TARGET_END
#elif KORNAVALE_LANES == 8
#define KORNAVALE_PIXEL_BEGIN KORNAVALE_TARGET_BEGIN("avx2,fma") inline namespace avx2 {
#define KORNAVALE_PIXEL_END } KORNAVALE_TARGET_END
#elif KORNAVALE_LANES == 4
#define KORNAVALE_PIXEL_BEGIN inline namespace sse2 {
#define KORNAVALE_PIXEL_END }
#elif defined(KORNAVALE_EMULATED_DEVICE)
#define KORNAVALE_PIXEL_BEGIN inline namespace emulated_device {
#define KORNAVALE_PIXEL_END }
#else
#define KORNAVALE_PIXEL_BEGIN inline namespace scalar {
#define KORNAVALE_PIXEL_END }
#endif
// clang-format on

// A function that kernels may call too: no allocation, no exceptions, no containers but std::array.
#ifdef __CUDACC__
#define KORNAVALE_PIXEL __host__ __device__ inline
#else
#define KORNAVALE_PIXEL inline
#endif

// On a pixel function in which a quotient picks a cell, an index or a period, so that its last bit counts. On the
// device it stays a function of its own, which the build checks for divisions that are not rounded as IEEE asks.
// It is still inline, or each kernel file that includes it would define it again.
#ifdef __CUDACC__
#define KORNAVALE_PICKS_INTEGER __host__ __device__ __noinline__ inline
#else
#define KORNAVALE_PICKS_INTEGER KORNAVALE_PIXEL
#endif

// A constant that pixel functions index or take by reference. Device code cannot reach a plain constexpr one.
#ifdef __CUDA_ARCH__
#define KORNAVALE_TABLE [[maybe_unused]] static __device__ constexpr
#else
#define KORNAVALE_TABLE inline constexpr
#endif

// Marks a row loop: everything it calls is inlined, so that lanes stay in registers.
#if KORNAVALE_LANES > 1 && !defined(KORNAVALE_SANITIZED)
#define KORNAVALE_ROW_LOOP __attribute__((flatten))
#else
#define KORNAVALE_ROW_LOOP
#endif

// In place of KORNAVALE_PIXEL, on a template that is large and seldom called: it stays out of the row loops.
#if defined(__CUDACC__)
#define KORNAVALE_OUT_OF_LINE __host__ __device__ __noinline__
#elif KORNAVALE_LANES > 1
#define KORNAVALE_OUT_OF_LINE __attribute__((noinline)) KORNAVALE_ROW_LOOP
#else
#define KORNAVALE_OUT_OF_LINE
#endif

// The few operations on lanes that need an instruction set's own words. base/lanes.h says what each means.
#pragma once

// g++ 12 warns about the deliberately undefined operands inside its own AVX-512 header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop

#include <array>
#include <cstdint>

#include "base/pixel_code.h"

namespace kornavale {
// GCC refuses to inline the AVX intrinsics below into functions compiled without the target
// features that this switches on.
KORNAVALE_PIXEL_BEGIN

using Lanes = float __attribute__((vector_size(4 * KORNAVALE_LANES)));
using LaneInts = std::int32_t __attribute__((vector_size(4 * KORNAVALE_LANES)));
using LaneUints = std::uint32_t __attribute__((vector_size(4 * KORNAVALE_LANES)));

#if KORNAVALE_LANES == 16

// The operand order matters: the instruction returns its second operand when either is NaN, which
// is how a NaN in `value` becomes `limit`.
inline Lanes Min(Lanes value, Lanes limit) { return _mm512_min_ps(value, limit); }
inline Lanes Max(Lanes value, Lanes limit) { return _mm512_max_ps(value, limit); }
inline Lanes Sqrt(Lanes value) { return _mm512_sqrt_ps(value); }
inline Lanes Floor(Lanes value) { return _mm512_floor_ps(value); }
// NaN and values that do not fit come out as 0x80000000, the lowest int, just as in the one-lane
// form.
inline LaneInts Truncate(Lanes value) { return LaneInts(_mm512_cvttps_epi32(value)); }
// Reads only the sign bit of each lane, which suffices because a comparison sets a lane to all
// ones or all zeros.
inline bool Any(LaneInts mask) { return _mm512_movepi32_mask(__m512i(mask)) != 0; }
inline Lanes Gather(const float* values, LaneInts index) { return _mm512_i32gather_ps(__m512i(index), values, 4); }
inline LaneInts LaneNumbers(Lanes) { return LaneInts{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}; }

#elif KORNAVALE_LANES == 8

inline Lanes Min(Lanes value, Lanes limit) { return _mm256_min_ps(value, limit); }
inline Lanes Max(Lanes value, Lanes limit) { return _mm256_max_ps(value, limit); }
inline Lanes Sqrt(Lanes value) { return _mm256_sqrt_ps(value); }
inline Lanes Floor(Lanes value) { return _mm256_floor_ps(value); }
inline LaneInts Truncate(Lanes value) { return LaneInts(_mm256_cvttps_epi32(value)); }
// The cast keeps the bits as they are, so the sign bits that movemask collects are those of the
// mask.
inline bool Any(LaneInts mask) { return _mm256_movemask_ps(Lanes(mask)) != 0; }
inline Lanes Gather(const float* values, LaneInts index) { return _mm256_i32gather_ps(values, __m256i(index), 4); }
inline LaneInts LaneNumbers(Lanes) { return LaneInts{0, 1, 2, 3, 4, 5, 6, 7}; }

#else

inline Lanes Min(Lanes value, Lanes limit) { return _mm_min_ps(value, limit); }
inline Lanes Max(Lanes value, Lanes limit) { return _mm_max_ps(value, limit); }
inline Lanes Sqrt(Lanes value) { return _mm_sqrt_ps(value); }
inline LaneInts Truncate(Lanes value) { return LaneInts(_mm_cvttps_epi32(value)); }
inline bool Any(LaneInts mask) { return _mm_movemask_ps(Lanes(mask)) != 0; }
inline LaneInts LaneNumbers(Lanes) { return LaneInts{0, 1, 2, 3}; }

inline Lanes Floor(Lanes value) {
    constexpr float ALWAYS_WHOLE = 0x1p23f;
    const Lanes towardsZero = __builtin_convertvector(Truncate(value), Lanes);
    const Lanes below = towardsZero > value ? towardsZero - 1 : towardsZero;
    return Max(value, -value) < ALWAYS_WHOLE ? below : value;
}

inline Lanes Gather(const float* values, LaneInts index) {
    return Lanes{values[index[0]], values[index[1]], values[index[2]], values[index[3]]};
}

#endif

// Subtracting zero spreads the number over all lanes and keeps even -0.0, which adding zero would
// turn into 0.0.
inline Lanes Min(Lanes value, float limit) { return Min(value, limit - Lanes{}); }
inline Lanes Max(Lanes value, float limit) { return Max(value, limit - Lanes{}); }
inline LaneInts Min(LaneInts value, LaneInts limit) { return value < limit ? value : limit; }
inline LaneInts Max(LaneInts value, LaneInts limit) { return value > limit ? value : limit; }
inline LaneInts Min(LaneInts value, int limit) { return Min(value, limit - LaneInts{}); }
inline LaneInts Max(LaneInts value, int limit) { return Max(value, limit - LaneInts{}); }
inline Lanes ToFloat(LaneInts value) { return __builtin_convertvector(value, Lanes); }

// Unlike memcpy, this tells the compiler that only floats are touched.
struct __attribute__((packed, aligned(4))) UnalignedLanes {
    // The attributes lower the vector's alignment to that of a float. Through a plain Lanes
    // pointer the compiler could choose aligned moves, which fault at other addresses.
    Lanes lanes;
};
// The unnamed argument carries no data; it only lets Load name the lane type it wants.
inline Lanes LoadLanes(const float* values, Lanes) { return reinterpret_cast<const UnalignedLanes*>(values)->lanes; }
inline void Store(float* values, Lanes lanes) { reinterpret_cast<UnalignedLanes*>(values)->lanes = lanes; }

template <std::size_t Size>
inline Lanes Lookup(const std::array<float, Size>& table, LaneInts index) {
#if KORNAVALE_LANES == 16
    // A permute per 16 entries is several times faster than a gather.
    static_assert(Size % 16 == 0);
    Lanes found = {};
    for (int first = 0; first < static_cast<int>(Size); first += 16) {
        // The permute looks only at the low four bits of each index, so every block offers a
        // candidate and the next line keeps the right one. Index 37 in a table of 48 is offered
        // entries 5, 21 and 37, and ends with 37 because it is at least 32.
        const Lanes candidates = _mm512_permutexvar_ps(__m512i(index), LoadLanes(&table[first], Lanes{}));
        found = first == 0 ? candidates : (index >= first ? candidates : found);
    }
    return found;
#else
    // Here the index goes straight into an address, so it must already lie within the table.
    return Gather(table.data(), index);
#endif
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

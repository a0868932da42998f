// What pixel functions compute with. Their type F is float, or Lanes: LANE_COUNT neighbouring pixels of one row.
// DoubleLanes is twice as many, for the long chains of the colour steps (see lane_pair.h).
// Arithmetic, comparisons, && and || work on all of them, and a plain number may stand beside lanes.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "base/device_arithmetic.h"
#include "base/pixel_code.h"

#if KORNAVALE_LANES > 1
#include "base/lane_pair.h"
#endif

namespace kornavale {

inline constexpr int WIDEST_LANE_COUNT = 16;
inline constexpr int WIDEST_DOUBLE_LANES = 2 * WIDEST_LANE_COUNT;

// A short table for Lookup, padded so that the widest lanes can keep it in registers.
template <int Entries>
using LookupTable = std::array<float, (Entries + WIDEST_LANE_COUNT - 1) / WIDEST_LANE_COUNT * WIDEST_LANE_COUNT>;

KORNAVALE_PIXEL_BEGIN

#if KORNAVALE_LANES == 1
using Lanes = float;
using LaneInts = std::int32_t;
using LaneUints = std::uint32_t;
#endif

inline constexpr int LANE_COUNT = KORNAVALE_LANES;

// The type with as many lanes as T: Scalar for one, Group for LANE_COUNT.
template <class T, class Scalar, class Group>
struct SameWidth {
    using Type = std::conditional_t<std::is_arithmetic_v<T>, Scalar, Group>;
};

#if KORNAVALE_LANES == 1
using DoubleLanes = float;
#else
using DoubleLanes = LanePair<Lanes>;

template <class T, class Scalar, class Group>
struct SameWidth<LanePair<T>, Scalar, Group> {
    using Type = LanePair<Group>;
};
#endif

template <class T>
using FloatOf = typename SameWidth<T, float, Lanes>::Type;
template <class T>
using IntOf = typename SameWidth<T, std::int32_t, LaneInts>::Type;
template <class T>
using UintOf = typename SameWidth<T, std::uint32_t, LaneUints>::Type;
// What a comparison gives.
template <class T>
using MaskOf = typename SameWidth<T, bool, LaneInts>::Type;

template <class To, class From>
KORNAVALE_PIXEL To BitCast(From from) {
    return __builtin_bit_cast(To, from);
}

template <class F, class Number>
KORNAVALE_PIXEL F Splat(Number value) {
    return value - F{};
}

// Both alternatives are always worked out, so the one not taken must be harmless.
template <class Mask, class A, class B>
KORNAVALE_PIXEL auto Select(Mask mask, A whenSet, B otherwise) -> std::decay_t<decltype(mask ? whenSet : otherwise)> {
    return mask ? whenSet : otherwise;
}

// The one-lane forms of what lanes_x86.h has for each instruction set. Min and Max give `limit` for a NaN.

KORNAVALE_PIXEL float Min(float value, float limit) { return value < limit ? value : limit; }
KORNAVALE_PIXEL float Max(float value, float limit) { return value > limit ? value : limit; }
KORNAVALE_PIXEL int Min(int value, int limit) { return value < limit ? value : limit; }
KORNAVALE_PIXEL int Max(int value, int limit) { return value > limit ? value : limit; }
KORNAVALE_PIXEL float Sqrt(float value) {
#ifdef KORNAVALE_DEVICE_ARITHMETIC
    return device::Sqrt(value);
#else
    return std::sqrt(value);
#endif
}
KORNAVALE_PIXEL float Floor(float value) { return std::floor(value); }
KORNAVALE_PIXEL float ToFloat(int value) { return static_cast<float>(value); }
// For skipping work that no lane needs. A lane's result must not depend on whether it was skipped.
KORNAVALE_PIXEL bool Any(bool mask) { return mask; }
KORNAVALE_PIXEL float Gather(const float* values, int index) { return values[index]; }

// Towards zero. NaN and whatever does not fit give the lowest int, so clamp before indexing.
KORNAVALE_PIXEL int Truncate(float value) {
    return std::fabs(value) < 0x1p31f ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

template <std::size_t Size>
KORNAVALE_PIXEL float Lookup(const std::array<float, Size>& table, int index) {
    return table[index];
}

template <class Mask>
KORNAVALE_PIXEL bool All(Mask mask) {
    return !Any(!mask);
}

// Neither needs aligned memory.
template <class F>
KORNAVALE_PIXEL F Load(const float* values) {
    if constexpr (std::is_arithmetic_v<F>) {
        return *values;
    } else {
        return LoadLanes(values, F{});
    }
}
KORNAVALE_PIXEL void Store(float* values, float value) { *values = value; }

// Hints that these values will soon be loaded.
inline void Prefetch([[maybe_unused]] const float* values) {
#if KORNAVALE_LANES > 1
    __builtin_prefetch(values, 0, 2);
#endif
}

// One lane's value, for the scalar code that works beside lanes.
template <class T>
KORNAVALE_PIXEL auto LaneOf(T lanes, [[maybe_unused]] int lane) {
    if constexpr (std::is_arithmetic_v<T>) {
        return lanes;
    } else {
        return lanes[lane];
    }
}

template <class F>
inline constexpr int LANES_IN = sizeof(F) / sizeof(float);

// The frame column of each lane, when the first stands at x.
template <class F>
KORNAVALE_PIXEL IntOf<F> Columns(int x) {
    if constexpr (std::is_arithmetic_v<F>) {
        return x;
    } else {
        return x + LaneNumbers(F{});
    }
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

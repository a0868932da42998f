// The IEEE 754 16-bit float, as a storage format.
#pragma once

#include "base/lanes.h"

namespace kornavale {

inline constexpr float LARGEST_HALF = 65504;

// A half's exponent and mantissa, moved up into a float's places, fall short by the difference of the two biases.
inline constexpr int HALF_MANTISSA_GAP = 13;
inline constexpr std::uint32_t HALF_BIAS_GAP = (127 - 15) << 23;
inline constexpr std::uint32_t HALF_SIGN = 0x8000;
inline constexpr std::uint32_t HALF_INFINITY = 0x7c00;
inline constexpr std::uint32_t HALF_SMALLEST_NORMAL = 0x0400;

KORNAVALE_PIXEL_BEGIN

// Exact, and a NaN keeps its payload.
KORNAVALE_PIXEL float HalfToFloat(std::uint16_t half) {
    const std::uint32_t magnitude = half & ~HALF_SIGN;
    std::uint32_t bits = (magnitude << HALF_MANTISSA_GAP) + (magnitude < HALF_INFINITY ? 1 : 2) * HALF_BIAS_GAP;
    if (magnitude < HALF_SMALLEST_NORMAL) bits = BitCast<std::uint32_t>(static_cast<float>(magnitude) * 0x1p-24f);
    return BitCast<float>(bits | (half & HALF_SIGN) << 16);
}

// To the nearest half, ties to even. The result is always finite.
KORNAVALE_PIXEL std::uint16_t FloatToHalf(float value) {
    const std::uint32_t sign = BitCast<std::uint32_t>(value) >> 16 & HALF_SIGN;
    const float magnitude = Min(std::fabs(value), LARGEST_HALF);
    if (magnitude < 0x1p-14f) {
        // Floats just above 1/2 lie as far apart as subnormal halves, so the sum does the rounding.
        return static_cast<std::uint16_t>(sign |
                                          (BitCast<std::uint32_t>(magnitude + 0.5f) - BitCast<std::uint32_t>(0.5f)));
    }
    const std::uint32_t bits = BitCast<std::uint32_t>(magnitude) - HALF_BIAS_GAP;
    const std::uint32_t rounding = (1 << (HALF_MANTISSA_GAP - 1)) - 1 + (bits >> HALF_MANTISSA_GAP & 1);
    return static_cast<std::uint16_t>(sign | (bits + rounding) >> HALF_MANTISSA_GAP);
}

class Half {
public:
    KORNAVALE_PIXEL explicit Half(float value) : bits_(FloatToHalf(value)) {}
    KORNAVALE_PIXEL explicit operator float() const { return HalfToFloat(bits_); }

private:
    std::uint16_t bits_;
};

KORNAVALE_PIXEL_END
}  // namespace kornavale

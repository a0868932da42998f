// Elementary functions over F. On the CPU they are our own polynomials, good to about 2e-7 and harmless on NaN and
// infinity; in kernels they are the device's fast instructions.
#pragma once

#include <numbers>

#include "base/device_arithmetic.h"
#include "base/lanes.h"

namespace kornavale {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float LN_2 = std::numbers::ln2_v<float>;
inline constexpr float LOG2_E = std::numbers::log2e_v<float>;
inline constexpr float LOG2_10 = std::numbers::ln10 / std::numbers::ln2;
inline constexpr float LOG10_2 = std::numbers::ln2 / std::numbers::ln10;

// y = slope * x + offset
struct Line {
    float slope;
    float offset;
};

// The line that is 0 at `start` and 1 a `length` further on.
constexpr Line Ramp(float start, float length) { return {1 / length, -start / length}; }

template <class F>
struct SineCosine {
    F sine;
    F cosine;
};

KORNAVALE_PIXEL_BEGIN

// NaN gives `lowest`.
template <class T, class Low, class High>
KORNAVALE_PIXEL T Clamp(T value, Low lowest, High highest) {
    return Min(Max(value, lowest), highest);
}

template <class T>
KORNAVALE_PIXEL T Clamp01(T value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class F>
KORNAVALE_PIXEL F Abs(F value) {
    return BitCast<F>(BitCast<UintOf<F>>(value) & 0x7fffffffu);
}

template <class T>
KORNAVALE_PIXEL T Square(T value) {
    return value * value;
}

template <class From, class To, class Share>
KORNAVALE_PIXEL auto Mix(From from, To to, Share share) {
    return from + (to - from) * share;
}

template <class F>
KORNAVALE_PIXEL F Along(Line line, F x) {
    return x * line.slope + line.offset;
}

// Smoothstep without its clamp.
template <class F>
KORNAVALE_PIXEL F SmoothstepCubic(F t) {
    return t * t * (3.0f - 2.0f * t);
}

// Both rise from 0 at t = 0 to 1 at t = 1, and are flat outside.
template <class F>
KORNAVALE_PIXEL F Smoothstep(F t) {
    return SmoothstepCubic(Clamp01(t));
}

template <class F>
KORNAVALE_PIXEL F Smootherstep(F t) {
    t = Clamp01(t);
    return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
}

// Coefficients from the constant one upwards. They are taken in pairs, which halves the chain of dependent steps.
template <class F, class... Higher>
KORNAVALE_PIXEL F Polynomial(F x, float constant, float linear, Higher... higher) {
    if constexpr (sizeof...(higher) == 0) {
        return constant + linear * x;
    } else if constexpr (sizeof...(higher) == 1) {
        return constant + linear * x + (x * x) * (higher + ...);
    } else {
        return constant + linear * x + (x * x) * Polynomial(x, higher...);
    }
}

// Never above 2^127. NaN and very negative exponents give 2^-126. Kernels call it where the device's instruction, off
// by 2^-22 of its result, would lose too much.
template <class F>
KORNAVALE_PIXEL F Exp2Polynomial(F exponent) {
    // Adding this leaves the nearest whole number in the low bits.
    constexpr float ROUNDING_BIAS = 0x1.8p23f;
    exponent = Clamp(exponent, -126.0f, 127.0f);
    const F biased = exponent + ROUNDING_BIAS;
    const F rest = exponent - (biased - ROUNDING_BIAS);
    // Minimax over -1/2..1/2.
    const F power = Polynomial(rest, 1.0f, 0.693146978f, 0.240222421f, 0.0555073375f, 0.00967151268f, 0.00132647267f);
    return BitCast<F>(BitCast<UintOf<F>>(power) + (BitCast<UintOf<F>>(biased) << 23));
}

// Never above 2^127. NaN and very negative exponents give 2^-126, or 0 on the device.
template <class F>
KORNAVALE_PIXEL F Exp2(F exponent) {
#ifdef KORNAVALE_DEVICE_ARITHMETIC
    return device::Exp2(Clamp(exponent, -127.0f, 127.0f));
#else
    return Exp2Polynomial(exponent);
#endif
}

// Always finite: 0 gives about -127 and infinity 128. Meaningless below 0.
template <class F>
KORNAVALE_PIXEL F Log2(F value) {
#ifdef KORNAVALE_DEVICE_ARITHMETIC
    return Clamp(device::Log2(value), -127.0f, 128.0f);
#else
    constexpr std::uint32_t SQRT_HALF_BITS = 0x3f3504f3;
    const UintOf<F> bits = BitCast<UintOf<F>>(value);
    const UintOf<F> exponentBits = (bits - SQRT_HALF_BITS) & 0xff800000u;
    const F rest = BitCast<F>(bits - exponentBits) - 1.0f;
    // Minimax for log2(1 + rest) / rest, where 1 + rest lies between the square roots of 1/2 and 2.
    const F slope = Polynomial(rest, 1.44269496f, -0.721352788f, 0.480923242f, -0.360239638f, 0.287098718f,
                               -0.248876909f, 0.234042233f, -0.145811371f);
    return ToFloat(BitCast<IntOf<F>>(exponentBits) >> 23) + rest * slope;
#endif
}

template <class F>
KORNAVALE_PIXEL F Exp(F exponent) {
    return Exp2(exponent * LOG2_E);
}

template <class F>
KORNAVALE_PIXEL F Exp10(F exponent) {
    return Exp2(exponent * LOG2_10);
}

template <class F>
KORNAVALE_PIXEL F Ln(F value) {
    return Log2(value) * LN_2;
}

template <class F>
KORNAVALE_PIXEL F Log10(F value) {
    return Log2(value) * LOG10_2;
}

// Rounded as IEEE asks, which the device's fast division is not. For KORNAVALE_PICKS_INTEGER functions.
template <class F, class Divisor>
KORNAVALE_PIXEL F RoundedQuotient(F dividend, Divisor divisor) {
#ifdef __CUDA_ARCH__
    return __fdiv_rn(dividend, divisor);
#else
    return dividend / divisor;
#endif
}

// For a base of at least 0. A base of 0 counts as 2^-127, which matters only for exponents near 0.
template <class F, class Exponent>
KORNAVALE_PIXEL F Pow(F base, Exponent exponent) {
    return Exp2(Log2(base) * exponent);
}

// For a power of a base near 1 that is then compared with a constant near it, as in the steep curves of HDR video.
template <class F, class Exponent>
KORNAVALE_PIXEL F PowWithFullExp2(F base, Exponent exponent) {
    return Exp2Polynomial(Log2(base) * exponent);
}

// For angles of up to some hundred turns. Kernels call it where the device's instructions, off by 2^-21, would move a
// value that picks an integer.
template <class F>
KORNAVALE_PIXEL SineCosine<F> SinCosPolynomial(F radians) {
    // A quarter turn in two parts, the first short enough for its multiples to be exact.
    constexpr float QUARTER_TURN_HEAD = 1.5703125f;
    constexpr float QUARTER_TURN_TAIL = std::numbers::pi / 2 - QUARTER_TURN_HEAD;
    const F quarters = Floor(radians * (2 / PI) + 0.5f);
    const F rest = radians - quarters * QUARTER_TURN_HEAD - quarters * QUARTER_TURN_TAIL;
    // Minimax over an eighth of a turn either way.
    const F sine = rest * Polynomial(rest * rest, 1.0f, -0.166666549f, 0.00833217815f, -0.000195172989f);
    const F cosine = Polynomial(rest * rest, 1.0f, -0.499998948f, 0.0416562946f, -0.00135978229f);

    const IntOf<F> quadrant = Truncate(quarters);
    const auto turnedOnce = (quadrant & 1) != 0;
    const F halfTurnSign = Select((quadrant & 2) != 0, Splat<F>(-1.0f), Splat<F>(1.0f));
    return {halfTurnSign * Select(turnedOnce, cosine, sine), halfTurnSign * Select(turnedOnce, -sine, cosine)};
}

// For angles of up to some hundred turns.
template <class F>
KORNAVALE_PIXEL SineCosine<F> SinCos(F radians) {
#ifdef KORNAVALE_DEVICE_ARITHMETIC
    return {device::Sine(radians), device::Cosine(radians)};
#else
    return SinCosPolynomial(radians);
#endif
}

// Rounded as IEEE asks, which the device's fast square root is not, for the same reason.
template <class F>
KORNAVALE_PIXEL F RoundedSqrt(F value) {
#ifdef __CUDA_ARCH__
    return __fsqrt_rn(value);
#elif defined(KORNAVALE_DEVICE_ARITHMETIC)
    return std::sqrt(value);
#else
    return Sqrt(value);
#endif
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

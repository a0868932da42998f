// The device's fast instructions on the CPU, each off by as much as it may be: the exact result moved by the largest
// error the instruction is documented to have, up or down as a hash of the argument decides. Denormals are flushed.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kornavale::device {
namespace emulation {

inline constexpr float SMALLEST_NORMAL = 0x1p-126f;

// +1 or -1, as if at random but the same for the same argument.
inline float ErrorSign(float argument) {
    const std::uint32_t mixed = std::bit_cast<std::uint32_t>(argument) * 0x9e3779b1u;
    return (mixed >> 31) != 0 ? 1.0f : -1.0f;
}

inline float Flushed(float value) { return std::fabs(value) < SMALLEST_NORMAL ? 0.0f : value; }

// The reduction of a large angle to a turn costs accuracy in proportion to the angle.
inline float TurnError(float radians) {
    return 0x1p-21f * std::fmax(1.0f, std::fabs(radians) / std::numbers::pi_v<float>);
}

}  // namespace emulation

// Relative error 2^-22.
inline float Exp2(float exponent) {
    const float exact = std::exp2(emulation::Flushed(exponent));
    return emulation::Flushed(exact + exact * (emulation::ErrorSign(exponent) * 0x1p-22f));
}

// Relative error 2^-23.
inline float Sqrt(float value) {
    const float exact = std::sqrt(emulation::Flushed(value));
    return exact + exact * (emulation::ErrorSign(value) * 0x1p-23f);
}

// Absolute error 2^-22 from 1/2 to 2, and 2 units in the last place beyond.
inline float Log2(float value) {
    const float exact = std::log2(emulation::Flushed(value));
    return exact + emulation::ErrorSign(value) * 0x1p-22f * std::fmax(1.0f, std::fabs(exact));
}

// Absolute error 2^-21 over a half turn either way, growing with the angle beyond.
inline float Sine(float radians) {
    return emulation::Flushed(std::sin(radians) + emulation::ErrorSign(radians) * emulation::TurnError(radians));
}

inline float Cosine(float radians) {
    return emulation::Flushed(std::cos(radians) - emulation::ErrorSign(radians) * emulation::TurnError(radians));
}

}  // namespace kornavale::device

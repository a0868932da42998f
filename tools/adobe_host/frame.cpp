/*
 * Converts pictures to the byte layouts of After Effects and Premiere, and back. Both directions
 * walk the frame through ForEachChannel, which alone knows the channel order and the row stride,
 * while Store and Load turn one channel into bytes and back. Half floats are computed here
 * arithmetically, from steps and powers of two.
 */
#include "adobe_host/frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kornavale::adobe_host {
namespace {

using enum ae::PixelFormat;

constexpr int HALF_SIGN = 0x8000;
constexpr int HALF_STEPS = 1024;         // within one power of two
constexpr int HALF_SMALLEST_STEP = -24;  // as a power of two

// For finite values that a half float can hold.
std::uint16_t ToHalf(float value) {
    // How often the smallest step, 2^-24, must double so that the value takes 1024 to 2047 steps.
    // For 1.0 it is 14. Zero and very small values are held at 0 doublings.
    const int doublings = std::max(std::ilogb(std::abs(value) / HALF_STEPS), HALF_SMALLEST_STEP) - HALF_SMALLEST_STEP;
    const long steps = std::lrint(std::ldexp(std::abs(value), -HALF_SMALLEST_STEP - doublings));
    // The steps include the leading 1024, so adding them also raises the exponent: 1.0 is 14 *
    // 1024 + 1024 = 0x3C00. Steps that round up to 2048 carry into the next power of two by the
    // same sum.
    return static_cast<std::uint16_t>((value < 0 ? HALF_SIGN : 0) + doublings * HALF_STEPS + steps);
}

float FromHalf(std::uint16_t bits) {
    const int magnitude = bits % HALF_SIGN;
    // Undoes ToHalf: 0x3C00 is 15360, hence 14 doublings and 1024 steps, which is 1.0. Below 2048
    // the steps stand alone.
    const int doublings = std::max(magnitude / HALF_STEPS - 1, 0);
    const float value =
        std::ldexp(static_cast<float>(magnitude - doublings * HALF_STEPS), HALF_SMALLEST_STEP + doublings);
    return bits >= HALF_SIGN ? -value : value;
}

template <class Stored>
void Put(std::byte* place, Stored value) {
    // Copied bytewise, since a place in the byte buffer is not an object of the stored type.
    std::memcpy(place, &value, sizeof value);
}

template <class Stored>
Stored Take(const std::byte* place) {
    Stored value;
    std::memcpy(&value, place, sizeof value);
    return value;
}

// Integer formats clamp to 0..1, as a larger value would wrap in the cast; float formats keep
// highlights and negatives. Full scale at 16 bits is 32768, so 0.5 is stored as 16384.
void Store(std::byte* place, ae::PixelFormat format, float value) {
    switch (format) {
        case Argb8: return Put(place, static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)));
        case Argb16: return Put(place, static_cast<std::uint16_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 32768)));
        case GpuBgraHalf: return Put(place, ToHalf(value));
        default: return Put(place, value);
    }
}

float Load(const std::byte* place, ae::PixelFormat format) {
    switch (format) {
        case Argb8: return Take<std::uint8_t>(place) / 255.0f;
        case Argb16: return Take<std::uint16_t>(place) / 32768.0f;
        case GpuBgraHalf: return FromHalf(Take<std::uint16_t>(place));
        default: return Take<float>(place);
    }
}

// Calls visit(x, y, channel of the picture, offset in the frame's bytes).
template <class Visit>
void ForEachChannel(const Frame& frame, const Visit& visit) {
    const bool alphaFirst = frame.format == Argb8 || frame.format == Argb16 || frame.format == ArgbFloat;
    // The picture's channels as they lie in memory: alpha, red, green, blue, or else blue, green,
    // red, alpha.
    const std::array order = alphaFirst ? std::array{3, 0, 1, 2} : std::array{2, 1, 0, 3};
    const int channelBytes = BytesPerPixel(frame.format) / 4;
    for (int y = 0; y < frame.size.height; ++y) {
        // Starts afresh from the stride on each row, which skips the padding.
        std::size_t offset = static_cast<std::size_t>(y) * frame.rowBytes;
        for (int x = 0; x < frame.size.width; ++x) {
            for (const int channel : order) {
                visit(x, y, channel, offset);
                offset += channelBytes;
            }
        }
    }
}

}  // namespace

int BytesPerPixel(ae::PixelFormat format) {
    if (format == Argb8) return 4;
    return format == Argb16 || format == GpuBgraHalf ? 8 : 16;
}

// The members are initialised in the order they are declared, so rowBytes can use size and format,
// and bytes can use rowBytes. A row of 1920 pixels in Argb8 takes 1921 * 4 = 7684 bytes.
Frame::Frame(const Picture& picture, ae::PixelFormat pixelFormat)
    : format(pixelFormat),
      size(picture.size),
      rowBytes((size.width + 1) * BytesPerPixel(format)),
      bytes(static_cast<std::size_t>(rowBytes) * size.height) {
    ForEachChannel(*this, [&](int x, int y, int channel, std::size_t offset) {
        Store(&bytes[offset], format, picture.At(x, y)[channel]);
    });
}

Picture Frame::ToPicture() const {
    Picture picture(size);
    ForEachChannel(*this, [&](int x, int y, int channel, std::size_t offset) {
        picture.At(x, y)[channel] = Load(&bytes[offset], format);
    });
    return picture;
}

}  // namespace kornavale::adobe_host

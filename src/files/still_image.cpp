#include "files/still_image.h"

#include <cmath>

namespace kornavale {
namespace {

using HalfBgraLayout = HostLayout<std::uint16_t, 1, 2, 1, 0, 3>;

// Infinity becomes the largest half, and NaN 0.
float StillHalfToFloat(std::uint16_t half) {
    const int exponent = half >> 10 & 0x1F;
    const int fraction = half & 0x3FF;
    const float sign = half & 0x8000 ? -1.0f : 1.0f;
    if (exponent == 0x1F) return fraction == 0 ? sign * 65504 : 0;
    return sign * std::ldexp(static_cast<float>(exponent == 0 ? 2 * fraction : 0x400 + fraction), exponent - 25);
}

std::uint16_t SampleOf(float level) { return static_cast<std::uint16_t>(Clamp01(level) * 65535 + 0.5f); }
std::uint16_t SampleOf(std::uint8_t code) { return code * 257; }
// White is 32768.
std::uint16_t SampleOf(std::uint16_t code) {
    return static_cast<std::uint16_t>((std::min<std::uint32_t>(code, 32768) * 65535 + 16384) >> 15);
}

template <class Layout, class ToSample>
StillImage Convert(const HostFrame& frame, ToSample toSample) {
    StillImage image = {frame.size};
    image.samples.reserve(std::size_t{3} * frame.size.width * frame.size.height);
    for (int y = 0; y < frame.size.height; ++y) {
        for (int x = 0; x < frame.size.width; ++x) {
            const auto* pixel = PixelAddress<Layout>(frame, x, y);
            for (const int channel : {Layout::RED, Layout::GREEN, Layout::BLUE}) {
                image.samples.push_back(toSample(pixel[channel]));
            }
        }
    }
    return image;
}

}  // namespace

StillImage StillPixelConverter(const HostFrame& frame, bool halfFloat) {
    if (halfFloat) {
        return Convert<HalfBgraLayout>(frame, [](std::uint16_t half) { return SampleOf(StillHalfToFloat(half)); });
    }
    return WithLayout(frame.format, [&]<class Layout>(Layout) {
        return Convert<Layout>(frame, [](typename Layout::Channel channel) { return SampleOf(channel); });
    });
}

}  // namespace kornavale

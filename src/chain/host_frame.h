// A picture in the host's memory and layout, and how one pixel of it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "base/geometry.h"
#include "base/half.h"
#include "base/rgb.h"
#include "stages/gate_weave.h"

namespace kornavale {

// Half floats come only in device memory, and in what is read back from it.
enum class HostPixelFormat { Argb8, Argb16, ArgbFloat, BgraFloat, RgbaFloat, BgraHalf };

// Without pixels it stands for a frame that the host did not supply.
struct HostFrame {
    void* pixels = nullptr;       // the top row
    std::ptrdiff_t rowBytes = 0;  // negative when the image is stored bottom-up
    HostPixelFormat format = HostPixelFormat::RgbaFloat;
    FrameSize size;

    constexpr explicit operator bool() const { return pixels != nullptr; }
};

inline constexpr int HOST_CHANNELS = 4;

// A format as a type: what a channel is stored as, the value that means 1, and each channel's place in a pixel.
template <class Stored, int FullScale, int Red, int Green, int Blue, int Alpha>
struct HostLayout {
    using Channel = Stored;
    static constexpr float FULL_SCALE = FullScale;
    static constexpr int RED = Red, GREEN = Green, BLUE = Blue, ALPHA = Alpha;
};

KORNAVALE_PIXEL_BEGIN

// Calls the function with the HostLayout of a format that the CPU renders.
template <class Function>
KORNAVALE_PIXEL auto WithCpuLayout(HostPixelFormat format, const Function& function) {
    switch (format) {
        case HostPixelFormat::Argb8: return function(HostLayout<std::uint8_t, 255, 1, 2, 3, 0>{});
        case HostPixelFormat::Argb16: return function(HostLayout<std::uint16_t, 32768, 1, 2, 3, 0>{});
        case HostPixelFormat::ArgbFloat: return function(HostLayout<float, 1, 1, 2, 3, 0>{});
        case HostPixelFormat::BgraFloat: return function(HostLayout<float, 1, 2, 1, 0, 3>{});
        default: return function(HostLayout<float, 1, 0, 1, 2, 3>{});
    }
}

// The same for any format.
template <class Function>
KORNAVALE_PIXEL auto WithLayout(HostPixelFormat format, const Function& function) {
    if (format == HostPixelFormat::BgraHalf) return function(HostLayout<Half, 1, 2, 1, 0, 3>{});
    return WithCpuLayout(format, function);
}

KORNAVALE_PIXEL int PixelBytes(HostPixelFormat format) {
    return WithLayout(format,
                      []<class Layout>(Layout) { return HOST_CHANNELS * int{sizeof(typename Layout::Channel)}; });
}

template <class Layout>
KORNAVALE_PIXEL typename Layout::Channel* PixelAddress(const HostFrame& frame, int x, int y) {
    void* row = static_cast<std::byte*>(frame.pixels) + y * frame.rowBytes;
    return static_cast<typename Layout::Channel*>(row) + std::ptrdiff_t{x} * HOST_CHANNELS;
}

inline HostFrame PartOf(const HostFrame& frame, Rect part) {
    const std::ptrdiff_t offset = part.top * frame.rowBytes + std::ptrdiff_t{part.left} * PixelBytes(frame.format);
    return {
        static_cast<std::byte*>(frame.pixels) + offset, frame.rowBytes, frame.format, {part.Width(), part.Height()}};
}

// The channels may also be weighted sums of stored ones.
template <class Layout, class Channel>
KORNAVALE_PIXEL Rgb<float> ReadPixel(const Channel* pixel) {
    return Rgb<float>{float(pixel[Layout::RED]), float(pixel[Layout::GREEN]), float(pixel[Layout::BLUE])} /
           Layout::FULL_SCALE;
}

// Hosts never see a NaN or an infinity from us.
template <class F>
KORNAVALE_PIXEL Rgb<F> MadeFinite(const Rgb<F>& pixel) {
    constexpr float LARGEST = std::numeric_limits<float>::max();
    return PerChannel([](F value) { return Select(value == value, Clamp(value, -LARGEST, LARGEST), 0.0f); }, pixel);
}

// Writes a finite colour. Alpha is never computed, only carried over from the source's pixel.
template <class Layout, class Channel>
KORNAVALE_PIXEL void WritePixel(Channel* pixel, Rgb<float> colour, const Channel* sourcePixel) {
    if constexpr (std::is_integral_v<Channel>) {
        colour = Clamp(colour * Layout::FULL_SCALE + 0.5f, 0.0f, Layout::FULL_SCALE);
    }
    const Channel alpha = sourcePixel[Layout::ALPHA];
    pixel[Layout::RED] = static_cast<Channel>(colour.r);
    pixel[Layout::GREEN] = static_cast<Channel>(colour.g);
    pixel[Layout::BLUE] = static_cast<Channel>(colour.b);
    pixel[Layout::ALPHA] = alpha;
}

// For a position inside the frame.
KORNAVALE_PIXEL Rgb<float> FetchHostPixel(const HostFrame& frame, int x, int y) {
    return WithLayout(frame.format,
                      [&]<class Layout>(Layout) { return ReadPixel<Layout>(PixelAddress<Layout>(frame, x, y)); });
}

template <class Layout>
KORNAVALE_PIXEL Rgb<float> WeaveFetch(const HostFrame& frame, const GateWeavePlan& weave, int x, int y) {
    const auto [width, height] = frame.size;
    const LanczosTaps columns = weave.across.TapsAt(x, width);
    const LanczosTaps rows = weave.down.TapsAt(y, height);
    Rgb<float> sum = {};
    for (int j = 0; j < LANCZOS_TAPS; ++j) {
        const int row = Clamp(rows.first + j, 0, height - 1);
        for (int i = 0; i < LANCZOS_TAPS; ++i) {
            const auto* pixel = PixelAddress<Layout>(frame, Clamp(columns.first + i, 0, width - 1), row);
            sum += ReadPixel<Layout>(pixel) * (rows.weights[j] * columns.weights[i]);
        }
    }
    return sum;
}

// The pixel as it lies in the gate.
KORNAVALE_PIXEL Rgb<float> FetchSourcePixel(const HostFrame& frame, const GateWeavePlan& weave, int x, int y) {
    if (!weave.active) return FetchHostPixel(frame, x, y);
    return WithLayout(frame.format, [&]<class Layout>(Layout) { return WeaveFetch<Layout>(frame, weave, x, y); });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

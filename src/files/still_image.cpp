/*
 * Turns a host frame into tightly packed 16-bit RGB, choosing the layout once for the frame and
 * the scaling to 0..65535 by the type of its channels.
 */
#include "files/still_image.h"

#include <algorithm>

namespace kornavale {
namespace {

std::uint16_t SampleOf(float level) { return static_cast<std::uint16_t>(Clamp01(level) * 65535 + 0.5f); }
std::uint16_t SampleOf(Half level) { return SampleOf(static_cast<float>(level)); }
// Repeats the byte in both halves of the sample, so 255 gives 65535 and 0 stays 0.
std::uint16_t SampleOf(std::uint8_t code) { return code * 257; }
// White is 32768.
std::uint16_t SampleOf(std::uint16_t code) {
    // Adding half the divisor rounds to nearest: 16384 gives 32768, and 32768 gives 65535. Without
    // the cap a code above white would wrap round in 16 bits.
    return static_cast<std::uint16_t>((std::min<std::uint32_t>(code, 32768) * 65535 + 16384) >> 15);
}

template <class Layout>
StillImage Convert(const HostFrame& frame) {
    StillImage image = {frame.size};
    image.samples.reserve(std::size_t{3} * frame.size.width * frame.size.height);
    for (int y = 0; y < frame.size.height; ++y) {
        for (int x = 0; x < frame.size.width; ++x) {
            const auto* pixel = PixelAddress<Layout>(frame, x, y);
            for (const int channel : {Layout::RED, Layout::GREEN, Layout::BLUE}) {
                image.samples.push_back(SampleOf(pixel[channel]));
            }
        }
    }
    return image;
}

}  // namespace

StillImage StillPixelConverter(const HostFrame& frame) {
    return WithLayout(frame.format, [&]<class Layout>(Layout) { return Convert<Layout>(frame); });
}

}  // namespace kornavale

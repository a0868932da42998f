/*
 * Checks how the CPU renderer reads and writes the host's pixel formats, by rendering frames of
 * one flat colour. ExpectRenders builds the frame, renders it and compares each stored channel, so
 * the arrays in the tests are in the format's own channel order, alpha included.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "support/direct_render.h"

namespace kornavale {
namespace {

// Without a camera, a film look or an output transform, this contrast is all that happens: 0.336 + 2 (x - 0.336).
constexpr char DOUBLE_CONTRAST[] = "size=37x3 p428=1 p426=1 p2=1 p338=2 ";

template <class Channel>
using Pixel = std::array<Channel, HOST_CHANNELS>;

// A frame of one colour, stored bottom-up with padded rows, must come out as one colour with the padding untouched.
template <class Channel>
void ExpectRenders(HostPixelFormat format, std::string_view words, Pixel<Channel> from, Pixel<Channel> expected) {
    RenderSettings settings = SettingsOf(words);
    const auto [width, height] = settings.frame;
    const int pitch = width + 1;
    constexpr Pixel<Channel> UNTOUCHED = {7, 7, 7, 7};
    std::vector source(pitch * height, from);
    std::vector output(pitch * height, UNTOUCHED);
    const auto frameOf = [&](std::vector<Pixel<Channel>>& pixels) {
        // The frame starts at the last stored row, and the negative row step walks back to the
        // first. The last pixel of each stored row is padding.
        return HostFrame{&pixels[pixels.size() - pitch], -pitch * PixelBytes(format), format, settings.frame};
    };
    settings.source = frameOf(source);
    ASSERT_EQ(RenderFullFrameCpu(settings, frameOf(output)), Status::Ok);
    for (int i = 0; i < pitch * height; ++i) {
        for (int channel = 0; channel < HOST_CHANNELS; ++channel) {
            ASSERT_NEAR(output[i][channel], (i % pitch < width ? expected : UNTOUCHED)[channel], 1e-5) << i;
        }
    }
}

TEST(HostFormats, AreReadAndWrittenInTheirOwnOrderAndScale) {
    for (const std::string weave : {"", "p71=1 p72=0.5"}) {
        const std::string words = DOUBLE_CONTRAST + weave;
        // 100 is 0.3922 of 255; the contrast makes it 0.4483, stored as 114, while 250 and 10
        // leave the range and are clipped. In 16 bits full scale is 32768, so 16384 is 0.5 and
        // becomes 0.664, or 21758. Floats keep values outside 0 to 1.
        ExpectRenders<std::uint8_t>(HostPixelFormat::Argb8, words, {9, 250, 100, 10}, {9, 255, 114, 0});
        ExpectRenders<std::uint16_t>(HostPixelFormat::Argb16, words, {9, 32768, 16384, 100}, {9, 32768, 21758, 0});
        ExpectRenders<float>(HostPixelFormat::ArgbFloat, words, {0.3f, 1, 0.5f, 0}, {0.3f, 1.664f, 0.664f, -0.336f});
    }
}

TEST(HostFormats, TellRedFromBlue) {
    constexpr char BLACK_AND_WHITE[] = "size=20x2 p428=1 p426=1 p336=1 p390=11 p3=0 p25=0";
    // Red weighs 0.2126, which is 54 of 255. Blue weighs 0.0722, so a swapped order would give 18.
    ExpectRenders<std::uint8_t>(HostPixelFormat::Argb8, BLACK_AND_WHITE, {9, 255, 0, 0}, {9, 54, 54, 54});
    ExpectRenders<float>(HostPixelFormat::BgraFloat, BLACK_AND_WHITE, {1, 0, 0, 2}, {0.0722f, 0.0722f, 0.0722f, 2});
    ExpectRenders<float>(HostPixelFormat::RgbaFloat, BLACK_AND_WHITE, {1, 0, 0, 2}, {0.2126f, 0.2126f, 0.2126f, 2});
}

TEST(HostFormats, NeverReceiveANanOrAnInfinity) {
    using Limits = std::numeric_limits<float>;
    // Floats this large lie much further apart than the tolerance, so the limits must be met
    // exactly.
    ExpectRenders<float>(HostPixelFormat::RgbaFloat, DOUBLE_CONTRAST,
                         {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 1},
                         {0, Limits::max(), Limits::lowest(), 1});
}

}  // namespace
}  // namespace kornavale

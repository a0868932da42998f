/*
 * Computes each sample of a test frame from its place, channel and frame number alone, with no
 * state kept between calls. ChartFrame scales a pixel to chart units, ChartLevel finds what is
 * drawn there, and WithNoise adds a hashed offset and brings the level to 0 to 1.
 */
#include "pictures/chart.h"

#include <algorithm>
#include <cstdlib>

namespace kornavale {
namespace {

// Places are u across and v down the chart, whatever the frame size. Levels are in thousandths.
constexpr int CHART_WIDTH = 6000;
constexpr int CHART_HEIGHT = 1000;
constexpr int PATCHES_TOP = 200;
constexpr int LAMPS_TOP = 450;
constexpr int STRIPES_TOP = 800;

constexpr int PATCHES[12][3] = {{760, 590, 510}, {450, 320, 260}, {380, 480, 610}, {340, 420, 260},
                                {830, 490, 170}, {220, 240, 590}, {690, 210, 230}, {270, 580, 280},
                                {900, 780, 120}, {730, 340, 580}, {30, 520, 630},  {950, 950, 940}};

// Six lamps, each larger than the last, white to warm.
int LampLevel(int u, int v, int channel) {
    const int number = u / 1000;
    // A step of u is much narrower than one of v; the division keeps lamps nearly round on a 16:9
    // frame.
    const int across = (u % 1000 - 500) / 3;
    const int down = v - 625;
    const int radius = 20 + number * 12;
    // The factor of 4000 with the clamp gives a flat core and a soft rim: for radius 20, a squared
    // distance of 300 still gives 1000, and 400 gives 0.
    const int glow = std::clamp((radius * radius - across * across - down * down) * 4000 / (radius * radius), 0, 1000);
    return std::max(120 + 30 * channel, glow - glow * channel * (number % 3) / 12);
}

int ChartLevel(int u, int v, int channel, int frame) {
    // Moves 40 units a frame and starts over after 16. It is tested first because it lies across
    // two bands.
    const bool inSquare = std::abs(u - 3000 - frame % 16 * 40) < 150 && std::abs(v - LAMPS_TOP) < 45;
    if (inSquare) return 640 - 110 * channel;
    if (v < PATCHES_TOP) return u / 6;
    if (v < LAMPS_TOP) return PATCHES[u / 500][channel];
    if (v < STRIPES_TOP) return LampLevel(u, v, channel);
    // Stripes widen from 6 units at the left to 45 at the right.
    return (u / (6 + u / 150) % 2 ? 560 : 330) + (channel - 1) * (v - 900);
}

float WithNoise(int level, std::uint32_t hash) {
    constexpr int STEPS_PER_LEVEL = 64;
    constexpr int WHITE = 1000 * STEPS_PER_LEVEL;
    constexpr int MOST_NOISE = 384;
    // From -384 to 384, which is 6 levels either way.
    const int noise = static_cast<int>(hash % (2 * MOST_NOISE + 1)) - MOST_NOISE;
    return static_cast<float>(std::clamp(level * STEPS_PER_LEVEL + noise, 0, WHITE)) / WHITE;
}

}  // namespace

Picture ChartFrame(FrameSize size, int frame) {
    Picture picture(size);
    for (int y = 0; y < size.height; ++y) {
        const int v = static_cast<int>(std::int64_t{y} * CHART_HEIGHT / size.height);
        for (int x = 0; x < size.width; ++x) {
            const int u = static_cast<int>(std::int64_t{x} * CHART_WIDTH / size.width);
            Picture::Pixel& pixel = picture.At(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                const std::uint32_t seed = Scramble(static_cast<std::uint32_t>(frame) * 3 + channel);
                pixel[channel] = WithNoise(ChartLevel(u, v, channel, frame), Scramble(seed + y * 65537u + x));
            }
        }
    }
    return picture;
}

}  // namespace kornavale

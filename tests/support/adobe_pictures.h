// For comparing a render in one of After Effects' or Premiere's pixel formats with a float one.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "adobe_host/frame.h"
#include "pictures/chart.h"

namespace kornavale::adobe_host {

inline Picture RoundedTo(ae::PixelFormat format, const Picture& picture) { return Frame(picture, format).ToPicture(); }

// The chart with an alpha that varies, in values that the format can hold.
inline auto ChartIn(ae::PixelFormat format) {
    return [format](FrameSize size, int frame) {
        Picture picture = ChartFrame(size, frame);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i][3] = i % 7 / 6.0f;
        return RoundedTo(format, picture);
    };
}

// Over all four channels.
inline float LargestDifference(const Picture& a, const Picture& b) {
    float largest = 0;
    for (std::size_t i = 0; i < a.pixels.size() * 4; ++i) {
        const float difference = std::abs(a.pixels[i / 4][i % 4] - b.pixels.at(i / 4)[i % 4]);
        largest = std::isnan(difference) ? std::numeric_limits<float>::infinity() : std::max(largest, difference);
    }
    return largest;
}

}  // namespace kornavale::adobe_host

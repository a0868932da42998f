// For holding a CPU pass against the one-pixel function that kernels call.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/lane_width.h"
#include "platform/planes.h"
#include "support/direct_render.h"

namespace kornavale {

// Words with which DaVinci Intermediate code values reach the stages, and the output, as they are.
inline const std::string IN_WORKING_SPACE = "p428=1 p426=1 p2=1 ";

// `count` planes of valueAt(x, y, plane).
template <class ValueAt>
Planes PlanesOf(FrameSize size, int count, const ValueAt& valueAt) {
    Planes planes(size, count);
    for (int channel = 0; channel < count; ++channel) {
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) planes.Plane(channel).Row(y)[x] = valueAt(x, y, channel);
        }
    }
    return planes;
}

inline Planes PlanesOf(const Picture& picture) {
    return PlanesOf(picture.size, 3, [&](int x, int y, int channel) { return picture.At(x, y)[channel]; });
}

// The most pixels, at any lane width, in which the render departs from pixelAt(x, y).
template <class PixelAt>
int PixelsDepartingFrom(RenderSettings& settings, const Picture& source, const PixelAt& pixelAt) {
    Picture expected(source.size);
    for (int y = 0; y < source.size.height; ++y) {
        for (int x = 0; x < source.size.width; ++x) {
            const Rgb<float> pixel = pixelAt(x, y);
            expected.At(x, y) = {pixel.r, pixel.g, pixel.b, 1};
        }
    }
    int most = 0;
    for (const int width : COMPILED_LANE_WIDTHS) {
        if (!UseLaneWidth(width)) continue;
        const Picture rendered = RenderDirectly(settings, source);
        int departing = 0;
        for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
            departing += !std::ranges::equal(rendered.pixels[i], expected.pixels[i],
                                             [](float a, float b) { return std::abs(a - b) < 5e-5f; });
        }
        most = std::max(most, departing);
    }
    return most;
}

}  // namespace kornavale

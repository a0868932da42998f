// A finished frame as the still writers take it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "chain/host_frame.h"

namespace kornavale {

struct StillImage {
    FrameSize size;
    std::vector<std::uint16_t> samples;  // red, green and blue of each pixel, top row first

    std::span<const std::uint16_t> Row(int y) const {
        const std::size_t length = std::size_t{3} * size.width;
        return std::span(samples).subspan(y * length, length);
    }
};

StillImage StillPixelConverter(const HostFrame& frame);

}  // namespace kornavale

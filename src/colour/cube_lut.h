// A user's 3D look-up table, applied after the output transform.
#pragma once

#include <cstdint>
#include <vector>

#include "base/rgb.h"

namespace kornavale {

// How to read a table. Plain data, so that it can go to a kernel by value.
struct CubeLut {
    int size = 0;  // nodes along each axis; 0 when there is no LUT
    Rgb<float> domainMinimum = {};
    Rgb<float> scale = {};  // nodes per unit of input
    float mix = 1;
};

// 48 bits of the hash of a .cube file: all that a project keeps of its LUT. 0 is no LUT.
using LutContentId = std::uint64_t;

// Never changed once it is in the cache. Renders share it, so it outlives its eviction for as long as they need it.
struct LoadedLut {
    CubeLut header;
    std::vector<float> table;  // red, green and blue of each node; the red index runs fastest, then green
    LutContentId id = 0;
    std::uint32_t loadSerial = 0;  // new with every load; names the copies on the GPU
};

}  // namespace kornavale

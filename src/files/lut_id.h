// A LUT is known by its content, so that a project finds it again wherever the file has gone.
#pragma once

#include <string_view>

#include "colour/cube_lut.h"

namespace kornavale {

// Never 0.
LutContentId LutContentIdOf(std::string_view fileBytes);

// An id as the sliders "LUT Id A" and "LUT Id B" hold it: 24 bits each, which a host that keeps floats keeps exactly.
struct LutIdHalves {
    double upper = 0;
    double lower = 0;
};

LutIdHalves SplitLutId(LutContentId id);

// Each half is rounded and kept within its 24 bits; NaN counts as 0.
LutContentId JoinLutId(LutIdHalves halves);

}  // namespace kornavale

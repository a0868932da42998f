// Whether a still picture comes out otherwise on every frame. A host that is told no may render a still only once.
#pragma once

#include <vector>

#include "params/host_param_array.h"

namespace kornavale {

bool LookVariesByFrame(const HostParamArray& params);

// The controls that the answer rests on, in the order of first use, so that a host can ask again when one changes.
std::vector<Param> FrameVaryingControls();

}  // namespace kornavale

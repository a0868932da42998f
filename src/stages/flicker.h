// Flicker: the exposure of the whole frame changes from one frame to the next.
#pragma once

#include "colour/working_space.h"

namespace kornavale {

class HostParamArray;

struct FlickerPlan {
    bool on = false;
    Rgb<float> gains = {1, 1, 1};
};

// A frame rate that makes no sense counts as 24.
FlickerPlan SetupFlicker(const HostParamArray& params, int frameNumber, float frameRate);

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL Rgb<F> ApplyFlicker(const Rgb<F>& pixel, const FlickerPlan& flicker, const WorkingSpacePlan& ws) {
    return flicker.on ? EncodeLight(DecodeLight(pixel, ws) * flicker.gains, ws) : pixel;
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

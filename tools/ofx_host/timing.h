#pragma once

#include <functional>

#include "ofx_host/instance.h"

namespace kornavale::ofx_host {

struct FrameCost {
    double milliseconds = 0;
    double processorMilliseconds = 0;  // of all threads together

    double FramesPerSecond() const { return 1000 / milliseconds; }
};

// The middle one of a few renders, after one that warms the caches and draws the source frames.
// Throws std::runtime_error when a render fails, which the function reports as false.
FrameCost TimeRenders(const std::function<bool()>& render);
FrameCost TimeRenders(Instance& instance, Picture& output);

}  // namespace kornavale::ofx_host

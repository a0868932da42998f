// Which of the compiled lane widths the CPU passes run at.
#pragma once

#include "base/build_config.h"

namespace kornavale {

inline constexpr int COMPILED_LANE_WIDTHS[] = {KORNAVALE_LANE_WIDTHS};

// The widest that this processor and its operating system support, unless UseLaneWidth chose another.
int LaneWidth();

// For tests and benchmarks. False, with nothing changed, when this width cannot run here.
bool UseLaneWidth(int width);

template <int Width, int... Wider, class Function>
auto AtLaneWidthAmong(int width, const Function& function) {
    if constexpr (sizeof...(Wider) > 0) {
        if (width != Width) return AtLaneWidthAmong<Wider...>(width, function);
    }
    return function.template operator()<Width>();
}

// The door from plain code into a *_lanes.cpp file, which defines `template <> Result Work<LANE_COUNT>(...)`:
//     AtLaneWidth([&]<int Width>() { return Work<Width>(...); })
template <class Function>
auto AtLaneWidth(const Function& function) {
    return AtLaneWidthAmong<KORNAVALE_LANE_WIDTHS>(LaneWidth(), function);
}

}  // namespace kornavale

#pragma once

#include <functional>

#include "params/param_table.h"

namespace kornavale {

// How shared code reads and writes the live parameters of whichever host called.
// Sliders as they are, choices counted from 1, checkboxes 0 or 1. The point reads as 0 and cannot be set.
struct ParamAccessor {
    std::function<double(const ParamRow&)> get;
    std::function<void(const ParamRow&, double)> set;

    double Get(Param param) const { return get(RowOf(param)); }
    void Set(Param param, double value) const { set(RowOf(param), value); }
};

}  // namespace kornavale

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

    // The chosen item counted from 0, within the list; or as an enum that lists the items in order.
    int Index(Param param) const { return ChoiceIndex(RowOf(param), Get(param)); }
    template <class Enum>
    Enum Choice(Param param) const {
        return static_cast<Enum>(Index(param));
    }
};

}  // namespace kornavale

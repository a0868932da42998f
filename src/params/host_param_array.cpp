/*
 * Fills a parameter set with the table's defaults and reads values back within the limits of their
 * rows.
 */
#include "params/host_param_array.h"

#include <algorithm>
#include <cmath>

namespace kornavale {

HostParamArray HostParamArray::Defaults() {
    HostParamArray params;
    for (const ParamRow& row : ParamTable) {
        if (row.HasValue()) params.Set(row, row.HostDefault());
    }
    return params;
}

float HostParamArray::Slider(Param param) const {
    const ParamRow& row = RowOf(param);
    const double value = Get(row);
    // NaN is tested first because std::clamp would let it through.
    return static_cast<float>(std::isnan(value) ? row.defaultValue : std::clamp(value, row.minimum, row.maximum));
}

int HostParamArray::Index(Param param) const { return ChoiceIndex(RowOf(param), Get(param)); }

}  // namespace kornavale

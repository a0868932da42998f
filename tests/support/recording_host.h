#pragma once

#include <map>

#include "params/host_param_array.h"
#include "params/param_accessor.h"

namespace kornavale {

using ValuesByDiskId = std::map<int, double>;

// Parameters at their defaults that remember what was set through the accessor.
struct RecordingHost {
    HostParamArray values = HostParamArray::Defaults();
    ValuesByDiskId written;

    ParamAccessor Accessor() {
        return {.get = [this](const ParamRow& row) { return values.Get(row); },
                .set = [this](const ParamRow& row, double value) { values.Set(row, written[row.diskId] = value); }};
    }
};

}  // namespace kornavale

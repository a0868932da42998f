#pragma once

#include "hosts/ae/api.h"

namespace kornavale::ae {

// Adds a parameter for every row of ParamTable, in its order.
Status ParamsSetup(const InData& in, OutData& out);

}  // namespace kornavale::ae

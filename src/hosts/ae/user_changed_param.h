#pragma once

#include "hosts/ae/param_list.h"

namespace kornavale::ae {

// Answers the user's edit of a supervised parameter, on the host's user-interface thread.
void UserChangedParam(const InData& in, ParamList params, std::int32_t changedIndex);

}  // namespace kornavale::ae

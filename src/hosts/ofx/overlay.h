// The on-image controls in the host's viewer: the skin sample point and the handle of the balance wheel.
#pragma once

#include "hosts/ofx/api.h"

namespace kornavale::ofx {

// Called only on the host's user-interface thread.
OfxStatus OverlayInteractEntry(const char* action, const void* interact, PropertyHandle inArgs, PropertyHandle outArgs);

}  // namespace kornavale::ofx

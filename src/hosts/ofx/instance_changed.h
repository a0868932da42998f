#pragma once

#include "hosts/ofx/effect.h"

namespace kornavale::ofx {

// Runs the action behind a control that the user has edited, and keeps the controls linked to it consistent.
OfxStatus InstanceChangedAction(Effect instance, PropertySet inArgs);

}  // namespace kornavale::ofx

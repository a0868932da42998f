// The two actions that a host sends for each frame, from any number of threads at once.
#pragma once

#include "hosts/ofx/effect.h"

namespace kornavale::ofx {

OfxStatus GetFramesNeededAction(Effect instance, PropertySet inArgs, PropertySet outArgs);

OfxStatus RenderAction(Effect instance, PropertySet inArgs);

}  // namespace kornavale::ofx

// The actions of rendering. A host sends the last two for each frame, from any number of threads at once.
#pragma once

#include "hosts/ofx/effect.h"

namespace kornavale::ofx {

// Tells whether a still picture needs rendering for each frame.
OfxStatus GetClipPreferencesAction(Effect instance, PropertySet outArgs);

OfxStatus GetFramesNeededAction(Effect instance, PropertySet inArgs, PropertySet outArgs);

OfxStatus RenderAction(Effect instance, PropertySet inArgs);

}  // namespace kornavale::ofx

#pragma once

#include "base/geometry.h"
#include "chain/render_settings.h"
#include "hosts/ofx/effect.h"

namespace kornavale::ofx {

// Reads every parameter at this time and builds the settings from them. A draft counts High Quality as off. The
// sample point needs the frame size, and is left out when that is empty.
void BuildSettingsFromHostParams(Effect instance, double time, bool draft, FrameSize size, RenderSettings& settings);

}  // namespace kornavale::ofx

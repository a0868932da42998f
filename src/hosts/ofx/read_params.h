#pragma once

#include "base/geometry.h"
#include "chain/render_settings.h"
#include "hosts/ofx/effect.h"
#include "params/host_param_array.h"

namespace kornavale::ofx {

// Every parameter at this time. A draft counts High Quality as off. The sample point needs the frame size, and is left
// out when that is empty.
HostParamArray ReadHostParams(Effect instance, double time, bool draft, FrameSize size);

void BuildSettingsFromHostParams(Effect instance, double time, bool draft, FrameSize size, RenderSettings& settings);

}  // namespace kornavale::ofx

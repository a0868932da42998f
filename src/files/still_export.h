// Offers finished frames to the armed still request. With none armed, an offer costs one flag read.
// A still that cannot be written is lost in silence: it never fails the render.
#pragma once

#include <cstdint>
#include <functional>

#include "chain/frame_copy.h"
#include "chain/render_settings.h"

namespace kornavale {

// Names a look by what is switched on and chosen. Tuning a module leaves it unchanged.
std::uint64_t SettingsFingerprint(const RenderSettings& settings);

// For a whole frame in host memory.
void StillExportHook(const RenderSettings& settings, const HostFrame& frame);

using FrameReadBack = std::function<FrameCopy(const HostFrame& deviceFrame)>;

// For a whole frame on the device, which is read back only when the request wants it.
void StillExportHook(const RenderSettings& settings, const HostFrame& deviceFrame, const FrameReadBack& readBack);

}  // namespace kornavale

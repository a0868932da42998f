// Offers finished frames to the armed still request. With none armed, an offer costs one flag read.
// A still that cannot be written is lost in silence: it never fails the render.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "chain/render_settings.h"

namespace kornavale {

// Names a look by what is switched on and chosen. Tuning a module leaves it unchanged.
std::uint64_t SettingsFingerprint(const RenderSettings& settings);

// For a whole frame in host memory.
void StillExportHook(const RenderSettings& settings, const HostFrame& frame);

// Copies `rows` rows of `rowLength` bytes from the device, packed and in the order they lie in. False when it fails.
using FrameReadBack =
    std::function<bool(void* to, const void* from, std::size_t fromPitch, std::size_t rowLength, std::size_t rows)>;

// For a whole frame on the device, which is read back only when the request wants it. See StillPixelConverter for
// `halfFloat`.
void StillExportHook(const RenderSettings& settings, const HostFrame& deviceFrame, bool halfFloat,
                     const FrameReadBack& readBack);

}  // namespace kornavale

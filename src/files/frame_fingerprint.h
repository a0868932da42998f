#pragma once

#include <optional>

#include "chain/host_frame.h"

namespace kornavale {

// A seed from 0 to 999 that one picture always gives, in any host. Nothing for a frame with a side under 8 pixels.
std::optional<int> FrameFingerprint(const HostFrame& frame);

}  // namespace kornavale

// The CPU renderer. Each function takes finalised settings with their source frame, and an output of the same format.
// It returns OutOfMemory, with nothing written, when memory that it cannot do without has run out.
#pragma once

#include "base/status.h"
#include "chain/render_settings.h"

namespace kornavale {

// Renders the frame and writes the part of it that the output shows: `rect`, from the output's top left.
// A rectangle that starts left of or above the frame is moved to the frame's edge.
Status RenderFrameCpu(RenderSettings& settings, const HostFrame& output, Rect rect);

Status RenderFullFrameCpu(RenderSettings& settings, const HostFrame& output);

}  // namespace kornavale

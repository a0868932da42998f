#pragma once

#include "chain/render_settings.h"
#include "render/gpu/launcher.h"

namespace kornavale {

// The CPU's analyses, on what they need of the source read back. They see it as it is stored, without gate weave.
// A reading whose memory or copy fails is left out.
void AnalyzeFrameGpu(RenderSettings& settings, Launcher& launcher);

}  // namespace kornavale

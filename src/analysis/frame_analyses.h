// Measures the source for the overlays, before the frame is rendered.
#pragma once

#include "analysis/frame_sampler.h"
#include "chain/render_settings.h"

namespace kornavale {

// Whether AnalyzeFrame would read the frame.
bool NeedsFrameAnalysis(const PixelSettings& settings);

// Fills the settings' readings. For want of memory a reading is left out, and the frame is still rendered.
void AnalyzeFrame(RenderSettings& settings, const FrameSampler& sampler);

// This box needs no frame.
void BuildToneCurveBox(RenderSettings& settings);

// Both of those, for a source in host memory.
void AnalyzeFrameCpu(RenderSettings& settings);

}  // namespace kornavale

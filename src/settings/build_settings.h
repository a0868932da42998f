// From the host's parameter values to the settings of one render, in two steps: After Effects asks for the first
// before it tells the frame's size.
#pragma once

#include "chain/render_settings.h"
#include "params/host_param_array.h"

namespace kornavale {

// Fills a fresh record in which the caller has set the frame number, frame rate and temporal reason. Once a host has
// shown a parameter layout that is not ours, this and every later record is a bypass.
void BuildRenderSettings(const HostParamArray& params, RenderSettings& settings);

// For a parameter action, which has no frame number.
RenderSettings SnapshotRenderSettings(const HostParamArray& params);

// Completes the record for a frame of this size. It may be called again for another.
void FinalizeSettingsForFrame(RenderSettings& settings, FrameSize frame);

}  // namespace kornavale

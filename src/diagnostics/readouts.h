// The panels at the right edge that only hold text.
#pragma once

#include "diagnostics/panel.h"
#include "diagnostics/show.h"
#include "stages/denoise.h"

namespace kornavale {

Panel PlanRangeLegend(RangeCounts counts, FrameSize frame, const WorkingSpacePlan& ws);
Panel PlanNoiseReading(const DenoiseParams& denoise, FrameSize frame, const WorkingSpacePlan& ws);
Panel PlanTemporalStatus(const TemporalReport& report, int radius, FrameSize frame, const WorkingSpacePlan& ws);

// These two have no area when there is nothing to say.
Panel PlanDiagStatus(const ShowParams& show, TemporalStatus temporal, FrameSize frame, const WorkingSpacePlan& ws);
Panel PlanColorSetupWarning(const ShowParams& show, FrameSize frame, const WorkingSpacePlan& ws);

}  // namespace kornavale

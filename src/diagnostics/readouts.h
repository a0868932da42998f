// The panels at the right edge that only hold text.
#pragma once

#include <array>

#include "diagnostics/panel.h"
#include "diagnostics/show.h"
#include "stages/denoise.h"

namespace kornavale {

Panel PlanRangeLegend(RangeCounts counts, FrameSize frame, const WorkingSpacePlan& ws);
Panel PlanNoiseReading(const DenoiseParams& denoise, FrameSize frame, const WorkingSpacePlan& ws);
Panel PlanTemporalStatus(const TemporalReport& report, int radius, FrameSize frame, const WorkingSpacePlan& ws);

// What else is drawn at the top of the frame beside a box, which a box at the top stands below: the wheel's hint, and
// Range Check's legend and the status row at the right edge. Empty where there is none.
std::array<Rect, 3> PlatesAtTop(const ShowParams& show, FrameSize frame);

// These two have no area when there is nothing to say.
Panel PlanDiagStatus(const ShowParams& show, TemporalStatus temporal, FrameSize frame, const WorkingSpacePlan& ws);
Panel PlanColorSetupWarning(const ShowParams& show, FrameSize frame, const WorkingSpacePlan& ws);

}  // namespace kornavale

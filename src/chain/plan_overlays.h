#pragma once

#include "chain/render_settings.h"

namespace kornavale {

// Lays out what is drawn over this frame, and points `overlays` at it if there is anything. Whoever renders calls it
// once the readings and the temporal report are in, and before a map view or the output stage runs.
void PlanOverlays(RenderSettings& settings);

}  // namespace kornavale

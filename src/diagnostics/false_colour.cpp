#include "diagnostics/false_colour.h"

namespace kornavale {

Panel PlanExposureLegend(FrameSize frame, const WorkingSpacePlan& ws) {
    Panel panel = LegendPanel(frame, 9, std::size(EXPOSURE_BANDS), ws);
    for (const StopBand& band : EXPOSURE_BANDS)
        panel.Add({band.legend, band.legend.length, OverlayCode(band.colour, ws)});
    return panel;
}

Panel PlanSourcesKey(FrameSize frame, const WorkingSpacePlan& ws) {
    Panel panel = KeyStrip(frame, 11, std::size(SOURCE_BANDS), ws);
    for (const StopBand& band : SOURCE_BANDS) panel.Add({.text = band.legend, .swatch = OverlayCode(band.colour, ws)});
    return panel;
}

}  // namespace kornavale

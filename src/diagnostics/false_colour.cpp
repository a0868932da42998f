/*
 * Builds the keys to the two stop views from the same tables that colour their pixels, so a change
 * to a band reaches both.
 */
#include "diagnostics/false_colour.h"

#include <algorithm>
#include <span>

namespace kornavale {
namespace {

// Needs at least one band, since the maximum of an empty range is undefined.
int LongestLegend(std::span<const StopBand> bands) {
    return std::ranges::max(bands, {}, [](const StopBand& band) { return band.legend.length; }).legend.length;
}

}  // namespace

Panel PlanExposureLegend(FrameSize frame, const WorkingSpacePlan& ws) {
    Panel panel = LegendPanel(frame, LongestLegend(EXPOSURE_BANDS), std::size(EXPOSURE_BANDS), ws);
    for (const StopBand& band : EXPOSURE_BANDS)
        panel.Add({band.legend, band.legend.length, OverlayCode(band.colour, ws)});
    return panel;
}

Panel PlanSourcesKey(FrameSize frame, const WorkingSpacePlan& ws) {
    // The longest legend here is "+.5 TO +1.5", so the strip is laid out for 11 characters.
    Panel panel = KeyStrip(frame, LongestLegend(SOURCE_BANDS), std::size(SOURCE_BANDS), ws);
    for (const StopBand& band : SOURCE_BANDS) panel.Add({.text = band.legend, .swatch = OverlayCode(band.colour, ws)});
    return panel;
}

}  // namespace kornavale

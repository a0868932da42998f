// The order in which overlays are painted. Both functions are for settings that have an OverlayPlan.
#pragma once

#include "chain/pixel_settings.h"
#include "diagnostics/composite_scope.h"
#include "diagnostics/false_colour.h"
#include "diagnostics/overlay_plan.h"
#include "diagnostics/picker_marks.h"
#include "diagnostics/skin_view.h"
#include "diagnostics/zebras.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// On working-space code values.
template <class F>
KORNAVALE_OUT_OF_LINE Rgb<F> PaintOverlays(const PixelSettings& settings, Rgb<F> pixel, int x, int y) {
    const OverlayPlan& plan = *settings.overlays;
    const ShowParams& show = settings.show;
    const FrameReadings& readings = settings.readings;
    const WorkingSpacePlan& ws = settings.ws;
    if (show.preFilmDiag) pixel = ShowModePixel(pixel, x, y, plan.exposurePlot, settings.balance, ws);
    if (show.exposureViewOn) pixel = PaintExposureStops(pixel, ws);
    if (show.skinViewOn) pixel = PaintSkinAnalysis(pixel, plan.skinHue, show.skinHueWidth, ws);
    pixel = PaintStockCurves(pixel, x, y, plan.stockPlot, settings.film.curves, ws);
    // Marks go under the readings, so that no dot or arm breaks up a figure.
    pixel = PaintPickerGrid(pixel, x, y, readings.picker, settings.frame, ws);
    pixel = PaintPickerCrosshair(pixel, x, y, readings.picker, ws);
    for (const Panel* panel : {&plan.view, &plan.status, &plan.warning}) pixel = PaintPanel(pixel, x, y, *panel);

    for (const OverlayImageView* box : {&readings.scopeBox, &readings.curvesBox})
        pixel = CompositeScope(pixel, x, y, *box, ws);
    pixel = PaintPlate(pixel, x, y, plan.pickerLabel, ws);
    return PaintPlate(pixel, x, y, plan.hint, ws);
}

// Whether the lanes lie in a box, a panel or a plate.
template <class F>
KORNAVALE_PIXEL MaskOf<F> LanesInsideOverlays(const PixelSettings& settings, int x, int y) {
    const OverlayPlan& plan = *settings.overlays;
    const Rect areas[] = {plan.view.area,
                          plan.status.area,
                          plan.warning.area,
                          plan.pickerLabel.area,
                          plan.hint.area,
                          plan.badge.area,
                          settings.readings.scopeBox.box,
                          settings.readings.curvesBox.box};
    MaskOf<F> inside = {};
    for (const Rect& area : areas) inside = inside || LanesInside<F>(area, x, y);
    return inside;
}

// On output code values. Range Check marks the picture alone: not a box, panel or plate, nor what else `drawnOver` it.
template <class F>
KORNAVALE_OUT_OF_LINE Rgb<F> PaintOutputMarks(const PixelSettings& settings, Rgb<F> signal, Rgb<F> unclipped,
                                              MaskOf<F> outOfRange, MaskOf<F> drawnOver, int x, int y) {
    const ShowParams& show = settings.show;
    Rgb<F> shown = signal;
    if (show.clipCheckOn || show.cameraRangeCheckOn) {
        Rgb<F> marked = signal;
        if (show.clipCheckOn && settings.output.IsDisplay())
            marked = PaintClipMarks(marked, unclipped, x, y, settings.frame);
        if (show.cameraRangeCheckOn) marked = PaintCameraRangeMarks(marked, outOfRange, x, y, settings.frame);
        shown = Select(!drawnOver && !LanesInsideOverlays<F>(settings, x, y), marked, signal);
    }
    return PaintDiagBanner(shown, x, y, settings.overlays->badge);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

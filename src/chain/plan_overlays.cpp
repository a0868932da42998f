/*
 * Lays out what is drawn over a frame once per render, so that the per-pixel painters only look up
 * finished panels, plots and plates. PlanOverlays decides whether anything is drawn and fills the
 * plan that RenderSettings owns, with PlanView supplying the part that depends on the chosen view.
 * The `overlays` pointer is set last, and stays null when there is nothing to paint.
 */
#include "chain/plan_overlays.h"

#include "diagnostics/false_colour.h"
#include "diagnostics/field_maps.h"
#include "diagnostics/readouts.h"
#include "diagnostics/skin_view.h"

namespace kornavale {
namespace {

// Several branches write `plan.view`, and the last one wins: the skin panel replaces the range
// legend, which replaces the exposure legend, and a DiagCode with a panel of its own replaces them
// all.
void PlanView(const PixelSettings& settings, OverlayPlan& plan) {
    const ShowParams& show = settings.show;
    const FrameSize frame = settings.frame;
    const WorkingSpacePlan& ws = settings.ws;
    if (show.preFilmDiag) plan.exposurePlot = PlanExposurePlot(settings.balance, frame, ws);
    if (show.exposureViewOn) plan.view = PlanExposureLegend(frame, ws);
    if (show.cameraRangeCheckOn) plan.view = PlanRangeLegend(settings.readings.range, frame, ws);
    if (show.skinViewOn) {
        plan.skinHue = SkinHue(ws);
        plan.view = PlanSkinPanel(settings.readings, settings.film.PrintIsLive(), show.skinHueWidth, frame, ws);
    }
    switch (show.diagCode) {
        case DiagCode::None:
        case DiagCode::Box: break;
        case DiagCode::HalationSources:
        case DiagCode::GlowSources: plan.key = PlanSourcesKey(frame, ws); break;
        case DiagCode::AdjacencyMap: plan.key = PlanAdjacencyKey(frame, ws); break;
        case DiagCode::DyeClouds: plan.key = PlanDyeCloudKey(frame, ws); break;
        case DiagCode::NoiseReading: plan.view = PlanNoiseReading(settings.denoise, frame, ws); break;
        case DiagCode::TemporalStatus:
            plan.view = PlanTemporalStatus(settings.temporal, settings.temporalFrames, frame, ws);
            break;
        case DiagCode::StockCurves:
            plan.view = PlanStockPanel(settings.stock, settings.film.PrintIsLive(), frame, ws);
            // The plot is placed from the finished panel, so this has to follow the assignment to
            // `plan.view`.
            plan.stockPlot = PlanStockPlot(plan.view);
            break;
    }
}

}  // namespace

void PlanOverlays(RenderSettings& settings) {
    const ShowParams& show = settings.show;
    const DiagBannerId banner = SelectDiagBanner(show);
    // Cleared first, so that the early return cannot leave a pointer to the plan of an earlier
    // render.
    settings.overlays = nullptr;
    // Everything but the picker's marks comes with a badge.
    if (banner == DiagBannerId::None && settings.readings.picker.radius < 1) return;

    OverlayPlan& plan = settings.overlayPlan;
    // The plan's storage is reused, and PlanView fills only what the current view needs; the rest
    // has to fall back to its defaults.
    plan = {};
    PlanView(settings, plan);
    plan.status = PlanDiagStatus(show, settings.temporal.status, settings.frame, settings.ws);
    plan.warning = PlanColorSetupWarning(show, settings.frame, settings.ws);
    plan.pickerLabel = PlanPickerLabel(settings.readings.picker, settings.frame);
    // The hint is given the areas of the view and the status, so both have to be planned before
    // it.
    plan.hint = PlanHintBanner(show.wheelHint, settings.frame, std::array{plan.view.area, plan.status.area});
    plan.badge = PlanDiagBanner(banner, settings.frame);
    settings.overlays = &plan;
}

}  // namespace kornavale

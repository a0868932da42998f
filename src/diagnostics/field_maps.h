// Views of what a stage would add: the adjacency stage's edge term, and the dye-cloud field.
#pragma once

#include "diagnostics/panel.h"
#include "stages/adjacency.h"

namespace kornavale {

inline constexpr float ADJACENCY_MAP_GAIN = 80;
// What the picture is multiplied by where the gate is shut.
inline constexpr float GATE_OFF_DIMMING = 0.12f;

Panel PlanAdjacencyKey(FrameSize frame, const WorkingSpacePlan& ws);
Panel PlanDyeCloudKey(FrameSize frame, const WorkingSpacePlan& ws);

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL Rgb<F> AdjacencyMapGrey(F term, const WorkingSpacePlan& ws) {
    return Grey(Clamp01(term * ADJACENCY_MAP_GAIN + ws.midGray));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintAdjacencyMap(const ImageView& picture, int x, int y, const AdjacencyPlan& plan,
                                         const WorkingSpacePlan& ws) {
    constexpr float LEAST_OPEN_GATE = 0.02f;
    const auto lumaAt = [&](int column, int row) { return Luma(At<F>(picture, column, row)); };
    const Rgb<F> pixel = At<F>(picture, x, y);
    const EdgeTerm<F> term = AdjacencyTerm(lumaAt, Luma(pixel), x, y, plan.code, plan, ws);
    return Select(term.gate < LEAST_OPEN_GATE, pixel * GATE_OFF_DIMMING,
                  AdjacencyMapGrey(term.overshoot * plan.stockGain, ws));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintDyeClouds(const Rgb<F>& field) {
    return Clamp01(field * 0.5f + 0.5f);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

// Local contrast: the difference between a pixel and an edge-preserving mean around it, added back in the midtones.
#pragma once

#include "base/image_view.h"
#include "colour/working_space.h"
#include "stages/tap_rings.h"

namespace kornavale {

class HostParamArray;

struct LocalContrastParams {
    float amount = 0;
    float radius = 0;
    float edgeTolerance = 0;  // in code values
    float shadowReach = 0;
    float highlightReach = 0;
};

LocalContrastParams ReadLocalContrast(const HostParamArray& params);

struct LocalContrastPlan {
    float amount = 0;
    std::array<WeightedTap, 24> taps = {};
    float stopsPerSquaredStep = 0;  // how fast a tap's weight falls as its luma departs from the pixel's
    Line lumaToShadowWindow = {};
    Line lumaToHighlightWindow = {};
};

LocalContrastPlan PlanLocalContrast(const LocalContrastParams& contrast, FrameSize frame, const WorkingSpacePlan& ws);

// All that the stage needs to know of a neighbour.
template <class F>
struct LumaPair {
    F code;
    F light;
};

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL LumaPair<F> LumasOf(const Rgb<F>& pixel, const WorkingSpacePlan& ws) {
    return {Luma(pixel), Luma(WsLogToLinear(pixel, ws))};
}

// lumasAt(x, y) gives a neighbour's LumaPair, from planes made for it or straight from the picture.
template <class F, class LumasAt>
KORNAVALE_PIXEL Rgb<F> AddLocalContrast(const Rgb<F>& pixel, int x, int y, const LumasAt& lumasAt,
                                        const LocalContrastPlan& plan, const WorkingSpacePlan& ws) {
    const Rgb<F> light = WsLogToLinear(pixel, ws);
    const LumaPair<F> centre = {Luma(pixel), Luma(light)};
    const F window = Smoothstep(Along(plan.lumaToShadowWindow, centre.code)) *
                     (1.0f - Smoothstep(Along(plan.lumaToHighlightWindow, centre.code)));
    const auto inWindow = window > 0.0f;
    if (!Any(inWindow)) return EncodeLight(light, ws);

    F weights = Splat<F>(1.0f);
    F weightedLight = centre.light;
    for (const WeightedTap& tap : plan.taps) {
        const LumaPair<F> neighbour = lumasAt(x + tap.dx, y + tap.dy);
        const F weight = tap.weight * Exp2(Square(centre.code - neighbour.code) * plan.stopsPerSquaredStep);
        weights += weight;
        weightedLight += weight * neighbour.light;
    }
    const F detail = centre.light - weightedLight / weights;
    return EncodeLight(light + Select(inWindow, detail * window * plan.amount, 0.0f), ws);
}

// The direct variant, which needs no plane but the picture.
template <class F>
KORNAVALE_PIXEL Rgb<F> ClarityPixel(const ImageView& picture, int x, int y, const LocalContrastPlan& plan,
                                    const WorkingSpacePlan& ws) {
    const auto lumasAt = [&](int column, int row) { return LumasOf(At<F>(picture, column, row), ws); };
    return AddLocalContrast(At<F>(picture, x, y), x, y, lumasAt, plan, ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

// The lens's fall-off towards the corners.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "colour/working_space.h"

namespace kornavale {

class HostParamArray;

enum class VignetteShape { Lens, Gaussian, Smoothstep };

// What a preset sets. A radius of 1 is half the frame's shorter side.
struct VignetteLens {
    float strength, outerRadius, innerFalloff, stretch;
};

// For the "Vignette Preset" item counted from 0; nothing for "Manual" or beyond the list.
std::optional<VignetteLens> VignettePresetValues(int preset);

struct VignetteParams {
    VignetteLens lens = {};
    VignetteShape shape = VignetteShape::Lens;
    float centreX = 0, centreY = 0;
    float tint = 0;
};

VignetteParams ReadVignette(const HostParamArray& params);

struct VignettePlan {
    Line columnToRadius = {}, rowToRadius = {};
    Line radiusToFalloff = {};
    VignetteShape shape = VignetteShape::Lens;
    float strength = 0;
    Rgb<float> tint = {};  // in code values, where all light is lost
};

VignettePlan PlanVignette(const VignetteParams& vignette, FrameSize frame);

KORNAVALE_PIXEL_BEGIN

// 1 where the fall-off begins and about 0 at the outer radius.
template <class F>
KORNAVALE_PIXEL F VignetteProfile(F falloff, VignetteShape shape) {
    if (shape == VignetteShape::Lens) return Square(Square(SinCos(falloff * (PI / 2)).cosine));
    return shape == VignetteShape::Gaussian ? Exp(-3.0f * Square(falloff)) : 1.0f - Smoothstep(falloff);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> VignettePixel(const Rgb<F>& pixel, int x, int y, const VignettePlan& plan,
                                     const WorkingSpacePlan& ws) {
    if (plan.strength == 0) return pixel;
    const F radius =
        Sqrt(Square(Along(plan.columnToRadius, ToFloat(Columns<F>(x)))) + Square(Along(plan.rowToRadius, ToFloat(y))));
    const F lost = (1.0f - VignetteProfile(Clamp01(Along(plan.radiusToFalloff, radius)), plan.shape)) * plan.strength;
    return EncodeLight(DecodeLight(pixel, ws) * (1.0f - lost), ws) + plan.tint * lost;
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

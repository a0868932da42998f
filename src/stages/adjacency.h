// Adjacency effects: developer runs out on the dense side of an edge and stays fresh on the thin side, so the edge
// gains contrast. The stage works on code values, or in the density path on the negative's densities.
#pragma once

#include "base/image_view.h"
#include "stages/edge_gates.h"

namespace kornavale {

class HostParamArray;

struct AdjacencyParams {
    float stockAmount = 0;
    float trim = 1;
    float radius = 0;
    float edgeThreshold = 0;
    float crossColour = 0;

    constexpr bool HasAmount() const { return stockAmount * trim >= 1e-4f; }
};

AdjacencyParams ReadAdjacency(const HostParamArray& params);

// A sparse stand-in for a Gaussian: the centre, and rings of four taps, along the axes at one and two steps and along
// the diagonals at one and two steps.
struct AdjacencyRings {
    int step = 1;
    std::array<float, 4> weights = {};
};

AdjacencyRings DesignAdjacencyRings(float sigma);

// What differs between code values and densities.
struct AdjacencyUnits {
    Line gradientToEdge = {};
    float perMidLevel = 0;
};

struct AdjacencyPlan {
    bool acts = false;
    AdjacencyRings rings;
    AdjacencyUnits code, density;
    float perMidGray = 0;
    float stockGain = 0;  // what the Adjacency Map shows
    float gain = 0;
    bool hasCrossColour = false;
    Matrix3 crossColour = {};
};

AdjacencyPlan PlanAdjacency(const AdjacencyParams& adjacency, FrameSize frame, const WorkingSpacePlan& ws);

template <class F>
struct EdgeTerm {
    F overshoot;  // before the gain
    F gate;       // how far edge strength and tone let it through
};

KORNAVALE_PIXEL_BEGIN

// The weighted mean of valueAt(x, y) around a position.
template <class ValueAt>
KORNAVALE_PIXEL auto RingSample(const ValueAt& valueAt, int x, int y, const AdjacencyRings& rings) {
    auto sum = valueAt(x, y);
    float total = 1;
    for (int ring = 0; ring < 4; ++ring) {
        const int far = rings.step * (1 + ring % 2);
        const int aside = ring < 2 ? 0 : far;
        sum += (valueAt(x + far, y + aside) + valueAt(x - far, y - aside) + valueAt(x - aside, y + far) +
                valueAt(x + aside, y - far)) *
               rings.weights[ring];
        total += 4 * rings.weights[ring];
    }
    return sum * (1 / total);
}

// lumaAt(x, y) is in the given units; the exposure's luma is always a code value.
template <class F, class LumaAt>
KORNAVALE_PIXEL EdgeTerm<F> AdjacencyTerm(const LumaAt& lumaAt, F exposureLuma, int x, int y,
                                          const AdjacencyUnits& units, const AdjacencyPlan& plan,
                                          const WorkingSpacePlan& ws) {
    constexpr float LEAST_LEVEL = 0.25f, MOST_LEVEL = 4;
    const int step = plan.rings.step;
    const F gradient =
        Sqrt(Square(lumaAt(x + step, y) - lumaAt(x - step, y)) + Square(lumaAt(x, y + step) - lumaAt(x, y - step)));
    const F gate = Smoothstep(Along(units.gradientToEdge, gradient)) *
                   MidtoneGate(DecodeLight(exposureLuma, ws) * plan.perMidGray);
    const F luma = lumaAt(x, y);
    const F highPass = luma - RingSample(lumaAt, x, y, plan.rings);
    return {highPass * Clamp(luma * units.perMidLevel, LEAST_LEVEL, MOST_LEVEL) * gate, gate};
}

// The luma plane may be missing. With a pre-negative pixel, the picture holds densities.
template <class F>
KORNAVALE_PIXEL Rgb<F> AdjacencyPixel(const ImageView& picture, const PlaneView& lumas, const Rgb<F>* preNegative,
                                      int x, int y, const AdjacencyPlan& plan, const WorkingSpacePlan& ws) {
    const auto pixelAt = [&](int column, int row) { return At<F>(picture, column, row); };
    const auto lumaAt = [&](int column, int row) {
        return lumas ? At<F>(lumas, column, row) : Luma(pixelAt(column, row));
    };
    Rgb<F> pixel = pixelAt(x, y);
    if (!plan.acts) return pixel;

    const F exposureLuma = Luma(preNegative ? *preNegative : pixel);
    pixel += AdjacencyTerm(lumaAt, exposureLuma, x, y, preNegative ? plan.density : plan.code, plan, ws).overshoot *
             plan.gain;
    if (!plan.hasCrossColour) return pixel;

    const Rgb<F> mean = RingSample(pixelAt, x, y, plan.rings);
    return pixel + Transform(plan.crossColour, mean - (mean.r + mean.g + mean.b) * (1.0f / 3));
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

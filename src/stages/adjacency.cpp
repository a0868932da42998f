/*
 * Turns the adjacency controls into the constants that the pixel code in the header works with.
 * ReadAdjacency takes them from the host's parameters without regard to the frame; PlanAdjacency
 * then brings in frame size and working space, and derives ring weights, gate ramps, gains and the
 * cross-colour matrix. One plan serves both code values and densities, as it holds the units for
 * each.
 */
#include "stages/adjacency.h"

#include <algorithm>

#include "stages/film_format.h"

namespace kornavale {
namespace {

// For each LayerProfile but Manual.
constexpr float PA_ROW_AMT[] = {0.12f, 0.18f, 0.05f, 0.1f};
static_assert(std::size(PA_ROW_AMT) == STOCK_LAYER_PROFILES,
              "PA_ROW_AMT needs a row for every LayerProfile but Manual");

// At radius 1 a 4096-pixel frame gets a sigma of 3.3 pixels and a 2048-pixel one 1.65, so the
// effect keeps its size in the picture.
constexpr float SIGMA_PER_RADIUS = 3.3f / 4096;  // as a share of the frame's long side
constexpr float OVERSHOOT_PER_AMOUNT = 0.6805f;
constexpr float THRESHOLD_STEPS_PER_CODE_VALUE = 1000;

// How much each layer's inhibitor (the columns) holds back each layer (the rows).
constexpr Matrix3 INHIBITION = {{0.28f, 0.084f, 0.0504f}, {0.0616f, 0.28f, 0.0504f}, {0.0616f, 0.084f, 0.28f}};

// In steps squared.
constexpr std::array<float, 4> RING_DISTANCES_SQUARED = {1, 4, 2, 8};

float RingWeight(int ring, float step, float scale) {
    return std::exp(-0.5f * RING_DISTANCES_SQUARED[ring] * Square(step / scale));
}

// Along one axis, when the rings are weighted by a Gaussian of this scale.
float RingVariance(float step, float scale) {
    // The centre adds 1 to the total and nothing to the moment. On either kind of ring, four taps
    // at distance d add 2 d squared along one axis: two at d and two at 0, or four at d / sqrt(2).
    float moment = 0, total = 1;
    for (int ring = 0; ring < 4; ++ring) {
        moment += 2 * RingWeight(ring, step, scale) * RING_DISTANCES_SQUARED[ring] * Square(step);
        total += 4 * RingWeight(ring, step, scale);
    }
    return moment / total;
}

AdjacencyUnits UnitsOf(float threshold, float unitsPerCodeValue, float midLevel) {
    constexpr float NARROWEST_RAMP = 0.002f;
    // The floor keeps the ramp from shrinking to no length at a threshold of 0.
    const float ramp = std::max(NARROWEST_RAMP, 2 * threshold);
    return {Ramp(threshold * unitsPerCodeValue, ramp * unitsPerCodeValue), 1 / midLevel};
}

// Each row is balanced so that a neutral edge stays neutral.
Matrix3 CrossColourMatrix(float amount) {
    Matrix3 matrix = {};
    for (int layer = 0; layer < 3; ++layer) {
        // At amount 1 the first row's total is 0.4144 and the row becomes 0.2295, -0.1434,
        // -0.0861, which sums to 0. The amount must stay below about 2.3, where the last row's
        // divisor reaches 0.
        const float total = amount * Dot(INHIBITION[layer], Grey(1.0f));
        matrix[layer] = INHIBITION[layer] * -amount;
        matrix[layer][layer] += total;
        matrix[layer] /= 1 - total;
    }
    return matrix;
}

}  // namespace

AdjacencyParams ReadAdjacency(const HostParamArray& params) {
    const LayerProfile profile = ResolveLayerProfile(params, Param::AdjacencyStock);
    return {.stockAmount = profile == LayerProfile::Manual ? params.Slider(Param::AdjacencyManual)
                                                           : PA_ROW_AMT[static_cast<int>(profile)],
            .trim = params.Percent(Param::AdjacencyAmount),
            .radius = params.Slider(Param::AdjacencyRadius),
            .edgeThreshold = params.Slider(Param::EdgeThreshold) / THRESHOLD_STEPS_PER_CODE_VALUE,
            .crossColour = params.Slider(Param::CrossColorEdges)};
}

// Taps lie on whole pixels, so the weights are solved for the variance that rings at exactly sigma would have.
AdjacencyRings DesignAdjacencyRings(float sigma) {
    constexpr float LOG_SCALE_RANGE = 8;
    constexpr int MOST_WIDENINGS = 8, HALVINGS = 40;
    const float target = RingVariance(sigma, sigma);
    float step = std::max(1.0f, std::round(sigma));
    // Equal weights spread widest, to 30 / 17 of the step squared. A sigma of 1.4 asks for 1.44
    // and step 1 can reach 1.76, so it is not widened.
    for (int i = 0; i < MOST_WIDENINGS && RingVariance(step, std::exp(LOG_SCALE_RANGE)) < target; ++i) ++step;

    float low = -LOG_SCALE_RANGE, high = LOG_SCALE_RANGE;
    // Variance grows with the scale, so bisecting the scale's logarithm closes in on the target.
    for (int i = 0; i < HALVINGS; ++i) {
        const float middle = (low + high) / 2;
        (target > RingVariance(step, std::exp(middle)) ? low : high) = middle;
    }
    AdjacencyRings rings = {.step = Truncate(step)};
    for (int ring = 0; ring < 4; ++ring) rings.weights[ring] = RingWeight(ring, step, std::exp((low + high) / 2));
    return rings;
}

AdjacencyPlan PlanAdjacency(const AdjacencyParams& adjacency, FrameSize frame, const WorkingSpacePlan& ws) {
    // Cross-colour needs no stock amount, so either one switches the stage on.
    return {.acts = adjacency.HasAmount() || adjacency.crossColour > 0,
            .rings = DesignAdjacencyRings(ToFloat(frame.LongSide()) * adjacency.radius * SIGMA_PER_RADIUS),
            .code = UnitsOf(adjacency.edgeThreshold, 1, ws.midGray),
            .density = UnitsOf(adjacency.edgeThreshold, WsExposureScale(ws), MID_GRAY_DENSITY),
            .perMidGray = PerMidGrayLight(ws),
            .stockGain = OVERSHOOT_PER_AMOUNT * adjacency.stockAmount,
            .gain = OVERSHOOT_PER_AMOUNT * adjacency.stockAmount * adjacency.trim,
            .hasCrossColour = adjacency.crossColour > 0,
            .crossColour = CrossColourMatrix(adjacency.crossColour)};
}

}  // namespace kornavale

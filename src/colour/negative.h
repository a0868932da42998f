// The camera negative: light exposes three layers, and each develops a density along its characteristic curve.
#pragma once

#include "colour/working_space.h"

namespace kornavale {

// Level before its bend and rising steadily after it, with a soft corner between.
struct SoftRamp {
    Line stopsToBend;
    float height;
};

// The toe starts the curve's rise and the shoulder takes most of it away again.
struct NegativeCurve {
    SoftRamp toe;
    SoftRamp shoulder;
    float densityOffset;
};

// How a layer of some stock departs from the neutral curve. Offsets are in stops, the others are relative.
struct NegativeCurveDeltas {
    float gamma = 0;
    float toeWidth = 0;
    float toeOffset = 0;
    float shoulderWidth = 0;
    float shoulderOffset = 0;
};

constexpr NegativeCurve MakeNegativeCurve(const NegativeCurveDeltas& deltas) {
    constexpr float TOE_STOPS = -4.8567f, TOE_WIDTH = 1.936225f, TOE_DENSITY_PER_STOP = 0.179875f;
    constexpr float LATITUDE_STOPS = 11.8781f, SHOULDER_WIDTH = 3.0641f, SHOULDER_DENSITY_PER_STOP = 0.16659454f;
    const auto ramp = [&](float bendStops, float width, float densityPerStop) {
        const float sharpness = LOG2_10 / width;
        return SoftRamp{{sharpness, -bendStops * sharpness}, (1 + deltas.gamma) * densityPerStop / sharpness};
    };
    const float toeStops = TOE_STOPS + deltas.toeOffset;
    const float shoulderStops = toeStops + LATITUDE_STOPS + deltas.shoulderOffset;
    return {ramp(toeStops, (1 + deltas.toeWidth) * TOE_WIDTH, TOE_DENSITY_PER_STOP),
            ramp(shoulderStops, (1 + deltas.shoulderWidth) * SHOULDER_WIDTH, SHOULDER_DENSITY_PER_STOP), 0};
}

KORNAVALE_TABLE NegativeCurve NEUTRAL_NEGATIVE_CURVE = MakeNegativeCurve({});

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL F RampDensity(F stops, const SoftRamp& ramp) {
    const F pastBend = Along(ramp.stopsToBend, stops);
    // Max carries the straight line on where Exp2 runs out of range.
    return Max(Log2(1.0f + Exp2(pastBend)), pastBend) * ramp.height;
}

// The density at an exposure in stops from mid grey.
template <class F>
KORNAVALE_PIXEL F NegativeCurveChannel(F stops, const NegativeCurve& curve) {
    return RampDensity(stops, curve.toe) - RampDensity(stops, curve.shoulder) + curve.densityOffset;
}

template <class F>
KORNAVALE_PIXEL F NegativeCurveNeutral(F stops) {
    return NegativeCurveChannel(stops, NEUTRAL_NEGATIVE_CURVE);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> NegativeDensityPixel(const Rgb<F>& pixel, const Rgb<NegativeCurve>& curves,
                                            const WorkingSpacePlan& ws) {
    constexpr float FAINTEST_EXPOSURE = 1e-6f;
    const auto develop = [](F light, const NegativeCurve& curve) {
        return NegativeCurveChannel(Log2(light * (1 / MID_GRAY_LIGHT)), curve);
    };
    return PerChannel(develop, Max(WsLogToDwgLinear(pixel, ws), FAINTEST_EXPOSURE), curves);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

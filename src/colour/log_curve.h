// The shape that nearly every camera and working-space curve has: a logarithm above a straight toe, which keeps black
// and the noise below it finite.
#pragma once

#include <numbers>

#include "base/maths.h"

namespace kornavale {

// A curve as its maker publishes it: code = logSlope * log(linearSlope * light + linearOffset) + logOffset, and
// below toeEndCode, code = toeSlope * light + blackCode.
struct PublishedLogCurve {
    double stopsPerLogUnit;  // BASE_2, BASE_E or BASE_10
    double logSlope;
    double logOffset;
    double linearSlope = 1;
    double linearOffset = 0;
    double toeEndCode;
    double toeSlope;
    double blackCode;
};

inline constexpr double BASE_2 = 1;
inline constexpr double BASE_E = std::numbers::log2e;
inline constexpr double BASE_10 = std::numbers::ln10 / std::numbers::ln2;

// The same curve with every step worked out for both directions.
struct LogCurve {
    Line lightToArgument, stopsToCode, toeLightToCode;
    Line codeToStops, argumentToLight, toeCodeToLight;
    float toeEndLight, toeEndCode;
};

constexpr LogCurve MakeLogCurve(const PublishedLogCurve& curve) {
    const auto line = [](double slope, double offset) { return Line{float(slope), float(offset)}; };
    const auto inverse = [&](double slope, double offset) { return line(1 / slope, -offset / slope); };
    const double codePerStop = curve.logSlope / curve.stopsPerLogUnit;
    return {.lightToArgument = line(curve.linearSlope, curve.linearOffset),
            .stopsToCode = line(codePerStop, curve.logOffset),
            .toeLightToCode = line(curve.toeSlope, curve.blackCode),
            .codeToStops = inverse(codePerStop, curve.logOffset),
            .argumentToLight = inverse(curve.linearSlope, curve.linearOffset),
            .toeCodeToLight = inverse(curve.toeSlope, curve.blackCode),
            .toeEndLight = float((curve.toeEndCode - curve.blackCode) / curve.toeSlope),
            .toeEndCode = float(curve.toeEndCode)};
}

KORNAVALE_PIXEL_BEGIN

// The logarithmic segment alone.
template <class F>
KORNAVALE_PIXEL F DecodeLogSegment(F code, const LogCurve& curve) {
    return Along(curve.argumentToLight, Exp2(Along(curve.codeToStops, code)));
}

// Always finite.
template <class F>
KORNAVALE_PIXEL F DecodeLog(F code, const LogCurve& curve) {
    constexpr float LOWEST_LIGHT = -0x1p127f;
    const F toe = Max(Along(curve.toeCodeToLight, code), LOWEST_LIGHT);
    return Select(code >= curve.toeEndCode, DecodeLogSegment(code, curve), toe);
}

// Always finite. Light below -1, and NaN, count as -1.
template <class F>
KORNAVALE_PIXEL F EncodeLog(F light, const LogCurve& curve) {
    const F toe = Along(curve.toeLightToCode, Max(light, -1.0f));
    const F logarithmic = Along(curve.stopsToCode, Log2(Along(curve.lightToArgument, light)));
    return Select(light >= curve.toeEndLight, logarithmic, toe);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

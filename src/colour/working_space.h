// The log spaces that the chain can run in. Pixels travel between stages as code values of one of them; a stage that
// needs light decodes, works and encodes again.
#pragma once

#include "base/rgb.h"
#include "colour/log_curve.h"

namespace kornavale {

// In the order of the "Working Space" control.
enum class WorkingSpace { DaVinciWideGamut, LogC3, LogC4, AcesCct, Log3G10, BmdFilmGen5 };
inline constexpr int WORKING_SPACE_COUNT = 6;

inline constexpr float MID_GRAY_LIGHT = 0.18f;
// What stages floor light at before they encode it.
inline constexpr float DARKEST_LIGHT = 1e-10f;

// Tone masks are laid out in DaVinci Intermediate, so that they act alike in every working space.
inline constexpr float DI_MID_GRAY = 0.336f;
inline constexpr float DI_DIFFUSE_WHITE = 0.5138f;

// clang-format off
KORNAVALE_TABLE LogCurve DAVINCI_INTERMEDIATE_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_2, .logSlope = 0.07329248, .logOffset = 7 * 0.07329248, .linearOffset = 0.0075,
     .toeEndCode = 0.02740668, .toeSlope = 10.444268, .blackCode = 0});
KORNAVALE_TABLE LogCurve ACESCCT_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_2, .logSlope = 1 / 17.52, .logOffset = 9.72 / 17.52,
     .toeEndCode = 0.15525115, .toeSlope = 10.540237, .blackCode = 0.07290553});
// clang-format on

// Everything that pixel functions need to know of a working space.
struct WorkingSpacePlan {
    WorkingSpace id;
    LogCurve curve;
    Matrix3 toDwg;
    Matrix3 fromDwg;
    float midGray;       // the code value of MID_GRAY_LIGHT
    float diffuseWhite;  // and of light 1

    constexpr bool IsDwg() const { return id == WorkingSpace::DaVinciWideGamut; }
};

const WorkingSpacePlan& PlanWorkingSpace(WorkingSpace space);

// A typical negative, for the stages that work in density units without one.
inline constexpr float NEGATIVE_GAMMA = 0.5813f;
inline constexpr float MID_GRAY_DENSITY = 0.8719f;

// Negative density for each step of code value.
constexpr float WsExposureScale(const WorkingSpacePlan& ws) {
    constexpr float LOG10_OF_WHITE_OVER_GRAY = 0.744727f;
    return LOG10_OF_WHITE_OVER_GRAY / (ws.diffuseWhite - ws.midGray) * NEGATIVE_GAMMA;
}

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL Rgb<F> DecodeLog(const Rgb<F>& code, const LogCurve& curve) {
    return {DecodeLog(code.r, curve), DecodeLog(code.g, curve), DecodeLog(code.b, curve)};
}

template <class F>
KORNAVALE_PIXEL Rgb<F> EncodeLog(const Rgb<F>& light, const LogCurve& curve) {
    return {EncodeLog(light.r, curve), EncodeLog(light.g, curve), EncodeLog(light.b, curve)};
}

// From here on T is one channel or a whole Rgb.

template <class T>
KORNAVALE_PIXEL T WsLogToLinear(const T& code, const WorkingSpacePlan& ws) {
    return DecodeLog(code, ws.curve);
}

template <class T>
KORNAVALE_PIXEL T WsLinearToLog(const T& light, const WorkingSpacePlan& ws) {
    return EncodeLog(light, ws.curve);
}

// The pair that most stages use: light that is never negative, and back.
template <class T>
KORNAVALE_PIXEL T DecodeLight(const T& code, const WorkingSpacePlan& ws) {
    return Max(WsLogToLinear(code, ws), 0.0f);
}

template <class T>
KORNAVALE_PIXEL T EncodeLight(const T& light, const WorkingSpacePlan& ws) {
    return WsLinearToLog(Max(light, DARKEST_LIGHT), ws);
}

// The same light on the DaVinci Intermediate curve, in the same gamut, and back.
template <class T>
KORNAVALE_PIXEL T WsLogToDiLog(const T& code, const WorkingSpacePlan& ws) {
    return ws.IsDwg() ? code : EncodeLog(WsLogToLinear(code, ws), DAVINCI_INTERMEDIATE_CURVE);
}

template <class T>
KORNAVALE_PIXEL T DiLogToWsLog(const T& code, const WorkingSpacePlan& ws) {
    return ws.IsDwg() ? code : WsLinearToLog(DecodeLog(code, DAVINCI_INTERMEDIATE_CURVE), ws);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> WsLogToDwgLinear(const Rgb<F>& code, const WorkingSpacePlan& ws) {
    return Transform(ws.toDwg, WsLogToLinear(code, ws));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> DwgLinearToWsLog(const Rgb<F>& light, const WorkingSpacePlan& ws) {
    return WsLinearToLog(Transform(ws.fromDwg, light), ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

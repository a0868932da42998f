// Camera decode: from the footage's own curve and gamut into the working space.
#pragma once

#include "colour/display_curves.h"
#include "colour/working_space.h"

namespace kornavale {

// In the order of the "Camera Input" control.
enum class Camera {
    None,
    AcesCct,
    AppleLog,
    AppleLog2,
    LogC3,
    LogC4,
    BlackmagicGen5,
    CanonLog2,
    CanonLog3,
    DaVinciWideGamut,
    DLog,
    DLogM,
    FLog2,
    ILog,
    NLog,
    VLog,
    Rec709,
    Hlg,
    Pq,
    Log3G10,
    SLog2,
    SLog3,
};

constexpr bool IsDisplayReferred(Camera camera) {
    return camera == Camera::Rec709 || camera == Camera::Hlg || camera == Camera::Pq;
}

// How a transfer curve departs from a plain LogCurve.
enum class CameraCurveShape {
    ToedLog,
    MirroredLog,  // below the toe the logarithm repeats, turned about black
    SquareRootToe,
    CubicToe,
    Bt709,
    Hlg,
    Pq,
};

struct CameraPlan {
    Camera id = Camera::None;
    CameraCurveShape shape = CameraCurveShape::ToedLog;
    LogCurve curve = {};
    Matrix3 toWorkingGamut = {};
    // The brightest light of the footage, in percent of diffuse white, to which the tone-mapped outputs roll off. It is
    // the curve's top, the light of code 1, except for V-Log and D-Log: there it is where the camera clips, at code
    // 0.8905 and 0.9267.
    float ceilingPercent = 0;

    constexpr bool Decodes() const { return id != Camera::None; }
};

CameraPlan PlanCamera(Camera camera, const WorkingSpacePlan& ws);

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL F MirroredLogDecode(F code, const LogCurve& curve) {
    const float blackCode = curve.toeLightToCode.offset;
    const F light = DecodeLog(blackCode + Abs(code - blackCode), curve);
    return Select(code < blackCode, -light, light);
}

template <class F>
KORNAVALE_PIXEL F AppleLogDecode(F code, const LogCurve& curve) {
    constexpr float TOE_CURVATURE = 47.287113f;
    constexpr float LIGHT_AT_CODE_0 = -0.05641088f;
    const F toe = Sqrt(Max(code, 0.0f) * (1 / TOE_CURVATURE)) + LIGHT_AT_CODE_0;
    return Select(code >= curve.toeEndCode, DecodeLogSegment(code, curve), toe);
}

template <class F>
KORNAVALE_PIXEL F NLogDecode(F code, const LogCurve& curve) {
    constexpr float TOE_GAIN = 0.6353861f;
    constexpr float LIGHT_AT_CODE_0 = -0.0075f;
    const F root = code * (1 / TOE_GAIN);
    return Select(code >= curve.toeEndCode, DecodeLogSegment(code, curve), root * root * root + LIGHT_AT_CODE_0);
}

// To scene light in the camera's own gamut.
template <class F>
KORNAVALE_PIXEL Rgb<F> CameraTransferDecode(const Rgb<F>& code, const CameraPlan& camera) {
    switch (camera.shape) {
        case CameraCurveShape::ToedLog: break;
        case CameraCurveShape::MirroredLog:
            return PerChannel([&](F value) { return MirroredLogDecode(value, camera.curve); }, code);
        case CameraCurveShape::SquareRootToe:
            return PerChannel([&](F value) { return AppleLogDecode(value, camera.curve); }, code);
        case CameraCurveShape::CubicToe:
            return PerChannel([&](F value) { return NLogDecode(value, camera.curve); }, code);
        case CameraCurveShape::Bt709: return PerChannel([](F value) { return Bt709InverseOetf(value); }, code);
        case CameraCurveShape::Hlg:
            return PerChannel([](F value) { return HlgInverseOetf(value); }, code) * (1 / HLG_WHITE_LIGHT);
        case CameraCurveShape::Pq:
            return PerChannel([](F value) { return PqEotf(value); }, Clamp01(code)) * (1 / PQ_WHITE_NITS);
    }
    return DecodeLog(code, camera.curve);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> CameraGamutToWorking(const Rgb<F>& light, const CameraPlan& camera) {
    return Transform(camera.toWorkingGamut, light);
}

// Without a camera the source is taken to hold working-space code values already.
template <class F>
KORNAVALE_PIXEL Rgb<F> CameraDecodePixel(const Rgb<F>& source, const CameraPlan& camera, const WorkingSpacePlan& ws) {
    if (!camera.Decodes()) return source;
    return EncodeLight(CameraGamutToWorking(CameraTransferDecode(source, camera), camera), ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale

/*
 * Describes how each camera encodes light and turns that into a CameraPlan for one working space.
 * EncodingOf picks the curve, its shape, the gamut matrix and the ceiling; PlanCamera then joins
 * the matrix to the working space's own. The log curves are compile-time constants, and
 * CameraTransferDecode handles the shapes that a LogCurve alone cannot express.
 */
#include "colour/camera.h"

#include "colour/gamuts.h"

namespace kornavale {
namespace {

// Canon and S-Log2 curves are published for light that puts a 90% white card at 1.
constexpr double WHITE_CARD = 0.9;

// clang-format off
constexpr LogCurve APPLE_LOG_CURVE = MakeLogCurve(  // its toe is in AppleLogDecode
    {.stopsPerLogUnit = BASE_2, .logSlope = 0.08550479, .logOffset = 0.69336945, .linearOffset = 0.00964052,
     .toeEndCode = 0.20855461, .toeSlope = 1});
// At black the logarithm's argument is 1, so the code is logOffset itself, which is why blackCode
// repeats it. MirroredLogDecode folds code 0.05 up to 0.1357 and negates the light, so codes never
// come down to toeEndCode.
constexpr LogCurve CANON_LOG2_CURVE = MakeLogCurve(  // its two logarithms meet at black, with no toe between
    {.stopsPerLogUnit = BASE_10, .logSlope = 0.24136077, .logOffset = 0.092864126,
     .linearSlope = 87.09937 / WHITE_CARD, .linearOffset = 1, .toeEndCode = 0, .toeSlope = 1, .blackCode = 0.092864126});
// Mirroring applies to the straight toe too: it runs from 0.0975 to 0.1528, evenly about
// blackCode, and the logarithm takes over on both sides.
constexpr LogCurve CANON_LOG3_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_10, .logSlope = 0.36726844, .logOffset = 0.12240537, .linearSlope = 14.98325 / WHITE_CARD,
     .linearOffset = 1, .toeEndCode = 0.15277891, .toeSlope = 1.9754798 / WHITE_CARD, .blackCode = 0.12512219});
constexpr LogCurve D_LOG_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_10, .logSlope = 1 / 3.89616, .logOffset = 2.27752 / 3.89616, .linearSlope = 0.9892,
     .linearOffset = 0.0108, .toeEndCode = 0.14, .toeSlope = 6.025, .blackCode = 0.0929});
constexpr LogCurve D_LOG_M_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_10, .logSlope = 1 / 1.448276, .logOffset = 1.114258 / 1.448276, .linearSlope = 0.9027016,
     .linearOffset = 0.0972984, .toeEndCode = 0.091631, .toeSlope = 2.594349, .blackCode = 0.0713947});
constexpr LogCurve F_LOG2_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_10, .logSlope = 0.245281, .logOffset = 0.384316, .linearSlope = 5.555556,
     .linearOffset = 0.064829, .toeEndCode = 0.100686684, .toeSlope = 8.799461, .blackCode = 0.092864});
constexpr LogCurve I_LOG_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_10, .logSlope = 0.280055, .logOffset = 0.623992, .linearOffset = 0.01,
     .toeEndCode = 0.154402, .toeSlope = 5.7783732, .blackCode = 0.09055934});
// The toeSlope of 1 is not what shapes the toe, since NLogDecode cubes the code there. At
// toeEndCode both pieces give a light of about 0.33, so a change to one constant has to keep them
// meeting.
constexpr LogCurve N_LOG_CURVE = MakeLogCurve(  // its toe is in NLogDecode
    {.stopsPerLogUnit = BASE_E, .logSlope = 0.14662756, .logOffset = 0.6050831, .toeEndCode = 0.44183773,
     .toeSlope = 1});
// The two pieces have to meet at toeEndCode. Here the toe gives (0.181 - 0.125) / 5.6 = 0.01, and
// the logarithm gives 0.01873 - 0.00873 = 0.01.
constexpr LogCurve V_LOG_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_10, .logSlope = 0.241514, .logOffset = 0.598206, .linearOffset = 0.00873,
     .toeEndCode = 0.181, .toeSlope = 5.6, .blackCode = 0.125});

// S-Log2 is published for a signal that spans the legal range of 10-bit codes.
constexpr double LEGAL_SPAN = 876.0 / 1023, LEGAL_BLACK = 64.0 / 1023;
// Comes to 0.0883, or about 90 on the 10-bit scale. It serves as both toeEndCode and blackCode, so
// the straight part covers only light below zero.
constexpr double S_LOG2_BLACK = LEGAL_BLACK + 0.03000122 * LEGAL_SPAN;
constexpr LogCurve S_LOG2_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_10, .logSlope = 0.432699 * LEGAL_SPAN, .logOffset = LEGAL_BLACK + 0.646596 * LEGAL_SPAN,
     .linearSlope = 155.0 / 219 / WHITE_CARD, .linearOffset = 0.037584, .toeEndCode = S_LOG2_BLACK,
     .toeSlope = 3.931989 * LEGAL_SPAN, .blackCode = S_LOG2_BLACK});
// Light 0.18 makes the logarithm's argument (0.18 + 0.01) / 0.19 = 1, so mid grey lands on code
// 420 of 1023. The toe climbs 76.2103 codes, from 95 to 171.2103, over a light of 0.01125.
constexpr LogCurve S_LOG3_CURVE = MakeLogCurve(
    {.stopsPerLogUnit = BASE_10, .logSlope = 261.5 / 1023, .logOffset = 420.0 / 1023, .linearSlope = 1 / 0.19,
     .linearOffset = 0.01 / 0.19, .toeEndCode = 171.2103 / 1023, .toeSlope = 76.2103 / 0.01125 / 1023,
     .blackCode = 95.0 / 1023});
// clang-format on

struct CameraEncoding {
    CameraCurveShape shape;
    LogCurve curve;
    // To DaVinci Wide Gamut, the common step between camera and working gamuts, so that no matrix
    // is needed for each pair.
    Matrix3 toDwg;
    float ceilingPercent;
};

// For footage whose encoding is also a working space. Sharing the curve and matrix keeps the two
// definitions from drifting apart.
CameraEncoding SameAs(WorkingSpace space, float ceilingPercent) {
    const WorkingSpacePlan& ws = PlanWorkingSpace(space);
    return {CameraCurveShape::ToedLog, ws.curve, ws.toDwg, ceilingPercent};
}

CameraEncoding EncodingOf(Camera camera) {
    using enum CameraCurveShape;
    switch (camera) {
        // None gets the empty encoding returned below. It must not be decoded with;
        // CameraDecodePixel checks Decodes() and returns the source before using it.
        case Camera::None: break;
        case Camera::AcesCct: return SameAs(WorkingSpace::AcesCct, 22286.09f);
        case Camera::AppleLog: return {SquareRootToe, APPLE_LOG_CURVE, KORNAVALE_M_BT2020_TO_DWG, 1200};
        // Differs from Apple Log in gamut alone; the curve is the same, and so is the ceiling.
        case Camera::AppleLog2: return {SquareRootToe, APPLE_LOG_CURVE, KORNAVALE_M_AWG_TO_DWG, 1200};
        case Camera::LogC3: return SameAs(WorkingSpace::LogC3, 5507.96f);
        case Camera::LogC4: return SameAs(WorkingSpace::LogC4, 46980);
        case Camera::BlackmagicGen5: return SameAs(WorkingSpace::BmdFilmGen5, 22286.09f);
        case Camera::CanonLog2: return {MirroredLog, CANON_LOG2_CURVE, KORNAVALE_M_CLOG3_TO_DWG, 5923.45f};
        case Camera::CanonLog3: return {MirroredLog, CANON_LOG3_CURVE, KORNAVALE_M_CLOG3_TO_DWG, 1466.83f};
        case Camera::DaVinciWideGamut: return SameAs(WorkingSpace::DaVinciWideGamut, 10000);
        case Camera::DLog: return {ToedLog, D_LOG_CURVE, KORNAVALE_M_DLOG_TO_DWG, 2175.18f};
        case Camera::DLogM: return {ToedLog, D_LOG_M_CURVE, KORNAVALE_M_DLOG_TO_DWG, 228.26f};
        case Camera::FLog2: return {ToedLog, F_LOG2_CURVE, KORNAVALE_M_BT2020_TO_DWG, 5825.09f};
        case Camera::ILog: return {ToedLog, I_LOG_CURVE, KORNAVALE_M_BT2020_TO_DWG, 2200.01f};
        case Camera::NLog: return {CubicToe, N_LOG_CURVE, KORNAVALE_M_BT2020_TO_DWG, 1478.09f};
        // Code 0.8905 decodes to a light of about 16.22, hence 1622 percent; code 1 would give
        // about 4609.
        case Camera::VLog: return {ToedLog, V_LOG_CURVE, KORNAVALE_M_VLOG_TO_DWG, 1622.18f};
        // This shape, like Hlg and Pq, has its own decode function, so the empty LogCurve is not
        // read.
        case Camera::Rec709: return {Bt709, {}, KORNAVALE_M_REC709_TO_DWG, 100};
        case Camera::Hlg: return {Hlg, {}, KORNAVALE_M_BT2020_TO_DWG, 377.41f};
        case Camera::Pq: return {Pq, {}, KORNAVALE_M_BT2020_TO_DWG, 4926};
        case Camera::Log3G10: return SameAs(WorkingSpace::Log3G10, 18432.23f);
        case Camera::SLog2: return {ToedLog, S_LOG2_CURVE, KORNAVALE_M_SGAMUT_TO_DWG, 1375.83f};
        case Camera::SLog3: return {ToedLog, S_LOG3_CURVE, KORNAVALE_M_SLOG3_TO_DWG, 3842.09f};
    }
    return {};
}

}  // namespace

CameraPlan PlanCamera(Camera camera, const WorkingSpacePlan& ws) {
    const CameraEncoding encoding = EncodingOf(camera);
    // The camera's matrix applies first, then the one out of DaVinci Wide Gamut.
    return {camera, encoding.shape, encoding.curve, Chained(encoding.toDwg, ws.fromDwg), encoding.ceilingPercent};
}

}  // namespace kornavale

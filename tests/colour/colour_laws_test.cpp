// What must hold of the colour steps whatever their constants. The picture test pins their exact values.
#include <gtest/gtest.h>

#include <string>

#include "chain/colour_chain.h"
#include "params/param_table.h"
#include "support/direct_render.h"

namespace kornavale {
namespace {

// A tolerance of 0 asks for equal values.
void ExpectNear(const Rgb<float>& actual, const Rgb<float>& expected, float tolerance) {
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(actual[channel], expected[channel], tolerance) << channel;
}

TEST(WorkingSpaces, PutGreyAndWhiteWhereTheirMakersSayAndUndoThemselves) {
    constexpr float ROUNDING_OF_PUBLISHED_CODES = 6e-5f;
    for (int id = 0; id < WORKING_SPACE_COUNT; ++id) {
        SCOPED_TRACE(id);
        const WorkingSpacePlan& ws = PlanWorkingSpace(static_cast<WorkingSpace>(id));
        EXPECT_NEAR(WsLinearToLog(0.18f, ws), ws.midGray, ROUNDING_OF_PUBLISHED_CODES);
        EXPECT_NEAR(WsLinearToLog(1.0f, ws), ws.diffuseWhite, ROUNDING_OF_PUBLISHED_CODES);
        // Below some negative light the curve is held, so -5 and -1 must share one code.
        EXPECT_EQ(WsLinearToLog(-5.0f, ws), WsLinearToLog(-1.0f, ws));
        // The codes go below 0 and above 1 because the round trips must hold outside the nominal
        // range too. The second trip also goes through linear light and is allowed ten times the
        // error.
        for (float code = -0.2f; code < 1.5f; code += 0.01f) {
            const Rgb<float> pixel = {code, code + 0.02f, code + 0.05f};
            ExpectNear(DiLogToWsLog(WsLogToDiLog(pixel, ws), ws), pixel, 2e-6f);
            ExpectNear(DwgLinearToWsLog(WsLogToDwgLinear(pixel, ws), ws), pixel, 2e-5f);
        }
    }
}

TEST(Cameras, DecodeTheirMakersReferenceLevels) {
    const struct {
        Camera camera;
        float code, light;
    } levels[] = {
        {Camera::AppleLog, 0.488272f, 0.18f},
        {Camera::DLog, 408 / 1023.0f, 0.18f},
        {Camera::FLog2, 400 / 1023.0f, 0.18f},
        {Camera::NLog, 372 / 1023.0f, 0.18f},
        {Camera::SLog2, 347.4f / 1023, 0.18f},
        {Camera::Rec709, 1, 1},
        {Camera::Hlg, 0.75f, 1},
        {Camera::Pq, 0.580689f, 1},
    };
    const WorkingSpacePlan& ws = PlanWorkingSpace(WorkingSpace::AcesCct);
    for (const auto& [camera, code, light] : levels) {
        SCOPED_TRACE(static_cast<int>(camera));
        // The grey code is decoded to the working space's log and from there to linear light, so
        // camera curve, gamut and working curve are all in the path. For D-Log, 408 of 1023 must
        // come back as 0.18.
        ExpectNear(WsLogToLinear(CameraDecodePixel(Grey(code), PlanCamera(camera, ws), ws), ws), Grey(light), 5e-4f);
    }
}

// Each item of "Camera Input" after "None".
const int LAST_CAMERA = ChoiceCount(RowOf(Param::CameraInput)) - 1;

// So a mistyped matrix entry shows.
TEST(Cameras, TakeWhiteToWhiteInEveryWorkingSpace) {
    constexpr float ROUNDING = 1e-5f;
    constexpr float D_GAMUT_ROUNDING = 3e-4f;  // its maker's matrix has four decimals
    // Item 0 is "None" and has no camera to plan.
    for (int id = 1; id <= LAST_CAMERA; ++id) {
        const auto camera = static_cast<Camera>(id);
        const bool dGamut = camera == Camera::DLog || camera == Camera::DLogM;
        for (int space = 0; space < WORKING_SPACE_COUNT; ++space) {
            SCOPED_TRACE(std::to_string(id) + " in " + std::to_string(space));
            const CameraPlan plan = PlanCamera(camera, PlanWorkingSpace(static_cast<WorkingSpace>(space)));
            ExpectNear(CameraGamutToWorking(Grey(1.0f), plan), Grey(1.0f), dGamut ? D_GAMUT_ROUNDING : ROUNDING);
        }
    }
}

TEST(Cameras, CeilAtTheTopOfTheirCurveOrWhereTheyClip) {
    const WorkingSpacePlan& ws = PlanWorkingSpace(WorkingSpace::DaVinciWideGamut);
    for (int id = 1; id <= LAST_CAMERA; ++id) {
        const auto camera = static_cast<Camera>(id);
        SCOPED_TRACE(id);
        const CameraPlan plan = PlanCamera(camera, ws);
        // Two cameras clip below the top of their code range; the others are taken at code 1.
        const float clipCode = camera == Camera::VLog ? 0.8905f : camera == Camera::DLog ? 0.9267f : 1;
        const float light = CameraTransferDecode(Grey(clipCode), plan).g;
        // The ceiling is in percent, so 100 stands for a light of 1. The tolerance is a share of
        // the light, as ceilings differ widely between cameras.
        EXPECT_NEAR(plan.ceilingPercent / 100, light, light * 2e-4f);
    }
}

TEST(HueDensity, LeavesGreyAndOtherHuesAloneInEveryWorkingSpace) {
    for (int item = 1; item <= WORKING_SPACE_COUNT; ++item) {
        SCOPED_TRACE(item);
        // The setting p2 counts the working spaces from 1, unlike the enum's ids, which start at
        // 0.
        const RenderSettings settings = SettingsOf("p318=1 p447=1 p272=0 p421=0 p2=" + std::to_string(item));
        const auto graded = [&](Rgb<float> pixel) { return ColorGradePixel(pixel, settings.grade, settings.ws); };
        ExpectNear(graded(Grey(0.5f)), Grey(0.5f), 1e-6f);
        // A blue pixel must come out exactly as it went in, while the red one below has to drop
        // from 0.5 to under 0.4.
        ExpectNear(graded({0.3f, 0.3f, 0.5f}), {0.3f, 0.3f, 0.5f}, 0);
        EXPECT_LT(graded({0.5f, 0.3f, 0.3f}).r, 0.4f);
    }
}

TEST(Print, HoldsMidGrayOnEveryStockAndFollowsThePrinterLights) {
    const std::string film = "p428=1 p426=1 p2=1 p336=1 p25=100 p19=1.5 ";
    // Encodes 18% grey for the working space, runs it through the chain to the output and decodes
    // it again, so the results compare directly with 0.18 in linear light.
    const auto printedGray = [&](const std::string& words) {
        const RenderSettings settings = SettingsOf(film + words);
        const Rgb<float> gray = Grey(WsLinearToLog(0.18f, settings.ws));
        return WsLogToLinear(ChainPointEvaluator(settings, gray, ChainReadingPoint::Output), settings.ws);
    };
    for (int item = 1; item <= STOCK_COUNT; ++item) {
        ExpectNear(printedGray("p390=" + std::to_string(item)), Grey(0.18f), 1e-5f);
    }
    // One printer light moved by 4 must pull red down from 0.18 to under 0.1 and leave green where
    // it was.
    const Rgb<float> moreCyan = printedGray("p27=4");
    EXPECT_LT(moreCyan.r, 0.1f);
    EXPECT_NEAR(moreCyan.g, 0.18f, 1e-5f);
}

TEST(ToneMap, RisesWithoutAStepToTheDisplaysPeak) {
    for (const ToneMap& map : {CeilingToneMap(100), CeilingToneMap(2000), CeilingToneMap(50000), SoftKneeToneMap(4)}) {
        constexpr float STEP = 1.01f, FLOAT_NOISE_OF_PQ = 3e-4f;
        // The first pass compares this value with itself; from then on each light is 1% above the
        // one before.
        float previous = ToneMapLuminance(1e-3f, map);
        for (float light = 1e-3f; light < 1e5f; light *= STEP) {
            const float mapped = ToneMapLuminance(light, map);
            ASSERT_GE(mapped, previous * (1 - FLOAT_NOISE_OF_PQ)) << light;
            // When the light grows by 1%, the mapped light may grow by no more than that, which a
            // jump in the curve would break. The check before it rules out a fall beyond rounding
            // noise.
            ASSERT_LE(mapped, previous * (STEP + FLOAT_NOISE_OF_PQ)) << light;
            previous = mapped;
        }
        // The last light is close to 1e5, where each map must have reached its peak.
        EXPECT_NEAR(previous, map.displayPeak, 1e-3f);
    }
}

TEST(GamutClip, KeepsLumaWhileItFits) {
    // Each signal has a channel outside 0 to 1, yet its luma can be met by a colour inside, so
    // clipping must keep it.
    for (const Rgb<float> signal : {Rgb<float>{1.4f, 0.2f, 0.1f}, {-0.3f, 0.6f, 0.2f}, {1.2f, 0.5f, -0.4f}}) {
        const Rgb<float> clipped = GamutClipLuma(signal);
        EXPECT_GE(SmallestChannel(clipped), 0);
        EXPECT_LE(LargestChannel(clipped), 1);
        EXPECT_NEAR(Dot(SIGNAL_LUMA_WEIGHTS, clipped), Dot(SIGNAL_LUMA_WEIGHTS, signal), 1e-5f);
    }
    // With all channels above 1 no colour in range has this luma, and the result is exactly white.
    ExpectNear(GamutClipLuma(Rgb<float>{3, 2, 1.5f}), Grey(1.0f), 0);
}

}  // namespace
}  // namespace kornavale

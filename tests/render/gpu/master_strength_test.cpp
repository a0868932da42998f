#include <functional>
#include <string>
#include <utility>

#include "chain/output_stage.h"
#include "render/gpu/gpu_fixture.h"
#include "support/module_switches.h"

namespace kornavale {
namespace {

using MasterStrength = GpuTest;

// From a log camera, so that the decode is part of what must come through.
constexpr char CAMERA[] = " p428=22";

// Every module on, grain, dirt and flicker animated, and the gate woven by half a pixel or so.
std::string EveryModuleOn() {
    std::string words = EveryModuleOffOnASmallChart() + CAMERA;
    for (const Module& module : MODULES) words += Switched(module, true);
    return words;
}

// Only the camera decode and the output stage, creative LUT included.
std::string OnlyTheConversions() {
    return EveryModuleOffOnASmallChart() + CAMERA + Switched({Param::LutOn, nullptr}, true);
}

// The source decoded and put through the output stage pixel by pixel, as nothing is laid over the frame.
Picture DecodedThroughOutputStage(const RenderSettings& settings, const Picture& source) {
    Picture picture(source.size);
    const HostFrame frame = FrameOf(source);
    for (int y = 0; y < source.size.height; ++y) {
        for (int x = 0; x < source.size.width; ++x) {
            const Rgb<float> decoded = CameraDecodePixel(FetchHostPixel(frame, x, y), settings.camera, settings.ws);
            const Rgb<float> output = MadeFinite(OutputStagePixel<float>(settings, decoded, x, y, false));
            picture.At(x, y) = {output.r, output.g, output.b, source.At(x, y)[3]};
        }
    }
    return picture;
}

// Each driver renders the shot with a creative LUT lent.
const std::pair<const char*, std::function<Picture(const Shot&)>> DRIVERS[] = {
    {"on the CPU",
     [](const Shot& shot) {
         RenderSettings settings = SettingsOf(shot);
         UseLut(settings, MakeLut(1));
         return RenderOnCpu(shot, settings);
     }},
    {"on the device",
     [](const Shot& shot) {
         GpuShot gpu(shot);
         UseLut(gpu.settings, MakeLut(1));
         return gpu.Render();
     }},
    {"on the device, in place",
     [](const Shot& shot) {
         GpuShot gpu(shot);
         UseLut(gpu.settings, MakeLut(1));
         return gpu.RenderInPlace();
     }},
};

// Each driver computes the conversions in its own arithmetic, so it is held to its own picture of them, bit for bit.
TEST_F(MasterStrength, AtZeroLeavesTheDecodedSourceThroughTheOutputStageOnEveryFrame) {
    constexpr struct {
        int frame;
        const char* words;
    } CASES[] = {
        {1, ""},
        {7, " p76=2"},         // the projector's gate, which moves the film's texture too
        {48, " p77=1 p75=0"},  // anamorphic, without jitter
        {250, " p56=2"},       // grain on the negative, so the density path
        {1001, " p76=2 p56=2"},
        {4099, " p73=4"},
    };
    const auto shotOf = [](const std::string& words, int frame) {
        return ShotOf(words + " p389=0 frame=" + std::to_string(frame));
    };
    for (const auto& [frame, words] : CASES) {
        const Shot shot = shotOf(EveryModuleOn() + words, frame), conversions = shotOf(OnlyTheConversions(), frame);
        ASSERT_TRUE(SettingsOf(shot).weave.active) << frame;
        RenderSettings settings = SettingsOf(conversions);
        UseLut(settings, MakeLut(1));
        const Picture expected = DecodedThroughOutputStage(settings, ChartFrame(shot.size, frame));
        for (const auto& [driver, render] : DRIVERS) {
            const std::string label = "frame " + std::to_string(frame) + words + " " + driver;
            const Picture plain = render(conversions);
            EXPECT_TRUE(AreAlike(plain, expected)) << label;
            const Picture drawn = render(shot);
            EXPECT_TRUE(drawn == plain) << label << ": apart by " << LargestDifference(drawn, plain);
        }
    }
}

// Between 0 and 1 the look is mixed with the source where the gate holds it, or the picture would show twice. Woven
// alone, the look is that source.
TEST_F(MasterStrength, InBetweenMixesWithTheWovenSource) {
    const std::string plain = EveryModuleOffOnASmallChart() + CAMERA;
    const std::string woven = plain + Switched({Param::GateWeave, nullptr}, true);
    for (const auto& [driver, render] : DRIVERS) {
        const Picture full = render(ShotOf(woven));
        EXPECT_GT(LargestDifference(full, render(ShotOf(plain))), 0.3f) << driver;
        for (const char* strength : {" p389=50", " p389=1"}) {
            EXPECT_LT(LargestDifference(render(ShotOf(woven + strength)), full), 1e-3f) << driver << strength;
        }
    }
}

}  // namespace
}  // namespace kornavale

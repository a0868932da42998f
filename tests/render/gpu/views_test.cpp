/*
 * Holds the device's diagnostic views, scopes and readings to those of the CPU. GpuViews renders a
 * case both ways and compares the pictures first, then the readings that the renders left in their
 * settings. GpuReadings checks that the pixel layout does not alter the readings, that a small
 * frame loses its vectorscope but not its tone curves, and that the device tables point to device
 * memory.
 */
#include "render/gpu/device_tables.h"
#include "render/gpu/gpu_fixture.h"
#include "support/analysed.h"

namespace kornavale {
namespace {

// Each module that has a map, and nothing that would make the renders slow.
constexpr char LOOK[] = "size=480x270 p428=22 p336=1 p389=70 ";
// The picker on the first of the chart's skin patches.
constexpr char PICKER[] = " p437=1 p438=20,90";

struct View {
    const char* name;
    std::string words;
};

// The words follow LOOK, so a repeated key such as p336 or size overrides the one there. The names
// become test names, so they must be unique and made of letters, digits and underscores.
const View VIEWS[] = {
    {"exposure", "p462=2"},
    {"pre_film", "p462=3 p71=1"},
    {"skin", "p462=4"},
    {"skin_picked_without_print", std::string("p462=4 p336=0") + PICKER},
    // A decode that takes part of the chart out of the working range, so that there is something to mark.
    {"range_check_beside_a_scope", "p462=5 p461=3 p2=2 p428=10"},
    {"halation_sources", "p462=6 p93=1 p341=0.5"},
    {"glow_sources", "p462=7 p429=5"},
    {"adjacency_map", "p462=8 p84=1"},
    {"dye_clouds", "p462=9 p190=1 p71=1"},
    {"stock_curves", "p462=10"},
    {"noise_reading", "p462=11 p233=1 p406=0"},
    {"temporal_status", "p462=12 p233=1 p407=1"},
    {"parade_and_tone_curves", "p461=2 p444=1 p465=3"},
    {"vectorscope_picked_without_print", std::string("p461=4 p336=0") + PICKER},
    {"histogram_of_a_frame_wider_than_the_proxy", "p461=5 size=2600x400"},
};

// GoogleTest finds this by argument-dependent lookup and prints the words of a failing case
// instead of the raw bytes of the struct.
void PrintTo(const View& view, std::ostream* stream) { *stream << view.words; }

class GpuViews : public GpuTest, public testing::WithParamInterface<View> {};

TEST_P(GpuViews, MatchTheCpu) {
    const Shot shot = ShotOf(LOOK + GetParam().words);
    RenderSettings onCpu = SettingsOf(shot);
    const Picture expected = RenderOnCpu(shot, onCpu);
    GpuShot gpu(shot);
    // In place, the source's memory is also the output, so a pass that reads the source after it
    // was overwritten can show up here.
    EXPECT_TRUE(AreAlike(gpu.RenderInPlace(), expected));

    // If neither side drew the view, the pictures would still agree and prove nothing about it.
    ASSERT_TRUE(onCpu.overlays && onCpu.show.status.reason == DiagReason::None) << "the view is not shown";
    const FrameReadings &ours = gpu.settings.readings, &theirs = onCpu.readings;
    EXPECT_EQ(ours.range.over, theirs.range.over);
    EXPECT_EQ(ours.range.sampled, theirs.range.sampled);
    EXPECT_EQ(ours.skin.exposure, theirs.skin.exposure);
    EXPECT_EQ(ours.skin.lights.red, theirs.skin.lights.red);
    EXPECT_NEAR(ours.whiteBalance.redOverGreen, theirs.whiteBalance.redOverGreen, 1e-4);
    EXPECT_TRUE(gpu.settings.skinMask == onCpu.skinMask);
    EXPECT_EQ(ours.scopeBox.box, theirs.scopeBox.box);
    EXPECT_NEAR(gpu.settings.temporal.noiseMean, onCpu.temporal.noiseMean, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(, GpuViews, testing::ValuesIn(VIEWS), [](const auto& view) { return view.param.name; });

using GpuReadings = GpuTest;

TEST_F(GpuReadings, AreTheSameInEveryLayout) {
    for (const std::string view : {"p461=4 p336=0 p437=1 p438=20,90", "p462=5 size=2600x24"}) {
        const Shot shot = ShotOf(LOOK + view);
        GpuShot half(shot, {HostPixelFormat::BgraHalf, false, 3}), full(shot);
        // Reading the half source back gives values already rounded to half precision, so both
        // renders start from the same numbers.
        const DevicePicture roundedSource(half.source.Read());
        full.settings.source = roundedSource.Frame();
        // Half floats between 1 and 2 lie 2^-10 apart, so rounding the output there moves it by up
        // to 2^-11.
        EXPECT_TRUE(AreAlike(half.Render(), full.Render(), 0x1p-11f)) << view;
        EXPECT_EQ(half.settings.readings.range.over, full.settings.readings.range.over);
        EXPECT_TRUE(ScopeBytes(half.settings) == ScopeBytes(full.settings));
    }
}

TEST_F(GpuReadings, LeaveOutAVectorscopeTooSmallForItsTargetsButKeepTheToneCurves) {
    GpuShot gpu(ShotOf("size=400x225 p461=4 p444=1"));
    gpu.Render();
    EXPECT_EQ(gpu.settings.readings.scopeBox.planes, nullptr);
    EXPECT_NE(gpu.settings.readings.curvesBox.planes, nullptr);
}

// The stand-in's kernels could follow a pointer to host memory, where real ones would fault. Its copies cannot.
TEST_F(GpuReadings, ReachTheKernelsInDeviceMemory) {
    GpuShot gpu(ShotOf(std::string(LOOK) + "p461=4 p444=1" + PICKER));
    UseLut(gpu.settings, MakeLut(1));
    // The render fills in the readings and overlays that the tables below are built from, so it
    // has to come first.
    gpu.Render();
    DeviceTables tables(gpu.settings);
    ASSERT_TRUE(tables.AddCreativeLut(gpu.settings) && tables.AddOverlays(gpu.settings));
    const KornavaleGPUParams& params = tables.Params();
    const FrameReadings& readings = params.readings;
    const void* const pointers[] = {params.lutTable, params.overlays, readings.scopeBox.planes,
                                    readings.curvesBox.planes, readings.picker.skinMask};
    for (const void* pointer : pointers) {
        char first = 0;
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(cudaMemcpy(&first, pointer, 1, cudaMemcpyDeviceToHost), cudaSuccess);
    }
}

}  // namespace
}  // namespace kornavale

#include <numeric>
#include <thread>

#include "render/gpu/gpu_fixture.h"
#include "render/gpu/reductions.h"

namespace kornavale {
namespace {

using namespace cuda_stand_in;
using enum HostPixelFormat;

using GpuDriver = GpuTest;

// Half the master strength over a woven source, which the output pass then reads around each pixel.
constexpr char WOVEN[] = "size=49x17 p428=22 p336=1 p71=1 p72=0.5 p389=50 p31=1 p38=0.3 p39=0.2";

TEST_F(GpuDriver, GivesOnePictureInEveryLayoutAndInPlace) {
    // Master strength also holds beside a box. Not a scope: only on the CPU do those measure the woven source.
    for (const std::string more : {"", " p444=1 size=400x230"}) {
        const Shot shot = ShotOf(WOVEN + more);
        RenderSettings settings = SettingsOf(shot);
        // Without an active weave the test would pass without reading around any pixel.
        ASSERT_TRUE(settings.weave.active);
        const Picture expected = RenderOnCpu(shot, settings);
        for (const DeviceLayout layout : {DeviceLayout{RgbaFloat, true, 3}, DeviceLayout{BgraFloat, false, 0}}) {
            EXPECT_TRUE(AreAlike(GpuShot(shot, layout).Render(), expected)) << more;
            EXPECT_TRUE(AreAlike(GpuShot(shot, layout).RenderInPlace(), expected)) << more;
        }
    }
}

TEST_F(GpuDriver, RendersHalfFramesToWithinTheirRounding) {
    GpuShot half(ShotOf(WOVEN), {BgraHalf, false, 5}), full(ShotOf(WOVEN));
    // Read before the render in place overwrites it. Both renders then start from the same values,
    // already rounded to halves, and differ only by the rounding of the output. The tolerance of
    // 2^-11 is half the step between half floats from 1 to 2.
    const DevicePicture roundedSource(half.source.Read());
    full.settings.source = roundedSource.Frame();
    EXPECT_TRUE(AreAlike(half.RenderInPlace(), full.Render(), 0x1p-11f));
}

TEST_F(GpuDriver, StoresFiniteValuesAndTheSourcesAlpha) {
    // Without settings the colours pass through. As halves: NaN, infinity and 1/3, then an alpha of NaN.
    std::array<std::uint16_t, 4> pixel = {0x7e00, 0x7c00, 0x3555, 0x7e01};
    const DevicePicture picture(Picture({1, 1}), {BgraHalf});
    RenderSettings settings;
    settings.masterStrength = 1;
    settings.frame = {1, 1};
    settings.source = picture.Frame();
    cudaMemcpy(settings.source.pixels, &pixel, sizeof pixel, cudaMemcpyHostToDevice);
    ASSERT_EQ(GpuRenderDriver(settings, settings.source), Status::Ok);
    cudaMemcpy(&pixel, settings.source.pixels, sizeof pixel, cudaMemcpyDeviceToHost);
    // NaN becomes 0, infinity becomes the largest finite half, 65504, and 1/3 stays as it was. The
    // alpha keeps its very bits, which are compared as integers because a NaN never equals itself
    // as a float.
    EXPECT_EQ(pixel, (std::array<std::uint16_t, 4>{0, 0x7bff, 0x3555, 0x7e01}));
}

TEST_F(GpuDriver, CopiesTheSourceOnlyWhenItWouldOverwriteWhatItReads) {
    const auto copiesOf = [](const std::string& more, bool inPlace) {
        GpuShot shot(ShotOf(WOVEN + more));
        // Counted from here so that setting up the shot adds nothing to the result.
        const long before = CallCount(Call::Copy);
        EXPECT_EQ(GpuRenderDriver(shot.settings, (inPlace ? shot.source : shot.output).Frame()), Status::Ok);
        return CallCount(Call::Copy) - before;
    };
    // At half strength the output blends in source pixels from around the one it writes, and in
    // place some of those would already be overwritten.
    EXPECT_EQ(copiesOf("", true), 1);
    EXPECT_EQ(copiesOf("", false), 0);
    EXPECT_EQ(copiesOf(" p71=0", true), 0);
    EXPECT_EQ(copiesOf(" p389=100", true), 0);
    // At no strength the output reads only the stored source, each pixel its own.
    EXPECT_EQ(copiesOf(" p389=0", true), 0);
}

TEST_F(GpuDriver, PassesABypassedFrameThrough) {
    GpuShot shot(ShotOf(WOVEN));
    shot.settings.bypass = true;
    const Picture source = shot.source.Read();
    EXPECT_TRUE(shot.Render() == source);
    EXPECT_TRUE(shot.RenderInPlace() == source);
    // A layout unlike the source's, so the pixels must still land in the right places.
    const DevicePicture topDown(Picture(source.size), {RgbaFloat, false, 2});
    EXPECT_EQ(GpuRenderDriver(shot.settings, topDown.Frame()), Status::Ok);
    EXPECT_TRUE(topDown.Read() == source);
}

TEST_F(GpuDriver, DropsNeighboursThatRepeatTheFrame) {
    GpuShot shot(ShotOf("size=40x20 p428=22 p233=1 p407=2"));
    const auto report = [&] { return std::pair(shot.settings.temporal.status, shot.settings.temporal.kept); };
    // It differs in the last value of the last plane alone.
    Picture nearlyTheSame = shot.source.Read();
    nearlyTheSame.At(39, 19)[2] += 0.01f;
    const DevicePicture different(nearlyTheSame);
    // Slot 0 repeats the frame, slots 1 and 2 are empty and slot 3 differs, which leaves one
    // neighbour. Slot 4 does not count at these settings: it still holds the different frame
    // below, where none is kept.
    shot.settings.neighbours = {shot.source.Frame(), HostFrame{}, HostFrame{}, different.Frame(), different.Frame()};
    shot.Render();
    EXPECT_EQ(report(), std::pair(TemporalStatus::Active, 1));

    shot.settings.neighbours[3] = shot.source.Frame();
    const Picture withRepeats = shot.Render();
    EXPECT_EQ(report(), std::pair(TemporalStatus::DuplicateFrames, 0));
    shot.settings.neighbours = {};
    EXPECT_TRUE(shot.Render() == withRepeats);
    EXPECT_EQ(report(), std::pair(TemporalStatus::NoNeighbours, 0));
}

TEST_F(GpuDriver, ReducesAPlaneLargerThanItsGridToItsMean) {
    const DevicePlanes plane({401, 333}, 1, AllocationKind::Plain);
    std::vector<float> values(PixelCount(plane.size));
    std::iota(values.begin(), values.end(), 0.0f);
    cudaMemcpy(plane.values, values.data(), values.size() * sizeof(float), cudaMemcpyHostToDevice);
    Launcher launcher;
    // The values run from 0 to 133532, so the mean is 66766. Each of them is a whole number below
    // 2^24, which a float holds exactly, so the test can ask for equality.
    EXPECT_EQ(LaunchKornavaleTnrNeffKernel(launcher, plane), (401 * 333 - 1) / 2.0f);
}

TEST_F(GpuDriver, AppliesEachThreadsCreativeLutFromTheDevice) {
    const Shot shot = ShotOf("size=40x20 p428=22 p336=1 p426=2");
    // Declared after `shot`, so the threads are joined before the shot they refer to is destroyed,
    // and before the fixture checks for memory in use. Their six LUTs are more than the four
    // tables that the cache keeps for a context.
    std::vector<std::jthread> renders;
    for (int id = 1; id <= 6; ++id) {
        renders.emplace_back([&shot, id] {
            GpuShot onGpu(shot);
            RenderSettings settings = SettingsOf(shot);
            UseLut(settings, MakeLut(id));
            UseLut(onGpu.settings, MakeLut(id));
            EXPECT_TRUE(AreAlike(onGpu.Render(), RenderOnCpu(shot, settings)));
        });
    }
}

}  // namespace
}  // namespace kornavale

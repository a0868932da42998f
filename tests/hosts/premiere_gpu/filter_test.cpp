// The GPU filter, in a build of Kornavale.aex on the CUDA stand-in.
#include <gtest/gtest.h>

#include "adobe_host/filter_host.h"
#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "hosts/ae/built_file.h"
#include "support/adobe_pictures.h"
#include "support/picture_cases.h"

namespace kornavale::adobe_host {
namespace {

using enum ae::PixelFormat;
using premiere::Result;

// p407=2 asks for two neighbours on each side, so frame 7 depends on 6, 8, 5 and 9.
constexpr char TEMPORAL_LOOK[] = "size=32x18 p233=1 p407=2";

// By the number that Premiere reads.
constexpr Result FAILED{0x80000000};

FilterHost::Entry* FilterEntry() { return AexFile().Find<FilterHost::Entry>("xGPUFilterEntry"); }

// The filter is built from the open effect, so effect must be declared first. The filter then
// shares its parameters, footage and ledger, and a test changes these through effect.
struct Sequence {
    explicit Sequence(const Shot& shot) : effect(Premiere, shot) {}
    explicit Sequence(std::string_view words) : effect(Premiere, words) {}

    OpenHost effect;
    FilterHost filter{FilterEntry(), effect};
};

TEST(GpuFilter, IsTheOnlyOneInTheFile) {
    const struct {
        int index;
        Result result;
        int indexAfter;
    } cases[] = {{0, Result::Ok, 0}, {-1, Result::Ok, 0}, {1, Result{0x80000001}, 1}};
    // Index -1 is accepted and comes back as 0. Index 1 is past the last filter: it stays as it
    // was, and info keeps the zeros that it started with.
    for (auto [index, result, indexAfter] : cases) {
        premiere::FilterFunctions functions = {};
        premiere::FilterInfo info = {};
        EXPECT_EQ(FilterEntry()(2, &index, true, nullptr, &functions, &info), result);
        EXPECT_EQ(index, indexAfter);
        EXPECT_EQ(+info.interfaceVersion, result == Result::Ok ? 2u : 0u);
    }
}

TEST(GpuFilter, DeclinesWithoutCudaOrASuiteThatItNeeds) {
    for (const char* call : {"acquire MediaCore GPU Device Suite", "acquire Premiere PPix Suite",
                             "acquire MediaCore Video Segment Suite", "get_device_info"}) {
        // A new sequence for each call, so that nothing acquired in one round can help the next.
        Sequence sequence("");
        sequence.effect.ledger.refusals.calls = {call};
        EXPECT_EQ(sequence.filter.CreateInstance(), FAILED) << call;
    }
    Sequence sequence("size=8x8");
    sequence.filter.framework = premiere::DeviceFramework::OpenCl;
    EXPECT_EQ(sequence.filter.CreateInstance(), FAILED);
    sequence.filter.framework = premiere::DeviceFramework::Cuda;
    // Two suites that the filter can do without. The framework is put back to CUDA first, as the
    // refusal above would otherwise remain. It is enough here that the render goes through, and
    // its picture is not compared.
    sequence.effect.ledger.refusals.calls = {"acquire Premiere Time Suite", "acquire Color Management Suite"};
    EXPECT_NO_THROW(sequence.filter.Render(GpuBgraFloat));
}

// Whether Premiere gives half resolution as 2 or as 0.5 is not known.
constexpr float HALF_RESOLUTION[] = {2, 0.5};

TEST(GpuFilter, AsksForNeighboursOnlyAtFullResolution) {
    Sequence sequence(TEMPORAL_LOOK);
    ASSERT_EQ(sequence.filter.CreateInstance(), Result::Ok);
    // Nearest first, with the earlier frame of each pair before the later one.
    EXPECT_EQ(sequence.filter.Dependencies(), (std::vector{6, 8, 5, 9}));
    for (const float half : HALF_RESOLUTION) {
        // One axis is enough for the filter to ask for no neighbours.
        sequence.filter.request.downsampleX = half;
        EXPECT_TRUE(sequence.filter.Dependencies().empty()) << half;
    }
    // Full resolution has to come back first, or the empty list below would say nothing about
    // p406.
    sequence.filter.request.downsampleX = 1;
    sequence.effect.Set("p406=0");
    EXPECT_TRUE(sequence.filter.Dependencies().empty());
}

TEST(GpuFilter, MatchesThePictureTableInFloat) {
    for (const char* name : {"colour/stock-03", "texture/flicker-2", "denoise/spatial-half-scale"}) {
        EXPECT_TRUE(MatchesExpected(PictureCase(name), Sequence(PictureCase(name)).filter.Render(GpuBgraFloat)));
    }
}

TEST(GpuFilter, RendersAtHalfScaleWhicheverWayHalfResolutionIsGiven) {
    const Shot& halfScale = PictureCase("denoise/spatial-half-scale");
    for (const float half : HALF_RESOLUTION) {
        Sequence sequence(halfScale);
        // Both forms are held to the same expected picture, so 2 and 0.5 must lead to the same
        // scale.
        sequence.filter.request.downsampleX = sequence.filter.request.downsampleY = half;
        EXPECT_TRUE(MatchesExpected(halfScale, sequence.filter.Render(GpuBgraFloat))) << half;
    }
}

TEST(GpuFilter, GivesTheOfxPictureInHalfFloat) {
    for (const char* look : {"size=64x36 p336=1 p390=2 p71=1 p103=1", TEMPORAL_LOOK}) {
        const Picture expected = RenderInOfxHost(Shot().Read(look), ChartIn(GpuBgraHalf));
        Sequence sequence(look);
        // Both hosts start from the same chart in half float, so the rounding of the source adds
        // nothing to the difference.
        sequence.effect.footage = ChartIn(GpuBgraHalf);
        // Half floats between 0.5 and 1 lie 1/2048 apart, so the two may differ there by a single
        // step.
        EXPECT_LE(LargestDifference(sequence.filter.Render(GpuBgraHalf), expected), 1.0f / 2048) << look;
    }
}

TEST(GpuFilter, LeavesOutNeighboursThatItCannotRead) {
    Sequence sequence(TEMPORAL_LOOK);
    ASSERT_EQ(sequence.filter.CreateInstance(), Result::Ok);
    // The filter renders in place: frame goes in as the source and comes out as the picture. It is
    // therefore a fresh copy of frame 7 in each call, or the second render would start from the
    // first one's result. Frame 6 is good each time, and just the second neighbour changes.
    const auto renderWith = [&](Frame* second) {
        Frame frame = sequence.effect.Source(7, GpuBgraFloat);
        EXPECT_EQ(sequence.filter.Render(frame, {&sequence.effect.Source(6, GpuBgraFloat), second}), Result::Ok);
        return frame.ToPicture();
    };
    const Picture without = renderWith(nullptr);
    Frame& good = sequence.effect.Source(8, GpuBgraFloat);
    // Shows that a good second neighbour does alter the picture, without which the loop below
    // would pass even if frame 8 were not used at all.
    EXPECT_FALSE(renderWith(&good) == without);
    // Each differs from the good frame in one respect: the pixel format, a width of 16 instead of
    // 32, or rows of 31 * 16 = 496 bytes where 32 pixels take 512.
    Frame half(good.ToPicture(), GpuBgraHalf), small(ChartFrame({16, 18}, 8), GpuBgraFloat), shortRows = good;
    shortRows.rowBytes = 31 * 16;
    for (Frame* bad : {&half, &small, &shortRows}) EXPECT_TRUE(renderWith(bad) == without);
}

TEST(GpuFilter, WritesTheStillThatTheEffectArmed) {
    if (!ScriptedUser::CanSeeDialogs()) GTEST_SKIP() << "no display";
    ScriptedUser user;
    const ScratchFolder folder;
    Sequence sequence("size=32x18 p336=1");
    // The answer has to be ready before the edit that asks for a file. The file is looked at after
    // the render, and its first bytes must be the PNG signature.
    user.WillChoose(folder.Path("still.png"));
    sequence.effect.Edit("p394=2");
    sequence.filter.Render(GpuBgraHalf);
    EXPECT_TRUE(folder.Read("still.png").starts_with("\x89PNG"));
}

TEST(GpuFilter, FailsOnAFrameThatItCannotUse) {
    Sequence sequence("size=32x18");
    ASSERT_EQ(sequence.filter.CreateInstance(), Result::Ok);
    // Both bad frames are made from the good one, which goes into the renders below unaltered, so
    // that a failure there comes from the refused call.
    Frame good = sequence.effect.Source(7, GpuBgraHalf), oddRows = good, onCpu(good.ToPicture(), BgraFloat);
    // A row of 32 half-float pixels takes 256 bytes. 252 is too short for it and no multiple of
    // the 8 bytes of a pixel.
    oddRows.rowBytes -= 4;
    for (Frame* bad : {&oddRows, &onCpu}) EXPECT_EQ(sequence.filter.Render(*bad, {}), FAILED);
    for (const char* call : {"get_device_pixels", "get_pixel_format", "get_bounds", "get_row_bytes"}) {
        // Replaces the list, so one call is refused at a time, and each of the four is enough to
        // fail the render.
        sequence.effect.ledger.refusals.calls = {call};
        EXPECT_EQ(sequence.filter.Render(good, {}), FAILED) << call;
    }
}

}  // namespace
}  // namespace kornavale::adobe_host

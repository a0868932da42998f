/*
 * Checks how neighbouring frames enter the denoised picture and what the render reports about them
 * in settings.temporal. The reference is a render of the same source without neighbours, which the
 * result must equal exactly whenever no frame was kept. Further tests cover the order in which
 * reasons are reported, the count of averaged frames, and the fallback when memory runs out.
 */
#include <gtest/gtest.h>

#include "pictures/chart.h"
#include "platform/plane_memory.h"
#include "support/direct_render.h"
#include "support/failing_allocations.h"

namespace kornavale {
namespace {

constexpr FrameSize SIZE = {530, 40};

RenderSettings DenoiseSettings(const std::string& words) { return SettingsOf("size=530x40 p233=1 " + words); }

// Too faint a change to cost the frame any weight, in the last place where a search would look.
Picture NearlyTheSame(Picture picture) {
    // The third channel of the last pixel: a comparison that stops early would call the frames
    // identical.
    picture.At(SIZE.width - 1, SIZE.height - 1)[2] += 1e-4f;
    return picture;
}

TEST(TemporalDenoise, ReportsWhatItDidAndChangesNothingWithoutNeighbours) {
    using enum TemporalStatus;
    // The repeated picture is a second one with equal content, so duplicates have to be found by
    // comparing pixels, not addresses.
    const Picture source = ChartFrame(SIZE, 0), repeated = source, other = ChartFrame(SIZE, 1);
    const Picture nearly = NearlyTheSame(source);
    const HostFrame none, same = FrameOf(repeated), different = FrameOf(other);
    // With p407=2 the first four places are searched, so a frame in the fifth is no neighbour.
    // With p407=5 the tenth still counts. A duplicate is dropped without spoiling the rest: of one
    // identical and one different frame, one is kept.
    const struct {
        const char* words;
        std::array<HostFrame, MOST_NEIGHBOURS> neighbours;
        TemporalStatus status;
        int kept;
    } cases[] = {
        {"p240=0 p235=0", {different}, DenoiseOff, 0},
        {"p406=0", {different}, StrengthZero, 0},
        {"", {}, NoNeighbours, 0},
        {"p407=2", {none, none, none, none, different}, NoNeighbours, 0},
        {"", {same, same}, DuplicateFrames, 0},
        {"p71=1", {same, same}, DuplicateFrames, 0},
        {"", {FrameOf(nearly)}, Active, 1},
        {"p407=2", {same, none, none, different}, Active, 1},
        {"p407=5", {different, none, none, none, none, none, none, none, none, different}, Active, 2},
    };
    for (const auto& [words, neighbours, status, kept] : cases) {
        SCOPED_TRACE(words);
        RenderSettings settings = DenoiseSettings(words);
        // Rendered before the neighbours are set, so this is the purely spatial result.
        const Picture alone = RenderDirectly(settings, source);
        settings.neighbours = neighbours;
        // Works both ways: without a kept frame the pictures are equal to the bit, and with one
        // they must differ.
        EXPECT_EQ(RenderDirectly(settings, source) == alone, kept == 0);
        EXPECT_EQ(settings.temporal.status, status);
        EXPECT_EQ(settings.temporal.kept, kept);
        // Stays 1 even where frames are kept, since the diagnostic view that has the average
        // worked out is not on.
        EXPECT_EQ(settings.temporal.noiseMean, 1);
    }
}

TEST(TemporalDenoise, GivesTheHostsReasonUnlessItIsSwitchedOff) {
    using enum TemporalStatus;
    // Being switched off comes before zero strength, and zero strength before the host's reason.
    EXPECT_EQ(ReportTemporal(true, true, DraftRender, {}).status, DraftRender);
    EXPECT_EQ(ReportTemporal(true, false, DraftRender, {}).status, StrengthZero);
    EXPECT_EQ(ReportTemporal(false, false, DraftRender, {}).status, DenoiseOff);
}

TEST(TemporalDenoise, CountsTheFramesThatItAverages) {
    const Picture grey(SIZE, {0.4f, 0.4f, 0.4f, 1}), agrees = NearlyTheSame(grey), cut(SIZE, {0.7f, 0.7f, 0.7f, 1});
    // At half strength the shares are 2/3, 1/6 and 1/6, whose squares add up to a half.
    for (const auto& [words, frames] : {std::pair{"p407=2 p406=1", 3.0f}, std::pair{"p407=2 p406=0.5", 2.0f}}) {
        RenderSettings settings = DenoiseSettings(words);
        settings.show.diagCode = DiagCode::TemporalStatus;
        // The cut differs by 0.3 and gets no weight, leaving the source and two frames that agree.
        settings.neighbours = {FrameOf(agrees), FrameOf(cut), FrameOf(agrees)};
        RenderDirectly(settings, grey);
        // The count is one over the sum of the squared shares. Three shares of 1/3 give 1/3 and so
        // 3 frames; 4/9 + 1/36 + 1/36 gives 1/2 and so 2.
        EXPECT_NEAR(settings.temporal.noiseMean, frames, 1e-4) << words;
    }
}

TEST(TemporalDenoise, WithoutItsNoisePlaneLeavesTheSpatialPicture) {
    const Picture source = ChartFrame(SIZE, 0), other = ChartFrame(SIZE, 1);
    RenderSettings settings = DenoiseSettings("");
    const Picture spatialOnly = RenderDirectly(settings, source);
    settings.neighbours = {FrameOf(other)};
    Picture output(SIZE);
    Status status = Status::Ok;
    int fallbacks = 0;
    ForEachFailingAllocation(
        [&] {
            // Planes kept from the run before would be used again, and then there would be no
            // allocation to fail.
            ReleaseIdlePlaneMemory();
            status = RenderFullFrameCpu(settings, FrameOf(output));
        },
        [&] {
            // Passes over the runs where the whole render failed and those where the neighbours
            // were used, leaving the ones that fell back.
            if (status != Status::Ok || settings.temporal.status == TemporalStatus::Active) return;
            ++fallbacks;
            EXPECT_EQ(settings.temporal.status, TemporalStatus::OutOfMemory);
            EXPECT_EQ(settings.temporal.kept, 0);
            EXPECT_TRUE(output == spatialOnly);
        });
    // Exactly one allocation can fail and still leave a picture.
    EXPECT_EQ(fallbacks, 1);
}

}  // namespace
}  // namespace kornavale

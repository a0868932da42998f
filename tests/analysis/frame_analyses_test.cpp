/*
 * Tests the scopes, range counts, skin and white balance readings that are taken from a frame
 * before it is rendered. The first tests fix which pixels of the proxy are sampled and how many
 * rows it has. The others run the analyses under strain and compare or check the outcome: tall
 * thin frames, several threads, other lane widths, hostile pixels and failing allocations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "analysis/frame_sampler.h"
#include "base/lane_width.h"
#include "base/worker_pool.h"
#include "pictures/chart.h"
#include "support/analysed.h"
#include "support/failing_allocations.h"

namespace kornavale {
namespace {

// Low frames keep the proxy short. This one just has room for a vectorscope.
constexpr FrameSize SMALL = {480, 130};
// Settings that the thread and hostile pixel tests run through in turn. An analysis missing here
// is missed by both.
constexpr const char* ANALYSES[] = {"p461=2", "p461=3 p444=1",        "p461=4", "p461=4 p437=1 p336=1", "p461=5",
                                    "p462=4", "p462=4 p437=1 p336=1", "p462=5"};

// Gathers results into one tuple, so that a single == compares scope bytes, mask and readings
// exactly, with no tolerance for rounding.
auto Findings(const RenderSettings& settings) {
    const FrameReadings& readings = settings.readings;
    return std::tuple(ScopeBytes(settings), settings.skinMask, readings.range.over, readings.skin.exposure,
                      readings.skin.lights.red, readings.whiteBalance.correction.temperature);
}

TEST(FrameAnalyses, TheRangeCountSamplesEveryThirdRowAndColumnOfTheProxy) {
    // At twice the proxy's width, those are pixels 3, 9, 15... of rows 3, 9, 15...
    Picture picture = Flat({3840, 24}, Grey(0.4f));
    // The first two points lie on the grid, as 3837 is 3 + 6 * 639 and 21 is 3 + 6 * 3. The other
    // three miss it by a column, a row or both, so the count must be 2.
    for (const auto& [x, y] : {std::pair{3, 3}, {3837, 21}, {2, 3}, {3, 4}, {1, 1}}) picture.At(x, y)[1] = 1.2f;
    const RangeCounts range = Analysed("p428=2 p462=5", picture).readings.range;
    // The 24 rows make 12 in the proxy, and a third of those is 4. A frame of two rows has no full
    // group of three, so the next check expects no samples.
    EXPECT_EQ(std::pair(range.over, range.sampled), std::pair(2, 640 * 4));
    EXPECT_EQ(Analysed("p428=2 p462=5", Picture({1920, 2})).readings.range.sampled, 0);
}

TEST(FrameAnalyses, AProxyKeepsTheFramesShapeButReadsAThinFramesRowsAtMostOnce) {
    const struct {
        FrameSize frame;
        std::size_t rows;
    } cases[] = {
        {FULL_HD, 1080},
        {{3840, 2160}, 1080},
        {{1080, 1920}, 3413},
        {{189, 106}, 1077},
        {{1920, 3840}, TALLEST_PROXY},
        {{2, 2000}, 2000},
        {{2, 60000}, TALLEST_PROXY},
        {{1, 3841}, TALLEST_PROXY},
    };
    // The proxy's rows follow from a width of 1920: 1080 x 1920 gives 1920 * 1920 / 1080, or 3413.
    // A frame 2 wide would need far more rows than it has, so it stops at its own 2000, or at
    // TALLEST_PROXY if that is less.
    for (const auto& [frame, rows] : cases) {
        const std::vector<int> proxy = ProxyRowsOf(frame);
        EXPECT_EQ(proxy.size(), rows) << frame.width << " x " << frame.height;
        const bool isThin = 2 * frame.width <= frame.height;
        // Wider frames may repeat rows: the one of 189 x 106 fills 1077 proxy rows from 106.
        if (!isThin) continue;
        // Finding no neighbours where the first is greater or equal proves that the rows strictly
        // increase, so none is read twice.
        EXPECT_TRUE(std::ranges::adjacent_find(proxy, std::greater_equal()) == proxy.end());
        EXPECT_LT(proxy.back(), frame.height);
    }
}

TEST(FrameAnalyses, TakeNoLargeMemoryForAThinTallFrame) {
    // This is 8 MiB. A buffer sized by scaling the 2 x 60000 strip to the proxy's width without a
    // cap on rows would go far beyond it.
    constexpr std::size_t LARGE = 8 << 20;
    const Picture strip = ChartFrame({2, 60000}, 7);
    for (const char* words : {"p428=2 p462=5", "p462=4", "p462=4 p437=1 p336=1"}) {
        const FailingAllocation failure(0, LARGE);
        Analysed(words, strip);
        EXPECT_FALSE(failure.Happened()) << words;
    }
    EXPECT_EQ(Analysed("p428=2 p462=5", strip).readings.range.sampled, 640 * TALLEST_PROXY / 3);
}

TEST(FrameAnalyses, FindTheSameOnAnyNumberOfThreads) {
    const Picture chart = ChartFrame(SMALL, 7);
    for (const std::string words : ANALYSES) {
        // Runs before the pool starts. The pool is stopped again at the end of the loop's body, so
        // that the next settings also get a run without it.
        const auto alone = Findings(Analysed(words + " p71=1", chart, {100, 20}));
        StartWorkerPool(5);
        EXPECT_TRUE(Findings(Analysed(words + " p71=1", chart, {100, 20})) == alone) << words;
        StopWorkerPool();
    }
}

TEST(FrameAnalyses, DrawTheSameScopesAtEveryLaneWidthButForRounding) {
    const Picture chart = ChartFrame(SMALL, 7);
    for (const char* words : {"p461=2", "p461=3", "p461=4", "p461=5"}) {
        const std::vector<std::uint8_t> widest = ScopeBytes(Analysed(words, chart));
        for (const int width : COMPILED_LANE_WIDTHS) {
            // Skips a width that cannot be used here.
            if (!UseLaneWidth(width)) continue;
            const std::vector<std::uint8_t> bytes = ScopeBytes(Analysed(words, chart));
            int unlike = 0;
            // The bytes are promoted to int before the subtraction, so a difference may be
            // negative. Steps of 1 pass as rounding, and fewer than 30 larger ones are tolerated.
            for (std::size_t i = 0; i < bytes.size(); ++i) unlike += std::abs(bytes[i] - widest[i]) > 1;
            EXPECT_LT(unlike, 30) << words << " at lane width " << width;
        }
    }
}

// Mostly for the sanitizers to judge.
TEST(FrameAnalyses, SurviveHostilePixelsAndTinyFrames) {
    using Limits = std::numeric_limits<float>;
    constexpr float HOSTILE[] = {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 3e38f, -3e38f, -2, 2e4f};
    for (const FrameSize size : {FrameSize{189, 50}, {9, 1}}) {
        Picture picture = ChartFrame(size, 7);
        std::uint32_t draw = 0;
        for (Picture::Pixel& pixel : picture.pixels) {
            // The counter feeds the hash, so the picture is the same on each run. About one pixel
            // in five gets a hostile value, in red, green or blue but not in alpha.
            if (const auto bits = Scramble(++draw); bits % 5 == 0) pixel[bits % 3] = HOSTILE[bits % 7];
        }
        for (const char* words : ANALYSES) {
            for (const std::string& chain : {AS_IT_COMES, std::string()}) {
                // The handle's point lies far outside both frames, to try the position code as
                // well.
                const RenderSettings settings = Analysed(chain + words, picture, {3e4, -3e4});
                // The vectorscope's targets need a larger box.
                const bool hasBox = settings.show.scope != ScopeMode::Off &&
                                    settings.show.scope != ScopeMode::Vectorscope && size.width >= 189;
                EXPECT_EQ(settings.readings.scopeBox.planes != nullptr, hasBox) << words;
                const WhiteBalance correction = settings.readings.whiteBalance.correction;
                // One check covers the three values, because a NaN or an infinity in any of them
                // makes the sum non-finite.
                EXPECT_TRUE(std::isfinite(correction.temperature + correction.tint + settings.readings.skin.exposure));
            }
        }
    }
}

TEST(FrameAnalyses, WithoutMemoryLoseAtMostTheScope) {
    constexpr std::size_t LARGE = 4000;
    const Picture chart = ChartFrame(SMALL, 7);
    RenderSettings settings;
    const RenderSettings fresh = SettingsFor(AS_IT_COMES + "p461=4 p437=1", SMALL, {100, 20});
    int lost = 0;
    ForEachFailingAllocation(
        [&] {
            // Starts afresh, because the analysis writes its readings into the settings and a
            // scope from the run before would hide a loss.
            settings = fresh;
            settings.source = FrameOf(chart);
            AnalyzeFrameCpu(settings);
        },
        [&] { lost += settings.readings.scopeBox.planes == nullptr; }, LARGE);
    // Shows that the failures did reach the scope's memory; without this the test could pass while
    // provoking nothing.
    EXPECT_GT(lost, 0);
    // The settings still hold the last run, which must have its scope again.
    EXPECT_NE(settings.readings.scopeBox.planes, nullptr);
}

}  // namespace
}  // namespace kornavale

/*
 * Checks the CPU frame renderer for equal bits on different thread counts and rectangles, for
 * finite output from hostile input, for its conduct when memory runs out, and against the point
 * chain, which computes a pixel without its neighbours. EveryModule supplies a heavy scene with
 * three source frames. Other tests build settings from words and go through RenderDirectly, which
 * also leaves the source in the settings for PointChainPicture and FetchSourcePixel to read. Tests
 * that start the worker pool stop it again.
 */
#include "render/cpu/render_cpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/lane_width.h"
#include "base/worker_pool.h"
#include "chain/point_chain.h"
#include "pictures/chart.h"
#include "render/pass_plan.h"
#include "support/direct_render.h"
#include "support/failing_allocations.h"
#include "support/module_switches.h"

namespace kornavale {
namespace {

// Every module on, with a neighbour on either side.
class EveryModule {
public:
    explicit EveryModule(FrameSize size, std::string_view words = "", int frame = 7)
        : shot_(Shot(PictureCase("whole/every-module")).Read(words)) {
        // Set after the words are read, so the size and frame arguments win over them.
        shot_.size = size;
        shot_.frame = frame;
        for (int i = 0; i < 3; ++i) clip[i] = ChartFrame(size, i);
    }

    // Builds new settings for each call, so that no render sees what an earlier one left in them.
    Status Render(Picture& output, Rect rect) const {
        RenderSettings settings = SettingsOf(shot_);
        return Render(settings, output, rect);
    }

    // Afterwards the caller's settings hold views of clip, not copies, so they must not be
    // rendered from once the scene is gone.
    Status Render(RenderSettings& settings, Picture& output, Rect rect) const {
        settings.source = FrameOf(clip[1]);
        settings.neighbours = {FrameOf(clip[0]), FrameOf(clip[2])};
        return RenderFrameCpu(settings, FrameOf(output), rect);
    }

    Picture Render() const {
        Picture output(shot_.size);
        EXPECT_EQ(Render(output, WholeFrame(shot_.size)), Status::Ok);
        return output;
    }

    const Shot& GetShot() const { return shot_; }

    // The middle picture is the frame that is rendered, the outer two are its neighbours. They are
    // public so that a test can spoil their pixels.
    Picture clip[3];

private:
    Shot shot_;
};

// Alpha is not looked at, as the hostile values below go into the colour channels only.
bool IsFinite(const Picture& picture) {
    return std::ranges::all_of(picture.pixels, [](const Picture::Pixel& pixel) {
        return std::isfinite(pixel[0]) && std::isfinite(pixel[1]) && std::isfinite(pixel[2]);
    });
}

TEST(RenderFrameCpu, GivesTheSameBitsOnAnyThreadsAndForAnyRectangle) {
    const EveryModule scene({601, 70});
    // The reference is drawn before this test starts a pool, and the pooled renders must equal it
    // bit for bit.
    const Picture whole = scene.Render();
    for (const int threads : {3, MOST_THREADS}) {
        StartWorkerPool(threads);
        EXPECT_TRUE(scene.Render() == whole) << threads << " threads";
        StopWorkerPool();
    }

    constexpr Picture::Pixel UNTOUCHED = {9, 9, 9, 9};
    // The first rectangle lies inside the 601x70 frame and the last wholly outside it, which must
    // still return Ok. The second runs past the right and bottom edges: its columns 590 to 600 are
    // drawn, while 601 to 619 must keep the 9 they were filled with.
    for (const Rect rect :
         {Rect{313, 29, 340, 41}, Rect{590, 60, 620, 80}, Rect{-10, -3, 10, 5}, Rect{700, 0, 710, 4}}) {
        Picture part({rect.Width(), rect.Height()}, UNTOUCHED);
        ASSERT_EQ(scene.Render(part, rect), Status::Ok);
        for (int j = 0; j < rect.Height(); ++j) {
            for (int i = 0; i < rect.Width(); ++i) {
                const int x = std::max(rect.left, 0) + i, y = std::max(rect.top, 0) + j;
                ASSERT_EQ(part.At(i, j), WholeFrame(whole.size).Contains(x, y) ? whole.At(x, y) : UNTOUCHED);
            }
        }
    }
}

TEST(RenderFrameCpu, StaysFiniteOnTinyFramesHostilePixelsAndFarFrameNumbers) {
    using Limits = std::numeric_limits<float>;
    // Besides the values that are not finite, 3e38 overflows as soon as it is doubled, and 1e-42
    // is a subnormal.
    constexpr float HOSTILE[] = {
        Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 3e38f, -3e38f, -2, 1e-42f};
    // The frame numbers at the limits of int leave no room for a plain step to the frame before or
    // after.
    const struct {
        FrameSize size;
        const char* words;
        int frame;
    } cases[] = {
        {{1, 1}, "p55=3 p80=4", 0},
        {{2, 300}, "p428=1 p426=1 p72=0.5 p76=2 p56=2", std::numeric_limits<int>::min()},
        {{300, 1}, "p428=1 p426=8 p25=0 p453=1 p346=20 p52=0", std::numeric_limits<int>::max()},
        {{33, 17}, "p428=15 p447=1 p422=2 p418=2 p354=1 p429=10 p140=40 p142=1 p143=1", -5},
    };
    for (const int width : COMPILED_LANE_WIDTHS) {
        if (!UseLaneWidth(width)) continue;
        for (const auto& [size, words, frame] : cases) {
            EveryModule scene(size, words, frame);
            // Starts again for each scene, so every lane width meets the same spoilt pixels and a
            // failure can be repeated.
            std::uint32_t draw = 0;
            for (Picture& picture : scene.clip) {
                for (Picture::Pixel& pixel : picture.pixels) {
                    // About one pixel in five is spoilt. As 5, 3 and 7 share no factor, the choice
                    // of channel and that of value do not hang together. Bits of 40, for example,
                    // put HOSTILE[5], which is -2, into channel 1.
                    if (const auto bits = Scramble(++draw); bits % 5 == 0) pixel[bits % 3] = HOSTILE[bits % 7];
                }
            }
            EXPECT_TRUE(IsFinite(scene.Render())) << words << " at lane width " << width;
        }
    }
}

TEST(RenderFrameCpu, WithoutMemoryWritesNothingOrFallsBack) {
    constexpr FrameSize SIZE = {70, 40};
    const EveryModule scene(SIZE);
    const Picture untouched(SIZE, {9, 9, 9, 9});
    Picture output = untouched;
    // Shared by all rounds below, so a render that ran out of memory must leave settings that the
    // next one can still use.
    RenderSettings settings = SettingsOf(scene.GetShot());
    Status status = Status::Ok;
    int fallbacks = 0;
    // Drawn before allocations are made to fail, so it shows the look without any fallback.
    const Picture expected = scene.Render();
    const long failures =
        ForEachFailingAllocation([&] { status = scene.Render(settings, output, WholeFrame(SIZE)); },
                                 [&] {
                                     if (status == Status::Ok) {
                                         ++fallbacks;
                                         // A fallback may sample the aura or take the film path, but it is still the
                                         // same look.
                                         double difference = 0;
                                         // The mean difference in green over the frame is what
                                         // counts, so single pixels may depart by more than the
                                         // limit.
                                         for (std::size_t i = 0; i < output.pixels.size(); ++i) {
                                             difference += std::abs(output.pixels[i][1] - expected.pixels[i][1]);
                                         }
                                         EXPECT_LT(difference / output.pixels.size(), 0.02);
                                     } else {
                                         EXPECT_EQ(status, Status::OutOfMemory);
                                         EXPECT_TRUE(output == untouched);
                                     }
                                     // Without this reset, pixels from a fallback would look like
                                     // writes of the next render that fails.
                                     output = untouched;
                                 });
    // Both outcomes must have come up: at least one fallback, and at least one failure that was
    // reported as OutOfMemory.
    EXPECT_GT(fallbacks, 0);
    EXPECT_GT(failures, fallbacks);
}

TEST(RenderFrameCpu, WithTileMemoryForFewerWorkersRendersTheSameOnThose) {
    // No other memory of a frame this small is as large as one worker's tiles.
    constexpr std::size_t TILE_MEMORY = 400 << 10;
    const EveryModule scene({16, 320});
    StartWorkerPool(4);
    const Picture expected = scene.Render();
    const RenderSettings fresh = SettingsOf(scene.GetShot());
    Picture output(expected.size);
    Status status = Status::OutOfMemory;
    // The size limit of 409,600 bytes aims the failures at the tiles. A worker that gets none must
    // not fail the frame: the others finish it, with the same bits as the full pool.
    const long failures = ForEachFailingAllocation(
        [&] {
            // Each round renders from a copy, so memory that an earlier round left in the settings
            // cannot stand in for an allocation.
            RenderSettings settings = fresh;
            status = scene.Render(settings, output, WholeFrame(output.size));
        },
        [&] {
            EXPECT_EQ(status, Status::Ok);
            EXPECT_TRUE(output == expected);
        },
        TILE_MEMORY);
    StopWorkerPool();
    // Fewer failures would mean that the limit no longer meets the tiles of several workers.
    EXPECT_GE(failures, 2);
}

TEST(RenderFrameCpu, AppliesMasterStrengthUnderAScopeButNotUnderAReading) {
    const Picture source = ChartFrame({320, 180}, 0);
    // The pixel at (40, 90) has to lie clear of whatever the scope and the reading draw, as it is
    // compared with renders that have neither.
    const auto middle = [&](const std::string& words) {
        return RenderDirectly("p8=1 p336=1 " + words, source).At(40, 90);
    };
    EXPECT_EQ(middle("p389=40 p461=3"), middle("p389=40"));
    // A reading shows the look at full strength, so 40 must give the same pixel as no strength
    // word at all.
    EXPECT_EQ(middle("p389=40 p462=10"), middle(""));
    // If the strength changed nothing here, the two checks above would pass without proving
    // anything.
    EXPECT_NE(middle("p389=40"), middle(""));
}

// Of a source that the settings hold already.
Picture PointChainPicture(const RenderSettings& settings) {
    Picture picture(settings.source.size);
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            // The source is fetched at the pixel's own place, without weave, so a look that moves
            // or spreads pixels departs from the frame renderer.
            const Rgb<float> point = PointChainPixel(settings, FetchHostPixel(settings.source, x, y), x, y);
            for (int c = 0; c < 3; ++c) picture.At(x, y)[c] = point[c];
        }
    }
    return picture;
}

// The two take the same steps in another order of operations; the faintest module below departs by 2e-4.
constexpr float POINT_CHAIN_TOLERANCE = 5e-5f;

TEST(PointChain, MatchesTheFrameRendererWithoutSpatialStages) {
    const Picture source = ChartFrame({96, 54}, 0);
    for (const char* words : {"p336=1 p31=1 p47=1 p360=1 p369=1 p389=70 p318=1 p57=1 p61=30",
                              "p336=1 p25=100 p47=1 p56=2 p52=0 p57=1 p59=30 p60=8 p55=3", "p47=1 p56=2", "p462=3 p8=1",
                              "p336=1 p190=1 p192=0 p103=1 p104=0",
                              // Readings, which show the modules at full strength whatever the master strength
                              "p336=1 p8=1 p389=40 p462=10", "p336=1 p8=1 p389=40 p462=12"}) {
        RenderSettings settings = SettingsOf("size=96x54 " + std::string(words));
        // A case that needs neighbouring pixels does not belong in this list, as the point chain
        // could not match it.
        ASSERT_FALSE(NeedsSpatialStages(settings));
        // Must come before PointChainPicture, which reads the source that this render puts into
        // the settings.
        const Picture frame = RenderDirectly(settings, source);
        EXPECT_LT(LargestDifference(PointChainPicture(settings), frame), POINT_CHAIN_TOLERANCE) << words;
    }
}

// Each module alone, with and without the density path. A module that the pass plan leaves to PointChainPixel must
// come out as the frame renderer draws it, and one that it does not must be missed there: so the plan, the point
// chain and NeedsSpatialStages cannot drift apart.
TEST(PointChain, TakesEveryModuleThatThePlanLeavesToIt) {
    const std::string tuned = EveryModuleOffOnASmallChart();
    for (const char* film : FILM_ROUTES) {
        RenderSettings none = SettingsOf(tuned + film);
        const Picture source = ChartFrame(none.frame, 0);
        const Picture plain = RenderDirectly(none, source);
        for (const Module& module : MODULES) {
            RenderSettings settings = SettingsOf(tuned + film + Switched(module, true));
            // Lent before either picture is drawn, so that the frame renderer and the point chain
            // look up the same table.
            LendLutTo(module, settings);
            const Picture frame = RenderDirectly(settings, source);
            const float departure = LargestDifference(PointChainPicture(settings), frame);
            const std::string label = RowOf(module.switchParam).label + std::string(film);
            // A module that the bare settings already have on would show no change against the
            // plain picture, so it is excused from this check only.
            if (!module.isOn(none)) {
                EXPECT_GT(LargestDifference(frame, plain), POINT_CHAIN_TOLERANCE)
                    << label << " changes nothing: are its lines in settings/build_settings.cpp and its pass in "
                    << "render/pass_plan.cpp?";
            }
            if (NeedsSpatialStages(settings)) {
                EXPECT_GT(departure, POINT_CHAIN_TOLERANCE) << label << " is needlessly left to the frame renderer";
            } else {
                EXPECT_LT(departure, POINT_CHAIN_TOLERANCE)
                    << label << " is left to PointChainPixel (chain/point_chain.cpp), which misses it";
            }
        }
    }
}

TEST(GateWeave, FetchesRowsAsItFetchesSinglePixels) {
    const Picture source = ChartFrame({1100, 9}, 0);
    // Frames 0, 7 and so on up to 35 try the gate in several positions, as one position could hide
    // an error in the offset.
    for (int frame = 0; frame < 6; ++frame) {
        RenderSettings settings =
            SettingsOf("size=1100x9 p428=1 p426=1 p71=1 p72=0.5 frame=" + std::to_string(frame * 7));
        const Picture woven = RenderDirectly(settings, source);
        for (int y = 0; y < source.size.height; ++y) {
            for (int x = 0; x < source.size.width; ++x) {
                // With these words the fetch alone shapes the picture, so the blue written must be
                // the blue that a single fetch returns.
                ASSERT_NEAR(woven.At(x, y)[2], FetchSourcePixel(settings.source, settings.weave, x, y).b, 1e-6f);
            }
        }
    }
}

}  // namespace
}  // namespace kornavale
